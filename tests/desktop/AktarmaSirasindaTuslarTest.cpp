// Keys pressed on a desktop with a window manager while a list is exported behind the modal
// progress window: the window system gives them to the list window or to the progress window,
// whichever has the focus then, and they reach neither, before or after the job.
#include "platform/controls/ListBox.h"
#include "platform/controls/ModalRunner.h"
#include "stocklists/FirmalaraGoreStokListesi.h"
#include "tests/app/IsSirasindaYazma.h"
#include "tests/desktop/Masaustu.h"
#include "tests/stocklists/HareketVerisiFixture.h"

#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QThread>

namespace {

using Form = FirmalaraGöreStokListesi;

class AktarmaSırasındaTuşlar : public HareketVerisiTest {};

TEST_F(AktarmaSırasındaTuşlar, AnEnterAndAnEscapePressedWhileTheListIsExportedNeitherExportAgainNorCloseTheWindow)
{
    MASAÜSTÜ_GEREKLİ();
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty()) GTEST_SKIP() << "xdotool is not installed";
    hareketler.entry(Yün, Arka, 7, QDate(2026, 3, 5), 1, Anadolu);

    Form& p = Formlar::Al<Form>();
    p.FirmaTürüBilgisi = QStringLiteral("Satici");
    p.YükleGerekirse();
    sürme::seç(p.FirmaListesi, Anadolu);
    ASSERT_EQ(p.GirişÇıkışListesi->rowCount(), 1);
    p.show();
    ASSERT_TRUE(masaüstü::yerleşmesiniBekle(p));
    p.activateWindow();
    sürme::odakla(p.MSExceleAktarDüğmesi);
    ASSERT_TRUE(masaüstü::bekle([&] { return p.isActiveWindow() && QApplication::focusWidget() == p.MSExceleAktarDüğmesi; }));

    // The export takes longer than the user waits before pressing the next keys, as a long list does.
    işSırasında::Kanca kanca(p, [&](int) { QThread::msleep(3000); });
    controls::ModalRunner* betikli = controls::ModalRunner::install(nullptr);
    kabuk.opened.clear();
    // Closed, the window is unloaded.
    const QPointer<Form> açık(&p);
    // Enter on the focused export button; while the export runs, Enter and Escape.
    QProcess klavye;
    klavye.start(xdotool, {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("300"), QStringLiteral("Return"),
                           QStringLiteral("Return"), QStringLiteral("Escape")});
    const bool aktarıldı = masaüstü::bekle(
        [&] { return klavye.state() == QProcess::NotRunning && kanca.yapılan() >= 1 && !Formlar::Açık<İlerlemeGösterFormu>(); },
        20000);
    // Long enough for a key kept from the job to be handed on and to start another export.
    masaüstü::bekle([&] { return !açık || !açık->isVisible() || Formlar::Açık<İlerlemeGösterFormu>(); }, 1000);
    masaüstü::bekle([&] { return !Formlar::Açık<İlerlemeGösterFormu>(); }, 20000);
    controls::ModalRunner::install(betikli);

    EXPECT_TRUE(aktarıldı) << kanca.yapılan() << " exports";
    EXPECT_EQ(klavye.exitCode(), 0) << klavye.readAllStandardError().toStdString();
    EXPECT_TRUE(açık && açık->isVisible()) << "Escape closed the list window";
    EXPECT_EQ(kanca.yapılan(), 1) << "exports";
    EXPECT_EQ(kabuk.opened.size(), 1) << "workbooks opened";
    EXPECT_EQ(sorulanlar(), QStringList());
}

}  // namespace
