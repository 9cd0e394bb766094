// A command key of the main window and the letters typed right after it, on a desktop with a
// window manager: the window system gives the letters to the main window, to the progress window
// that fills the command's window, or to that window, whichever has the focus when each is typed;
// they all reach the command's window, in order.
#include "app/frame/AnaForm.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ModalRunner.h"
#include "tests/desktop/Masaustu.h"
#include "tests/movements/HareketFixture.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace {

class KomuttanSonraYazma : public HareketTest {};

TEST_F(KomuttanSonraYazma, LettersTypedRightAfterF3ChooseTheWarehouseInTheExitWindow)
{
    MASAÜSTÜ_GEREKLİ();
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty()) GTEST_SKIP() << "xdotool is not installed";
    auto* ana = new AnaForm;
    ana->MDIForm_Load();
    ASSERT_TRUE(masaüstü::yerleşmesiniBekle(*ana));
    ana->activateWindow();
    ASSERT_TRUE(masaüstü::bekle([&] { return ana->isActiveWindow(); }));

    // The exit window is shown modally: it is looked at from within its showing, then closed.
    QString seçilen;
    bool açıldı = false;
    const QDeadlineTimer süre(20000);
    QTimer gözcü;
    QObject::connect(&gözcü, &QTimer::timeout, [&] {
        ÇıkışİşlemleriFormu* p = Formlar::Açık<ÇıkışİşlemleriFormu>();
        const bool hazır = p && p->isVisible() && !Formlar::Açık<İlerlemeGösterFormu>();
        if (hazır) {
            açıldı = true;
            const int seçili = p->DepoListesi->listIndex();
            seçilen = seçili < 0 ? QString() : p->DepoListesi->text(seçili);
        }
        if ((hazır && seçilen == QStringLiteral("MERKEZ DEPO")) || süre.hasExpired()) {
            gözcü.stop();
            if (p) p->close();
        }
    });
    gözcü.start(20);
    controls::ModalRunner* betikli = controls::ModalRunner::install(nullptr);
    QProcess klavye;
    klavye.start(xdotool, {QStringLiteral("key"), QStringLiteral("F3"), QStringLiteral("type"), QStringLiteral("--delay"),
                           QStringLiteral("30"), QStringLiteral("me")});
    const bool bitti = masaüstü::bekle([&] { return klavye.state() == QProcess::NotRunning && !gözcü.isActive(); }, 25000);
    controls::ModalRunner::install(betikli);
    ana->close();

    EXPECT_TRUE(bitti);
    EXPECT_EQ(klavye.exitCode(), 0) << klavye.readAllStandardError().toStdString();
    EXPECT_TRUE(açıldı) << "F3 opened no exit window";
    EXPECT_EQ(seçilen, QStringLiteral("MERKEZ DEPO"));
    EXPECT_EQ(boxes.texts(), QStringList());
}

}  // namespace
