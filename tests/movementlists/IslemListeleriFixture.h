#pragma once
// The entry and exit lists and the returned-products list over the small fixture of the movement
// windows (today 5 March 2026, a Thursday), with a few recorded movements and returns, a printer
// that records what it draws and a spreadsheet program whose workbooks are read back.
#include "app/frame/KomutDagitici.h"
#include "app/lists/DonemSecimi.h"
#include "app/output/YaziciSecmeFormu.h"
#include "movementlists/GirisCikisIslemleriListesiFormu.h"
#include "movementlists/HareketListesiPencereleri.h"
#include "movementlists/IadeEdilenUrunlerListesiFormu.h"
#include "platform/printing/PrinterService.h"
#include "platform/system/Regional.h"
#include "tests/movements/HareketFixture.h"
#include "tests/support/PrintedPages.h"
#include "tests/support/XlsxReadBack.h"

#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>

class İşlemListeleriTest : public HareketTest {
protected:
    İşlemListeleriTest()
        : servis(std::make_unique<printing::PrinterService>(
              QList<printing::Printer>{{QStringLiteral("Lazer"), {}, true, {}}}, [this](const printing::Printer&) {
                  auto t = std::make_unique<TestCanvas>(287);
                  tuval = t.get();
                  return t;
              }))
    {
        HareketListesiPencereleriniKaydet();
        YazıcıVar = true;
        QDir().mkpath(kök.filePath(QStringLiteral("cache")));
        kayıt.set(sys::RegistryRoot::ClassesRoot, QStringLiteral("Excel.Application"), QString(), QStringLiteral("calc.desktop"));
    }

    // A movement row as the windows write it: a table ("Giris" or "Cikis"), the firm (for a
    // transfer the other warehouse), product, warehouse, reason, date (m/d/yyyy) and quantity.
    void hareket(const char* tür, int firma, int ürün, int depo, int neden, const char* tarih, const char* miktar)
    {
        const QString t = QString::fromLatin1(tür);
        db.execute(QStringLiteral("INSERT INTO %1IslemleriTablosu (%2FirmaNo, UrunNo, DepoNo, %3Yapan, %1Nedeni, IslemTarihi, "
                                  "%1Miktari) VALUES (%4, %5, %6, 1, %7, #%8#, '%9')")
                       .arg(t, t == QStringLiteral("Giris") ? QStringLiteral("Satici") : QStringLiteral("Alici"),
                            t == QStringLiteral("Giris") ? QStringLiteral("Girisi") : QStringLiteral("Cikisi"), QString::number(firma),
                            QString::number(ürün), QString::number(depo), QString::number(neden), QString::fromLatin1(tarih),
                            QString::fromLatin1(miktar)));
    }
    // A return row: the exit it came from (which a full return deleted when it is gone), and its own
    // product, customer and warehouse.
    void iade(int işlemNo, int ürün, int firma, int depo, const char* tarih, const char* miktar)
    {
        db.execute(QStringLiteral("INSERT INTO IadeBilgileriTablosu (IslemNo, UrunNo, FirmaNo, DepoNo, IadeTarihi, IadeMiktari) "
                                  "VALUES (%1, %2, %3, %4, #%5#, '%6')")
                       .arg(işlemNo)
                       .arg(ürün)
                       .arg(firma)
                       .arg(depo)
                       .arg(QString::fromLatin1(tarih), QString::fromLatin1(miktar)));
    }

    // Runs the command from the main window; the test's steps run in the window it shows, which
    // is closed after them.
    template <class F>
    void komutla(std::int32_t komut, const std::function<void(F&)>& adımlar)
    {
        bool açıldı = false;
        runner.then([&](QDialog& pencere) {
            açıldı = true;
            adımlar(static_cast<F&>(pencere));
            pencere.close();
        });
        KomutuÇalıştır(komut, &anaForm);
        EXPECT_TRUE(açıldı);
    }

    // The period: all dates (item -1), or a preset item, or the custom item with its dates.
    static void dönemSeç(DönemSeçimi& d, int öğe, QDate ilk = {}, QDate son = {})
    {
        d.TümTarihleriGösterOnayı->setChecked(öğe < 0);
        if (öğe < 0) return;
        d.DönemSeçKutusu->setListIndex(öğe);
        if (!ilk.isValid()) return;
        d.BaşlangıçTarihiKutusu->setDate(ilk);
        d.BitişTarihiKutusu->setDate(son);
    }

    // Every row, ordered by date then code (the database gives them in no defined order).
    static QList<QStringList> listeSatırları(const controls::ListView& liste)
    {
        QList<QStringList> sonuç;
        for (int i = 0; i < liste.rowCount(); ++i) sonuç << satır(liste, i);
        std::stable_sort(sonuç.begin(), sonuç.end(), [](const QStringList& a, const QStringList& b) {
            const QDate x = *regional::parseDate(a[3]), y = *regional::parseDate(b[3]);
            return x != y ? x < y : a[0] < b[0];
        });
        return sonuç;
    }

    // Prints through the window's button, the printer choice confirmed.
    void yazdır(QPushButton* düğme)
    {
        runner.then([](QDialog& p) { sürme::tıkla(static_cast<YazıcıSeçmeFormu&>(p).TamamDüğmesi); });
        sürme::tıkla(düğme);
    }
    // Exports through the window's button; the workbook the desktop was asked to open.
    QString aktar(QPushButton* düğme)
    {
        kabuk.opened.clear();
        sürme::tıkla(düğme);
        return kabuk.opened.value(0).toLocalFile();
    }

    QWidget anaForm;
    TestCanvas* tuval = nullptr;
    printing::ScopedPrinterService servis;
    QTemporaryDir kök;
    FakeFolders klasörler{kök.path(), kök.path(), kök.filePath(QStringLiteral("cache"))};
    FakeRegistry kayıt;
    RecordingShell kabuk;
};
