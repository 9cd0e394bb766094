/*
 * Tests the warnings about the host's regional settings, first by calling the check directly and
 * then by showing the splash form, which runs the same check. Each test puts fixed host facts in
 * place, lets the check run and compares the message boxes recorded with the texts built by the
 * helpers below. The fakes have to exist before the check or the form runs. The second test then
 * follows the form from its picture and wait cursor to the click that unloads it.
 */
#include "app/frame/KarsilamaFormu.h"
#include "app/shared/Pencere.h"
#include "tests/app/FrameFixture.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

namespace {

// The name is decoded as UTF-8 because the settings' names hold Turkish letters, such as the last
// ones of "Ondalık Simgesi".
QString needsComma(const char* name)
{
    return QStringLiteral("Programın doğru çalışabilmesi için \"%1\"nin virgül (,) olması gereklidir!").arg(QString::fromUtf8(name));
}
QString needsDot(const char* name)
{
    return QStringLiteral("Programın doğru çalışabilmesi için \"%1\"nin nokta (.) olması gereklidir!").arg(QString::fromUtf8(name));
}
const QString kNoTurkish =
    QStringLiteral("İşletim sisteminiz \"Türkçe\" karakterleri desteklemediği için program doğru çalışmayabilir!");

TEST_F(FrameTest, TheRegionalChecksWarnAboutEachMismatchInOrder)
{
    const struct {
        const char* name;
        const char* decimal;
        const char* grouping;
        const char* currencyDecimal;
        const char* currencyGrouping;
        bool turkishLetters;
        // Compared as a whole list, so order and count both matter: decimal, grouping, currency
        // decimal, currency grouping, then the character set. Empty means that no box may appear.
        QStringList warnings;
    } cases[] = {
        {"Turkish settings on a Turkish-capable character set", ",", ".", ",", ".", true, {}},
        {"decimal point instead of comma", ".", ".", ",", ".", true, {needsComma("Ondalık Simgesi")}},
        {"English settings: grouping comma, currency likewise", ".", ",", ".", ",", true,
         {needsComma("Ondalık Simgesi"), needsDot("Basamak Simgesi"), needsComma("Para Birimi Ondalık Simgesi"),
          needsDot("Para Birimi Basamak Simgesi")}},
        {"all four wrong and a Western character set", ".", ",", ".", ",", false,
         {needsComma("Ondalık Simgesi"), needsDot("Basamak Simgesi"), needsComma("Para Birimi Ondalık Simgesi"),
          needsDot("Para Birimi Basamak Simgesi"), kNoTurkish}},
        {"blank grouping and no currency symbols are not tested", ",", "", "", "", true, {}},
        {"a grouping blank is a mismatch", ",", " ", ",", " ", true,
         {needsDot("Basamak Simgesi"), needsDot("Para Birimi Basamak Simgesi")}},
        {"only the character set", ",", ".", ",", ".", false, {kNoTurkish}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so the boxes of one case are not counted in the next.
        ScriptedMessageBoxes asked;
        FakeLocaleFacts host;
        host.decimal = QString::fromUtf8(c.decimal);
        host.grouping = QString::fromUtf8(c.grouping);
        host.currencyDecimal = QString::fromUtf8(c.currencyDecimal);
        host.currencyGrouping = QString::fromUtf8(c.currencyGrouping);
        host.turkishLetters = c.turkishLetters;

        BölgeselAyarlarıDenetle();

        EXPECT_EQ(asked.texts(), c.warnings);
        for (const auto& box : asked.asked()) {
            EXPECT_EQ(box.icon, controls::Icon::Exclamation);
            EXPECT_EQ(box.title, QStringLiteral("Zelvora"));
            EXPECT_TRUE(box.centred);
        }
    }
}

TEST_F(FrameTest, TheSplashShowsItsPictureWithTheHourglassChecksTheSettingsAndAClickUnloadsIt)
{
    FakeLocaleFacts host;
    // Only the decimal symbol is set here, so the single warning expected below comes from the
    // point.
    host.decimal = QStringLiteral(".");
    auto& splash = Formlar::Al<KarşılamaFormu>();
    splash.Göster();

    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.size(), QSize(540, 360));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    ASSERT_FALSE(splash.Resim->pixmap().isNull());
    EXPECT_EQ(splash.Resim->pixmap().size(), QSize(540, 360));
    // Stops the test here when no cursor is set, since the next line dereferences it.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_EQ(boxes.texts(), QStringList{needsComma("Ondalık Simgesi")});
    // The override cursor belongs to the whole application, so it is taken back before later tests
    // run.
    QApplication::restoreOverrideCursor();

    QMouseEvent click(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&splash, &click);
    // No event loop runs in this test, so deferred deletions are delivered by hand before the form
    // is looked up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Formlar::Açık<KarşılamaFormu>(), nullptr);
}

}  // namespace
