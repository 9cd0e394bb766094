#pragma once
// A fresh program state with the stock list windows registered, a temporary copy of the delivered
// database holding a few firms (two of them named with an apostrophe, one plain and one
// typographic), products and warehouses, today fixed at Thursday 5 March 2026; helpers
// that read a list back, and print on a recording canvas or export to a workbook read back from
// its file; the movements as the movement windows record them, through hareketler.
#include "app/lists/ListePenceresiDuzeni.h"
#include "app/output/YaziciSecmeFormu.h"
#include "app/progress/IlerlemeGosterFormu.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/shared/Pencere.h"
#include "platform/controls/ListView.h"
#include "platform/printing/PrinterService.h"
#include "stocklists/StokListesiPencereleri.h"
#include "tests/app/FrameFixture.h"
#include "tests/support/PrintedPages.h"
#include "tests/support/ScriptedModalRunner.h"
#include "tests/support/StockRows.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WidgetDriving.h"
#include "tests/support/XlsxReadBack.h"

#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& metin, std::ostream* akış)
{
    *akış << '"' << metin.toStdString() << '"';
}

class HareketVerisiTest : public FrameTest {
protected:
    // Record numbers of the fixture's rows.
    enum Satıcı { Anadolu = 1, AliDüz = 2, AliKıvrık = 3, Ali = 4 };
    enum Alıcı { Çınar = 1, Deniz = 2 };
    enum Ürün { Pamuk = 1, Keten = 2, Yün = 3 };
    enum Depo { Merkez = 1, Şube = 2, Arka = 3 };

    HareketVerisiTest() : clock(QDate(2026, 3, 5))
    {
        StokListesiPencereleriniKaydet();
        for (const char* sql : {
                 "INSERT INTO SaticiFirmaBilgileriTablosu (FirmaAdi) VALUES ('ANADOLU TEKSTİL')",
                 // Written by an older release, which kept the apostrophe as typed.
                 "INSERT INTO SaticiFirmaBilgileriTablosu (FirmaAdi) VALUES ('ALİ''NİN')",
                 "INSERT INTO SaticiFirmaBilgileriTablosu (FirmaAdi) VALUES ('ALİ’NİN')",
                 "INSERT INTO SaticiFirmaBilgileriTablosu (FirmaAdi) VALUES ('ALİ')",
                 "INSERT INTO AliciFirmaBilgileriTablosu (FirmaAdi) VALUES ('ÇINAR MAĞAZALARI')",
                 "INSERT INTO AliciFirmaBilgileriTablosu (FirmaAdi) VALUES ('DENİZ GİYİM')",
                 "INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi, BirimAgirligi) VALUES ('P-100', 'PAMUK İPLİĞİ', 2.5)",
                 "INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi, BirimAgirligi) VALUES ('K-200', 'KETEN KUMAŞ', 1)",
                 // A weight whose figures round up when shown with two decimals.
                 "INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi, BirimAgirligi) VALUES ('Y-300', 'YÜN ÇİLE', 1.006)",
                 "INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('D-1', 'MERKEZ DEPO')",
                 "INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('D-2', 'ŞUBE DEPO')",
                 "INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('D-3', 'ARKA DEPO')",
             })
            db.execute(QString::fromUtf8(sql));
        Veritabanı = db.openAnother();
        // A spreadsheet program is registered, and the exports have a folder to write into.
        kayıt.set(sys::RegistryRoot::ClassesRoot, QStringLiteral("Excel.Application"), QString(), QStringLiteral("calc.desktop"));
        QDir().mkpath(kök.filePath(QStringLiteral("cache")));
        // The sort state every list window shares, as the program starts.
        SıralamaSütunu = 0;
        SıralamaYönü = 0;
        SayısalSıralama = 0;
    }
    ~HareketVerisiTest() override
    {
        Formlar::HepsiniKaldır();
        Veritabanı.reset();
    }

    // The rows of a list in the order it shows them, each as its cells in creation order.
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
    // The same rows in the order of their texts, for lists whose query gives no order.
    static QList<QStringList> sıralıSatırlar(const controls::ListView& liste)
    {
        QList<QStringList> sonuç = satırlar(liste);
        std::sort(sonuç.begin(), sonuç.end(), [](const QStringList& a, const QStringList& b) { return a.join(u'|') < b.join(u'|'); });
        return sonuç;
    }
    static QStringList sütun(const controls::ListView& liste, int sütun)
    {
        QStringList hücreler;
        for (int satır = 0; satır < liste.rowCount(); ++satır) hücreler << liste.cellText(satır, sütun);
        return hücreler;
    }
    static void başlığaTıkla(controls::ListView& liste, int sütun) { emit liste.header()->sectionClicked(sütun - 1); }

    QStringList sorulanlar() const { return boxes.texts(); }

    // A print through the window's button on the one printer, its choice confirmed with Tamam; the
    // canvas it drew on.
    const TestCanvas& yazdır(QPushButton* düğme)
    {
        YazıcıVar = true;
        runner.then([](QDialog& p) { sürme::tıkla(static_cast<YazıcıSeçmeFormu&>(p).TamamDüğmesi); });
        sürme::tıkla(düğme);
        EXPECT_NE(tuval, nullptr);
        return *tuval;
    }

    // An export through the window's button; the workbook it wrote, read back.
    std::unique_ptr<xlsx::ReadBack> aktar(QPushButton* düğme)
    {
        kabuk.opened.clear();
        sürme::tıkla(düğme);
        if (kabuk.opened.size() != 1) {
            ADD_FAILURE() << "no workbook was opened";
            return nullptr;
        }
        return std::make_unique<xlsx::ReadBack>(kabuk.opened[0].toLocalFile());
    }

    FixedClock clock;
    TestDatabase db;
    StockRows hareketler{db};
    ScriptedModalRunner runner;

    QTemporaryDir kök;
    FakeFolders klasörler{kök.path(), kök.path(), kök.filePath(QStringLiteral("cache"))};
    FakeRegistry kayıt;
    RecordingShell kabuk;

    TestCanvas* tuval = nullptr;
    printing::ScopedPrinterService servis{std::make_unique<printing::PrinterService>(
        QList<printing::Printer>{{QStringLiteral("Lazer"), {}, true, {}}}, [this](const printing::Printer&) {
            auto t = std::make_unique<TestCanvas>(287);
            tuval = t.get();
            return t;
        })};
};
