#pragma once
// A master-data window on a fresh copy of the delivered database: the program's state as the
// start-up leaves it with the master-data windows registered, scripted message boxes, and rows
// written straight into the copy.
#include "app/shared/Pencere.h"
#include "masterdata/TanimlamaPencereleri.h"
#include "platform/controls/ListBox.h"
#include "tests/app/FrameFixture.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WhileAsked.h"
#include "tests/support/WidgetDriving.h"

#include <functional>

// What the user is told of a chosen record that another desk deleted: its kind and its text as
// the list shows it.
inline QString silinmişSeçimMesajı(const QString& tür, const QString& ad)
{
    return QStringLiteral("Listeden seçtiğiniz %1 (\"%2\"), başka bir kullanıcı tarafından SİLİNMİŞ!\r\n\r\n"
                          "Bu kayıt, listeden çıkarıldı.")
        .arg(tür, ad);
}

class TanımlamaTesti : public FrameTest {
protected:
    TanımlamaTesti()
    {
        TanımlamaPencereleriniKaydet();
        Veritabanı = db.openAnother();
    }
    ~TanımlamaTesti() override
    {
        Formlar::HepsiniKaldır();
        Veritabanı.reset();
    }

    // Opens the window as an opener does (its mode first, then the load) and shows it active, so
    // that the focus moves as it does for the user.
    template <class F>
    F& aç(const std::function<void(F&)>& kipVer = {})
    {
        F& pencere = Formlar::Al<F>();
        if (kipVer) kipVer(pencere);
        pencere.YükleGerekirse();
        sürme::etkinGöster(pencere);
        return pencere;
    }

    // A row written by another workstation; its key.
    int satırEkle(const QString& sql)
    {
        db.execute(sql);
        return static_cast<int>(db.connection().lastInsertedKey());
    }
    int depoEkle(const QString& kod, const QString& ad, const QString& yer = {})
    {
        return satırEkle(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi, DepoYeri, Aciklama) "
                                        "VALUES ('%1', '%2', '%3', '')")
                             .arg(kod, ad, yer));
    }
    int firmaEkle(const QString& tür, const QString& ad, const QString& telefon = {})
    {
        return satırEkle(QStringLiteral("INSERT INTO %1FirmaBilgileriTablosu (FirmaAdi, Telefonu, Faksi, Adresi, "
                                        "BirinciYetkiliAdi, BirinciYetkiliTelefonu, IkinciYetkiliAdi, "
                                        "IkinciYetkiliTelefonu, Aciklama) VALUES ('%2', '%3', '', '', '', '', '', '', '')")
                             .arg(tür, ad, telefon));
    }
    int ürünEkle(const QString& kod, const QString& ad)
    {
        return satırEkle(QStringLiteral("INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi) VALUES ('%1', '%2')").arg(kod, ad));
    }
    // Movement rows: firm (or, for a transfer, warehouse) number, warehouse and reason; the product
    // and the person they name are made at the first use.
    void girişEkle(int firmaNo, int depoNo, int neden)
    {
        satırEkle(QStringLiteral("INSERT INTO GirisIslemleriTablosu (SaticiFirmaNo, UrunNo, DepoNo, GirisiYapan, "
                                 "GirisNedeni, IslemTarihi, GirisMiktari) VALUES (%1, %2, %3, %4, %5, #3/2/2024#, 5)")
                      .arg(firmaNo)
                      .arg(hareketÜrünü())
                      .arg(depoNo)
                      .arg(hareketKişisi())
                      .arg(neden));
    }
    int çıkışEkle(int firmaNo, int depoNo, int neden)
    {
        return satırEkle(QStringLiteral("INSERT INTO CikisIslemleriTablosu (AliciFirmaNo, UrunNo, DepoNo, CikisiYapan, "
                                        "CikisNedeni, IslemTarihi, CikisMiktari, GirisIslemNo) "
                                        "VALUES (%1, %2, %3, %4, %5, #3/2/2024#, 2, 0)")
                             .arg(firmaNo)
                             .arg(hareketÜrünü())
                             .arg(depoNo)
                             .arg(hareketKişisi())
                             .arg(neden));
    }

    int sayı(const QString& sql) { return static_cast<int>(db.value(sql).toInteger()); }

    // The stored fields of one row as text, none when the row is gone.
    QStringList kayıtAlanları(const QString& tablo, const QString& anahtar, int no, const QStringList& alanlar)
    {
        jet::Recordset kayıt = db.connection().openRecordset(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3= %4").arg(alanlar.join(QStringLiteral(", ")), tablo, anahtar).arg(no),
            jet::RecordsetType::Snapshot);
        QStringList değerler;
        if (!kayıt.eof())
            for (const QString& alan : alanlar) değerler << kayıt.field(alan).toText();
        return değerler;
    }

    // What a change is told, since the önce-th message box, when another desk changed its record
    // since it was shown: that once, with the information icon, or nothing.
    void başkaMasaSöylendi(qsizetype önce, bool söylenir)
    {
        const QString mesaj = QStringLiteral(
            "Bu kayıt, ekranda gösterildikten sonra başka bir kullanıcı tarafından DEĞİŞTİRİLDİ! "
            "Lütfen, güncel bilgileri kontrol edip tekrar deneyiniz!");
        EXPECT_EQ(boxes.texts().mid(önce), söylenir ? QStringList{mesaj} : QStringList());
        if (söylenir && boxes.asked().size() > önce) {
            EXPECT_EQ(boxes.asked().last().icon, controls::Icon::Information);
        }
    }

    // What a change is told, since the önce-th message box, when another desk deleted its record
    // since it was shown: the message of a pick of a deleted record, naming it by kind and as the
    // list showed it, once, with the information icon.
    void silinmişSöylendi(qsizetype önce, const QString& tür, const QString& ad)
    {
        EXPECT_EQ(boxes.texts().mid(önce), QStringList{silinmişSeçimMesajı(tür, ad)});
        if (boxes.asked().size() > önce) {
            EXPECT_EQ(boxes.asked().last().icon, controls::Icon::Information);
        }
    }

    // The shared connection made read-only, as on a share the user may only read: every write fails.
    void yalnızOkunur()
    {
        jet::OpenOptions seçenekler = TestDatabase::sharedOptions();
        seçenekler.readOnly = true;
        Veritabanı = db.openAnother(seçenekler);
    }

    TestDatabase db;

private:
    int hareketÜrünü()
    {
        if (!ürünNo_) ürünNo_ = ürünEkle(QStringLiteral("H-1"), QStringLiteral("HAREKET ÜRÜNÜ"));
        return ürünNo_;
    }
    int hareketKişisi()
    {
        if (!kişiNo_) kişiNo_ = satırEkle(QStringLiteral("INSERT INTO GirisCikisYapanlarTablosu (GirisCikisYapanAdi) VALUES ('ALİ')"));
        return kişiNo_;
    }
    int ürünNo_ = 0;
    int kişiNo_ = 0;
};
