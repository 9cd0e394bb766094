#include "app/frame/AnaForm.h"
#include "app/frame/BaslangicModulu.h"
#include "app/frame/GirisSifresiSorFormu.h"
#include "platform/controls/ListView.h"
#include "platform/printing/PrinterService.h"
#include "stocklists/KritikStokListesiFormu.h"
#include "stocklists/StokListesiPencereleri.h"
#include "tests/app/StartupFixture.h"
#include "tests/support/ScriptedModalRunner.h"
#include "tests/support/WidgetDriving.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The whole start-up of a program whose PIN is 1234, with the warning on and one product below its
// level: the critical list comes up over the main window once the PIN is right, built and filled.
class BaşlangıçtaKritikStok : public StartupTest {
protected:
    BaşlangıçtaKritikStok()
    {
        StokListesiPencereleriniKaydet();
        placeDatabase(todayEarly());
        placeBackup(todayEarly());
        auto db = jet::Connection::open(database(), TestDatabase::sharedOptions());
        for (const char* sql : {"INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('D1', 'MERKEZ DEPO')",
                                "INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi) VALUES ('U1', 'VİDA')",
                                "INSERT INTO KritikStokBilgileriTablosu (DepoNo, UrunNo, KritikStokMiktari) VALUES (1, 1, 5)"})
            db->execute(QString::fromUtf8(sql));
        db.reset();
        setWritten(database(), todayEarly());
        AyarYaz(GirişŞifresiSorAnahtarı, QStringLiteral("-1"));
        AyarYaz(GirişŞifresiAnahtarı, QStringLiteral("4072"));
        AyarYaz(KritikStokUyarısıAnahtarı, QStringLiteral("1"));
    }
    ~BaşlangıçtaKritikStok() override
    {
        if (AnaForm* pencere = AçıkAnaForm()) pencere->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    printing::ScopedPrinterService printers{std::make_unique<printing::PrinterService>(QList<printing::Printer>{})};
    ScriptedModalRunner runner;
};

TEST_F(BaşlangıçtaKritikStok, AfterTheCorrectPinTheListIsBuiltAndShownOverTheMainWindow)
{
    QPointer<AnaForm> anaForm;
    QStringList satır;
    bool işaretli = false;
    bool odakListede = false;
    runner.then([&](QDialog& d) {
        anaForm = AçıkAnaForm();
        auto& istem = static_cast<GirişŞifresiSorFormu&>(d);
        sürme::yaz(istem.ŞifreKutusu, QStringLiteral("1234"));
        sürme::tıkla(istem.TamamDüğmesi);
    });
    runner.then([&](QDialog& d) {
        auto& liste = dynamic_cast<KritikStokListesiFormu&>(d);
        for (int sütun = 1; sütun <= 5; ++sütun) satır << liste.KritikStokListesi->cellText(0, sütun);
        işaretli = liste.BaşlangıçtaGösterOnayı->isChecked();
        odakListede = QApplication::focusWidget() == liste.KritikStokListesi;
    });

    Main();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_EQ(runner.showings().size(), 3u);
    EXPECT_EQ(runner.showings()[1].title, QStringLiteral("Listeler Yükleniyor"));
    EXPECT_EQ(runner.showings()[2].title, QStringLiteral("Kritik Stok Listesi"));
    EXPECT_EQ(runner.showings()[2].owner, anaForm);
    EXPECT_EQ(satır, QStringList({"MERKEZ DEPO", "U1", "VİDA", "0,00", "5,00"}));
    EXPECT_TRUE(işaretli);
    // The list has the focus, not "Kapat (Esc)", which Enter would press.
    EXPECT_TRUE(odakListede);
    EXPECT_TRUE(boxes.asked().isEmpty());
}

}  // namespace
