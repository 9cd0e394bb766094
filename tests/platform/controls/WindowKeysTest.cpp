/*
 * Checks how Enter, Esc, accelerators and mouse clicks reach the buttons of a window, and when a
 * box counts as left. The signals of the box and the buttons append to one log in the order they
 * come, so comparing the log checks their order as well as their number. Tests clear it after
 * moving the focus by hand, since that move can itself log a leave.
 */
#include "platform/controls/FocusWatch.h"
#include "platform/controls/WindowKeys.h"
#include "tests/support/WidgetDriving.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A window with a box whose leaving is logged, a save button, a check box and a close button.
struct KeysWindow : ::testing::Test {
    KeysWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : std::initializer_list<QWidget*>{box, save, showAll, close}) layout->addWidget(w);
        QObject::connect(controls::FocusWatch::of(box), &controls::FocusWatch::left, [this] { log << "leave"; });
        QObject::connect(save, &QPushButton::clicked, [this] { log << "save"; });
        QObject::connect(showAll, &QCheckBox::clicked, [this] { log << "check"; });
        QObject::connect(close, &QPushButton::clicked, [this] {
            log << "close";
            window.reject();
        });
        // Made the default before WindowKeys::of, so a test can see that the window takes this
        // away again.
        save->setDefault(true);
        keys = controls::WindowKeys::of(&window);
        sürme::etkinGöster(window);
        box->setFocus();
    }
    QDialog window;
    QLineEdit* box = new QLineEdit(&window);
    // The & marks K, and in showAll's text the h, as the letters that the accelerator test presses
    // together with Alt.
    QPushButton* save = new QPushButton(QStringLiteral("&Kaydet"), &window);
    QCheckBox* showAll = new QCheckBox(QStringLiteral("T\u00fcm Tari&hleri G\u00f6ster"), &window);
    QPushButton* close = new QPushButton(QStringLiteral("Kapat (Esc)"), &window);
    controls::WindowKeys* keys = nullptr;
    QStringList log;
};

TEST_F(KeysWindow, EscClicksTheCancelButtonAndWithoutOneDoesNothing)
{
    // A QDialog by itself closes on Esc, so with no cancel button named the key has to be held
    // back.
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(log.isEmpty());

    keys->setCancelButton(close);
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(log, QStringList{"close"});
    EXPECT_FALSE(window.isVisible());
}

TEST_F(KeysWindow, EnterClicksTheFocusedButtonAndNoDefaultButtonEver)
{
    // QDialog would press a default button on Enter, and its push buttons are autoDefault from the
    // start, so both flags must be off.
    EXPECT_FALSE(save->isDefault());
    EXPECT_FALSE(save->autoDefault());
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(log.isEmpty());

    close->setFocus();
    log.clear();
    QTest::keyClick(close, Qt::Key_Return);
    EXPECT_EQ(log, QStringList{"close"});
    // A button added later is taken in when the window is shown again.
    auto* later = new QPushButton(QStringLiteral("Yeni"), &window);
    window.layout()->addWidget(later);
    later->setAutoDefault(true);
    // The close button above has hidden the window, so this is a new showing.
    sürme::etkinGöster(window);
    EXPECT_FALSE(later->autoDefault());
}

TEST_F(KeysWindow, EnterOutsideAButtonPressesTheDefaultButtonTheWindowNames)
{
    keys->setDefaultButton(save);
    showAll->setFocus();
    log.clear();
    QTest::keyClick(showAll, Qt::Key_Return);
    EXPECT_EQ(log, QStringList{"save"});

    // A focused button still takes Enter itself.
    close->setFocus();
    QTest::keyClick(close, Qt::Key_Return);
    EXPECT_EQ(log, (QStringList{"save", "close"}));

    // A disabled default button is not pressed.
    sürme::etkinGöster(window);
    save->setEnabled(false);
    showAll->setFocus();
    log.clear();
    QTest::keyClick(showAll, Qt::Key_Return);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(KeysWindow, TheBoxIsLeftBeforeAButtonActsByMouseOrByAccelerator)
{
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(log, (QStringList{"leave", "save"}));

    log.clear();
    box->setFocus();
    // No mouse press moves the focus here, so the box is left only if the accelerator itself moves
    // it; the log shows that this comes before the click.
    QTest::keyClick(&window, Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(log, (QStringList{"leave", "save"}));
    EXPECT_EQ(QApplication::focusWidget(), save);

    log.clear();
    box->setFocus();
    QTest::keyClick(&window, Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(log, (QStringList{"leave", "check"}));
    EXPECT_TRUE(showAll->isChecked());
}

TEST(FocusWatch, ABoxIsLeftOnceAndAnotherWindowDoesNotLeaveIt)
{
    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    QStringList log;
    QObject::connect(controls::FocusWatch::of(first), &controls::FocusWatch::entered, [&] { log << "enter first"; });
    QObject::connect(controls::FocusWatch::of(first), &controls::FocusWatch::left, [&] { log << "leave first"; });
    QObject::connect(controls::FocusWatch::of(second), &controls::FocusWatch::entered, [&] { log << "enter second"; });
    sürme::etkinGöster(window);
    first->setFocus();

    // Another window turning active takes the focus from first and later gives it back, and Qt
    // sends focus events for both. Neither counts as leaving or entering, so the log keeps its one
    // entry.
    QDialog message;
    sürme::etkinGöster(message);
    message.hide();
    sürme::etkinGöster(window);
    EXPECT_EQ(log, QStringList{"enter first"});

    second->setFocus();
    EXPECT_EQ(log, (QStringList{"enter first", "leave first", "enter second"}));
}

}  // namespace
