#pragma once
// A fresh program state with the stock list windows registered, a temporary copy of the delivered
// database holding a supplier, a customer, a person, three products and three warehouses, today fixed at Thursday 5 March 2026, and
// helpers that record movements and read a list view back row by row.
#include "app/IlerlemeGosterFormu.h"
#include "app/ListePenceresiDuzeni.h"
#include "app/OrtakDegiskenlerModulu.h"
#include "app/Pencere.h"
#include "platform/controls/ListView.h"
#include "tests/support/ScriptedModalRunner.h"
#include "stocklists/StokListesiPencereleri.h"
#include "tests/app/FrameFixture.h"
#include "tests/support/WidgetDriving.h"
#include "tests/support/TestDatabase.h"

#include <QHeaderView>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& metin, std::ostream* akış)
{
    *akış << '"' << metin.toStdString() << '"';
}

class StokListesiTest : public FrameTest {
protected:
    StokListesiTest() : clock(QDate(2026, 3, 5))
    {
        StokListesiPencereleriniKaydet();
        for (const char* sql : {
                 "INSERT INTO SaticiFirmaBilgileriTablosu (FirmaAdi) VALUES ('ANADOLU TEKSTİL')",
                 "INSERT INTO AliciFirmaBilgileriTablosu (FirmaAdi) VALUES ('ÇINAR MAĞAZALARI')",
                 "INSERT INTO GirisCikisYapanlarTablosu (GirisCikisYapanAdi) VALUES ('AHMET YILMAZ')",
                 "INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi, BirimAgirligi) VALUES ('P-100', 'PAMUK İPLİĞİ', 2.5)",
                 "INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi, BirimAgirligi) VALUES ('K-200', 'KETEN KUMAŞ', 1)",
                 "INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi, BirimAgirligi) VALUES ('Y-300', 'YÜN ÇİLE', 0.25)",
                 "INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('D-1', 'MERKEZ DEPO')",
                 "INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('D-2', 'ŞUBE DEPO')",
                 "INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('D-3', 'ARKA DEPO')",
             })
            db.execute(QString::fromUtf8(sql));
        Veritabanı = db.openAnother();
        // The sort state every list window shares, as the program starts.
        SıralamaSütunu = 0;
        SıralamaYönü = 0;
        SayısalSıralama = 0;
    }
    ~StokListesiTest() override
    {
        Formlar::HepsiniKaldır();
        Veritabanı.reset();
    }

    // Dates as the database's SQL writes them: month/day/year.
    void giriş(int ürün, int depo, const char* tarih, double miktar) { hareket("Giris", 1, ürün, depo, 1, tarih, miktar); }
    void çıkış(int ürün, int depo, const char* tarih, double miktar) { hareket("Cikis", 1, ürün, depo, 0, tarih, miktar); }
    // A transfer line as the transfer window records it: an entry row into the target holding the
    // source, an exit row out of the source holding the target and the entry row's number.
    void transfer(int ürün, int kaynak, int hedef, const char* tarih, double miktar)
    {
        hareket("Giris", kaynak, ürün, hedef, 99, tarih, miktar);
        const qint64 girişNo = db.value(QStringLiteral("SELECT Max(IslemNo) FROM GirisIslemleriTablosu")).toInteger();
        hareket("Cikis", hedef, ürün, kaynak, 99, tarih, miktar, QString::number(girişNo));
    }

    // The rows of a list in the order it shows them    // The rows of a list in the order it shows them, each as its cells in creation order.
    static QList<QStringList> satırlar(const controls::ListView& liste)
    {
        QList<QStringList> sonuç;
        for (int satır = 0; satır < liste.rowCount(); ++satır) {
            QStringList hücreler;
            for (int sütun = 1; sütun <= liste.columnCount(); ++sütun) hücreler << liste.cellText(satır, sütun);
            sonuç << hücreler;
        }
        return sonuç;
    }
    // The same rows ordered by their first cell, for lists whose query gives no order.
    static QList<QStringList> sıralıSatırlar(const controls::ListView& liste)
    {
        QList<QStringList> sonuç = satırlar(liste);
        std::sort(sonuç.begin(), sonuç.end(), [](const QStringList& a, const QStringList& b) { return a.value(0) < b.value(0); });
        return sonuç;
    }
    static void başlığaTıkla(controls::ListView& liste, int sütun) { emit liste.header()->sectionClicked(sütun - 1); }

    // A window created and loaded as its command or job leaves it, then shown.
    template <class F>
    static F& aç()
    {
        F& p = Formlar::Al<F>();
        p.YükleGerekirse();
        sürme::etkinGöster(p);
        return p;
    }

    FixedClock clock;
    TestDatabase db;

private:
    // One row of the entry ("Giris") or exit ("Cikis") table, by person 1.
    void hareket(const char* tür, int firma, int ürün, int depo, int neden, const char* tarih, double miktar,
                 const QString& girişİşlemNo = QStringLiteral("Null"))
    {
        const QString t = QString::fromLatin1(tür);
        const QString firmaAlanı = t == QStringLiteral("Giris") ? QStringLiteral("SaticiFirmaNo") : QStringLiteral("AliciFirmaNo");
        const QString yapan = t == QStringLiteral("Giris") ? QStringLiteral("GirisiYapan") : QStringLiteral("CikisiYapan");
        const QString girişNoAlanı = t == QStringLiteral("Giris") ? QString() : QStringLiteral(", GirisIslemNo");
        const QString girişNo = t == QStringLiteral("Giris") ? QString() : QStringLiteral(", ") + girişİşlemNo;
        db.execute(QStringLiteral("INSERT INTO %1IslemleriTablosu (%2, UrunNo, DepoNo, %3, %1Nedeni, IslemTarihi, %1Miktari%4) "
                                  "VALUES (%5, %6, %7, 1, %8, #%9#, %10%11)")
                       .arg(t, firmaAlanı, yapan, girişNoAlanı)
                       .arg(firma)
                       .arg(ürün)
                       .arg(depo)
                       .arg(neden)
                       .arg(QString::fromLatin1(tarih))
                       .arg(miktar)
                       .arg(girişNo));
    }

protected:
    // The progress windows run their jobs and close themselves; nothing waits for a user.
    ScriptedModalRunner runner;
};
