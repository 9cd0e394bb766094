#pragma once
// A fresh program state with a temporary copy of the delivered database holding a few firms,
// products, warehouses and persons, today fixed at 5 March 2026, and helpers that work a movement
// window as a user does.
#include "app/lists/ListePenceresiDuzeni.h"
#include "app/progress/IlerlemeGosterFormu.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/shared/Pencere.h"
#include "movements/CikisIslemleriFormu.h"
#include "movements/DepodanDepoyaTransferFormu.h"
#include "movements/GirisIslemleriFormu.h"
#include "movements/StokIslemiPencereleri.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ListView.h"
#include "tests/app/FrameFixture.h"
#include "tests/support/ScriptedModalRunner.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WidgetDriving.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <ostream>
#include <sqlite3.h>
#include <utility>
#include <vector>

// Texts in failure messages as text.
inline void PrintTo(const QString& metin, std::ostream* akış)
{
    *akış << '"' << metin.toStdString() << '"';
}

class HareketTest : public FrameTest {
protected:
    HareketTest() : clock(QDate(2026, 3, 5))
    {
        StokİşlemiPencereleriniKaydet();
        for (const char* sql : {
                 "INSERT INTO SaticiFirmaBilgileriTablosu (FirmaAdi) VALUES ('ANADOLU TEKSTİL')",
                 "INSERT INTO SaticiFirmaBilgileriTablosu (FirmaAdi) VALUES ('BOĞAZİÇİ İPLİK')",
                 "INSERT INTO AliciFirmaBilgileriTablosu (FirmaAdi) VALUES ('ÇINAR MAĞAZALARI')",
                 "INSERT INTO AliciFirmaBilgileriTablosu (FirmaAdi) VALUES ('DENİZ GİYİM')",
                 "INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi, BirimAgirligi) VALUES ('P-100', 'PAMUK İPLİĞİ', 2.5)",
                 "INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi, BirimAgirligi) VALUES ('K-200', 'KETEN KUMAŞ', 1)",
                 "INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi, BirimAgirligi) VALUES ('Y-300', 'YÜN ÇİLE', 0.25)",
                 "INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('D-1', 'MERKEZ DEPO')",
                 "INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('D-2', 'ŞUBE DEPO')",
                 "INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('D-3', 'ARKA DEPO')",
                 "INSERT INTO GirisCikisYapanlarTablosu (GirisCikisYapanAdi) VALUES ('AHMET YILMAZ')",
                 "INSERT INTO GirisCikisYapanlarTablosu (GirisCikisYapanAdi) VALUES ('ZEYNEP KAYA')",
             })
            db.execute(QString::fromUtf8(sql));
        Veritabanı = db.openAnother();
        KayıtSayıları = {2, 3, 3};
        // The sort state every list window shares, as the program starts.
        SıralamaSütunu = 0;
        SıralamaYönü = 0;
    }
    ~HareketTest() override
    {
        // A window left with pending lines asks, as it closes, whether to drop them: yes.
        const auto bekleyenVarsa = [this](auto* pencere, controls::ListView* (std::remove_pointer_t<decltype(pencere)>::*liste)) {
            if (pencere && (pencere->*liste)->rowCount() > 0) boxes.answer(controls::Answer::Yes);
        };
        bekleyenVarsa(Formlar::Açık<GirişİşlemleriFormu>(), &GirişİşlemleriFormu::GirişiYapılacakÜrünListesi);
        bekleyenVarsa(Formlar::Açık<ÇıkışİşlemleriFormu>(), &ÇıkışİşlemleriFormu::ÇıkışıYapılacakÜrünListesi);
        bekleyenVarsa(Formlar::Açık<DepodanDepoyaTransferFormu>(), &DepodanDepoyaTransferFormu::TransferEdilecekÜrünListesi);
        Formlar::HepsiniKaldır();
        Veritabanı.reset();
    }

    // A list box filled as the progress jobs fill it: the shown texts with their record numbers.
    static void doldur(controls::ListBox* liste, const std::vector<std::pair<QString, int>>& öğeler)
    {
        liste->clear();
        for (const auto& [metin, no] : öğeler) liste->setItemData(liste->addItem(metin), no);
    }

    // Chooses the item whose record number this is, as a click does.
    static void seç(controls::ListBox* liste, int no) { sürme::seç(liste, no); }

    // Types into a box the way a user does, the focus moving there first and leaving it after.
    static void yazVeÇık(QWidget* kutu, const QString& metin, QWidget* sonraki)
    {
        sürme::odakla(kutu);
        if (auto* satır = qobject_cast<QLineEdit*>(kutu)) satır->clear();
        if (auto* açılır = qobject_cast<QComboBox*>(kutu)) açılır->setEditText(QString());
        sürme::yaz(kutu, metin);
        sürme::odakla(sonraki);
    }

    // A click on the head of a column (creation index from 1).
    static void başlığaTıkla(controls::ListView& liste, int sütun) { emit liste.header()->sectionClicked(sütun - 1); }

    static QStringList satır(const controls::ListView& liste, int row)
    {
        QStringList hücreler;
        for (int sütun = 1; sütun <= liste.columnCount(); ++sütun) hücreler << liste.cellText(row, sütun);
        return hücreler;
    }

    // The rows of a query, each as the texts of its fields.
    QList<QStringList> satırlar(const QString& sql)
    {
        QList<QStringList> sonuç;
        jet::Recordset kayıtlar = db.connection().openRecordset(sql, jet::RecordsetType::Snapshot);
        while (!kayıtlar.eof()) {
            QStringList alanlar;
            for (int i = 0; i < kayıtlar.fieldCount(); ++i) alanlar << kayıtlar.field(kayıtlar.fieldName(i)).toText();
            sonuç << alanlar;
            kayıtlar.moveNext();
        }
        return sonuç;
    }

