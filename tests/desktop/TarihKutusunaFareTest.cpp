// The mouse over the exit window's date box and reason list on a desktop with a window manager, as
// the window system gives its wheel and buttons: a wheel notch over a box the user is not in
// neither changes it nor takes the focus; in the box it changes it; the middle button pastes the
// text selected elsewhere as typed keys.
#include "app/shared/GirisKutusuKurallari.h"
#include "tests/desktop/Masaustu.h"
#include "tests/movements/HareketFixture.h"

#include <QClipboard>
#include <QProcess>
#include <QStandardPaths>

namespace {

class TarihKutusunaFare : public HareketTest {
protected:
    // xdotool moves the mouse to the middle of the control and presses the buttons (4 a wheel
    // notch away from the user, 5 towards, 2 the middle one); whether it ran.
    bool fareyle(QWidget* alan, const QStringList& düğmeler)
    {
        const QPoint orta = alan->mapToGlobal(alan->rect().center());
        QStringList argümanlar = {QStringLiteral("mousemove"), QString::number(orta.x()), QString::number(orta.y())};
        for (const QString& düğme : düğmeler) argümanlar << QStringLiteral("click") << düğme;
        QProcess fare;
        fare.start(xdotool, argümanlar);
        const bool bitti = masaüstü::bekle([&] { return fare.state() == QProcess::NotRunning; }, 10000);
        // The events the server sent meanwhile, handled.
        masaüstü::bekle([] { return false; }, 300);
        return bitti && fare.exitCode() == 0;
    }

    QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
};

TEST_F(TarihKutusunaFare, AWheelNotchChangesOnlyTheBoxTheUserIsIn)
{
    MASAÜSTÜ_GEREKLİ();
    if (xdotool.isEmpty()) GTEST_SKIP() << "xdotool is not installed";
    auto& p = çıkışPenceresi();
    ASSERT_TRUE(masaüstü::yerleşmesiniBekle(p));
    p.activateWindow();
    p.ÇıkışTarihiKutusu->setDate(QDate(2026, 3, 5));
    p.ÇıkışNedeniKutusu->setListIndex(2);
    sürme::odakla(p.ÇıkışMiktarıKutusu);
    ASSERT_TRUE(masaüstü::bekle([&] { return p.isActiveWindow() && QApplication::focusWidget() == p.ÇıkışMiktarıKutusu; }));

    ASSERT_TRUE(fareyle(p.ÇıkışTarihiKutusu, {QStringLiteral("4"), QStringLiteral("4")}));
    ASSERT_TRUE(fareyle(p.ÇıkışNedeniKutusu, {QStringLiteral("5")}));
    EXPECT_EQ(p.ÇıkışTarihiKutusu->date(), QDate(2026, 3, 5));
    EXPECT_EQ(p.ÇıkışNedeniKutusu->listIndex(), 2);
    EXPECT_EQ(QApplication::focusWidget(), p.ÇıkışMiktarıKutusu);

    sürme::odakla(p.ÇıkışTarihiKutusu);
    ASSERT_TRUE(fareyle(p.ÇıkışTarihiKutusu, {QStringLiteral("4")}));
    EXPECT_EQ(p.ÇıkışTarihiKutusu->date(), QDate(2026, 3, 6));
    sürme::odakla(p.ÇıkışNedeniKutusu);
    ASSERT_TRUE(fareyle(p.ÇıkışNedeniKutusu, {QStringLiteral("5")}));
    EXPECT_EQ(p.ÇıkışNedeniKutusu->listIndex(), 3);
    EXPECT_EQ(sorulanlar(), QStringList());
}

TEST_F(TarihKutusunaFare, TheMiddleButtonPastesTheSelectedTextAsTypedKeys)
{
    MASAÜSTÜ_GEREKLİ();
    if (xdotool.isEmpty()) GTEST_SKIP() << "xdotool is not installed";
    if (!QGuiApplication::clipboard()->supportsSelection()) GTEST_SKIP() << "the desktop has no selection to paste";
    auto& p = çıkışPenceresi();
    ASSERT_TRUE(masaüstü::yerleşmesiniBekle(p));
    p.activateWindow();
    p.ÇıkışTarihiKutusu->setDate(QDate(2026, 3, 5));
    sürme::odakla(p.ÇıkışMiktarıKutusu);
    ASSERT_TRUE(masaüstü::bekle([&] { return p.isActiveWindow() && QApplication::focusWidget() == p.ÇıkışMiktarıKutusu; }));

    QGuiApplication::clipboard()->setText(QStringLiteral("31.04.2026"), QClipboard::Selection);
    ASSERT_TRUE(fareyle(p.ÇıkışTarihiKutusu, {QStringLiteral("2")}));
    EXPECT_EQ(p.ÇıkışTarihiKutusu->date(), QDate(2026, 3, 5));
    EXPECT_EQ(sorulanlar(), QStringList{TarihMesajı(QStringLiteral("31.04.2026"))});

    QGuiApplication::clipboard()->setText(QStringLiteral(" 04.05.2026\n"), QClipboard::Selection);
    ASSERT_TRUE(fareyle(p.ÇıkışTarihiKutusu, {QStringLiteral("2")}));
    EXPECT_EQ(p.ÇıkışTarihiKutusu->date(), QDate(2026, 5, 4));
    EXPECT_EQ(p.ÇıkışTarihiKutusu->text(), QStringLiteral("04.05.2026"));
    EXPECT_EQ(sorulanlar(), QStringList());
}

}  // namespace
