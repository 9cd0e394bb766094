/*
 * Triggers commands 300, 302 and 303 on a loaded main window and checks the modal dialog each one
 * brings up. A test first queues on the runner what to do inside the dialog, then triggers the
 * command, then reads the recorded showing for title, owner and how it closed. The script must be
 * queued first, because the dialog has come and gone by the time trigger() returns.
 */
#include "app/frame/AnaForm.h"
#include "app/frame/GirisSifresiBelirleDegistirFormu.h"
#include "tests/app/FrameFixture.h"
#include "tests/app/RuntimeFolder.h"
#include "tests/support/ScriptedModalRunner.h"
#include "tests/support/WidgetDriving.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The loaded main window, whose commands open the dialogs over it.
class Komutlar : public FrameTest {
protected:
    Komutlar()
    {
        PencereBaşlığı = QStringLiteral("Tamrek - Zelvora 1.24 (Sunucu)");
        anaForm = new AnaForm;
        anaForm->MDIForm_Load();
        anaForm->activateWindow();
        QCoreApplication::processEvents();
    }
    ~Komutlar() override
    {
        // Looks the open window up afresh instead of using the stored pointer, which would dangle
        // if a test had already closed and deleted the window.
        if (AnaForm* pencere = AçıkAnaForm()) pencere->close();
        // No event loop runs here, so pending deleteLater() calls are carried out by hand while
        // the runtime folder and runner still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TemporaryRuntimeFolder runtime;
    ScriptedModalRunner runner;
    AnaForm* anaForm = nullptr;
};

TEST_F(Komutlar, ThePinCommandOpensThePinDialogAndItsSaveSwitchesTheCommandsCaption)
{
    runner.then([](QDialog& d) {
        auto& p = static_cast<GirişŞifresiBelirleDeğiştirFormu&>(d);
        sürme::yaz(p.ŞifreKutusu, QStringLiteral("2468"));
        // Focus moves on before the second entry, as it would for a user.
        sürme::odakla(p.ŞifreDoğrulaKutusu);
        sürme::yaz(p.ŞifreDoğrulaKutusu, QStringLiteral("2468"));
        sürme::tıkla(p.TamamDüğmesi);
    });
    anaForm->Komut(300)->trigger();
    ASSERT_EQ(runner.showings().size(), 1u);
    EXPECT_EQ(runner.showings()[0].title, QStringLiteral("Giriş Şifresi Belirle"));
    EXPECT_EQ(runner.showings()[0].owner, anaForm);
    EXPECT_TRUE(runner.showings()[0].closedItself);
    EXPECT_EQ(AyarOku(GirişŞifresiSorAnahtarı), QStringLiteral("-1"));
    EXPECT_EQ(anaForm->Komut(300)->text(), QStringLiteral("Giriş Şifresi Değiştir..."));
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(Komutlar, TheHelpCommandsOpenTheErrorReportAndTheAboutDialogWithoutAPreCheck)
{
    const struct { int komut; const char* başlık; } durumlar[] = {{302, "Hata Bildirme"}, {303, "Hakkında"}};
    for (const auto& d : durumlar) {
        runner.then([](QDialog&) { sürme::esc(); });
        anaForm->Komut(d.komut)->trigger();
        // Stops the test before back() is called on an empty list.
        ASSERT_FALSE(runner.showings().empty());
        EXPECT_EQ(runner.showings().back().title, QString::fromUtf8(d.başlık));
        EXPECT_EQ(runner.showings().back().owner, anaForm);
        EXPECT_TRUE(runner.showings().back().closedItself);
    }
    EXPECT_EQ(runner.showings().size(), 2u);
    EXPECT_TRUE(boxes.asked().isEmpty());
}

}  // namespace