    // The windows as their opening jobs leave them: created, loaded, their lists filled by name
    // from the database; then shown.
    template <class F>
    F& aç(std::uint8_t işKodu)
    {
        İlerlemeİşiniÇalıştır(işKodu, nullptr);
        F& p = *Formlar::Açık<F>();
        sürme::etkinGöster(p);
        return p;
    }
    GirişİşlemleriFormu& girişPenceresi() { return aç<GirişİşlemleriFormu>(1); }
    ÇıkışİşlemleriFormu& çıkışPenceresi() { return aç<ÇıkışİşlemleriFormu>(2); }
    DepodanDepoyaTransferFormu& transferPenceresi() { return aç<DepodanDepoyaTransferFormu>(8); }

    // Chooses the warehouse whose products the list then offers (through its progress job).
    static void depoSeç(YapılacakListeDüzeni& p, int depoNo) { seç(p.DepoListesi, depoNo); }

    // A line of a pending list: its product, quantity as typed and, in the exit window, its reason
    // code; added from warehouse 1 (to warehouse 2 in a transfer) for firm 1 by AHMET YILMAZ.
    struct Satır {
        int ürün;
        const char* miktar;
        int neden;
    };
    void satırEkle(YapılacakListeDüzeni& p, const Satır& s)
    {
        if (auto* giriş = dynamic_cast<GirişİşlemleriFormu*>(&p)) {
            seç(giriş->FirmaListesi, 1), seç(p.ÜrünListesi, s.ürün), seç(p.DepoListesi, 1);
            yazVeÇık(giriş->GirişiYapanKutusu, "AHMET YILMAZ", giriş->GirişMiktarıKutusu);
            yazVeÇık(giriş->GirişMiktarıKutusu, s.miktar, p.ListeyeEkleDüğmesi);
        } else if (auto* çıkış = dynamic_cast<ÇıkışİşlemleriFormu*>(&p)) {
            depoSeç(p, 1), seç(p.ÜrünListesi, s.ürün), seç(çıkış->FirmaListesi, 1);
            yazVeÇık(çıkış->ÇıkışıYapanKutusu, "AHMET YILMAZ", çıkış->ÇıkışMiktarıKutusu);
            yazVeÇık(çıkış->ÇıkışMiktarıKutusu, s.miktar, p.ListeyeEkleDüğmesi);
            çıkış->ÇıkışNedeniKutusu->setCurrentIndex(s.neden);
        } else if (auto* transfer = dynamic_cast<DepodanDepoyaTransferFormu*>(&p)) {
            depoSeç(p, 1), seç(p.ÜrünListesi, s.ürün), seç(transfer->YeniDepoListesi, 2);
            yazVeÇık(transfer->TransferiYapanKutusu, "AHMET YILMAZ", transfer->TransferMiktarıKutusu);
            yazVeÇık(transfer->TransferMiktarıKutusu, s.miktar, p.ListeyeEkleDüğmesi);
        }
        sürme::tıkla(p.ListeyeEkleDüğmesi);
        ASSERT_EQ(sorulanlar(), QStringList());
    }

    // A row of stock already recorded.
    void girişYap(int ürün, int depo, const char* miktar, int neden = 1)
    {
        db.execute(QStringLiteral("INSERT INTO GirisIslemleriTablosu (SaticiFirmaNo, UrunNo, DepoNo, GirisiYapan, GirisNedeni, "
                                  "IslemTarihi, GirisMiktari) VALUES (1, %1, %2, 1, %3, #3/1/2026#, %4)")
                       .arg(ürün)
                       .arg(depo)
                       .arg(neden)
                       .arg(QString::fromUtf8(miktar)));
    }
    void çıkışYap(int ürün, int depo, const char* miktar, int neden = 0)
    {
        db.execute(QStringLiteral("INSERT INTO CikisIslemleriTablosu (AliciFirmaNo, UrunNo, DepoNo, CikisiYapan, CikisNedeni, "
                                  "IslemTarihi, CikisMiktari) VALUES (1, %1, %2, 1, %3, #3/2/2026#, %4)")
                       .arg(ürün)
                       .arg(depo)
                       .arg(neden)
                       .arg(QString::fromUtf8(miktar)));
    }

    // A fault of the file that refuses new rows of a table (those that meet the condition, when one
    // is given), as a full disk or a lost share would refuse one write among others.
    void eklemeyiReddet(const QString& tablo, const QString& koşul = QString())
    {
        sqlite3* dosya = nullptr;
        ASSERT_EQ(sqlite3_open(db.path().toUtf8().constData(), &dosya), SQLITE_OK);
        const QByteArray tetik = (QStringLiteral("CREATE TRIGGER deneme_hatasi BEFORE INSERT ON ") + tablo +
                                  (koşul.isEmpty() ? QString() : QStringLiteral(" WHEN ") + koşul) +
                                  QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"))
                                     .toUtf8();
        EXPECT_EQ(sqlite3_exec(dosya, tetik.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(dosya);
        sqlite3_close(dosya);
    }

    // The texts of the boxes asked so far, and forgets them.
    QStringList sorulanlar()
    {
        const QStringList metinler = boxes.texts().mid(görülenKutu);
        görülenKutu = boxes.texts().size();
        return metinler;
    }

    FixedClock clock;
    TestDatabase db;
    // The progress windows run their jobs and close themselves; nothing waits for a user.
    ScriptedModalRunner runner;
    qsizetype görülenKutu = 0;
};
