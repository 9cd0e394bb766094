#include "platform/controls/ComboBox.h"
#include "platform/controls/DateBox.h"
#include "platform/controls/EntryRules.h"
#include "platform/controls/FileLists.h"
#include "platform/controls/WindowKeys.h"
#include "tests/support/WidgetDriving.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

const QColor kFocusColour(10, 80, 220);

TEST(EntryRules, TypedLettersBecomeTurkishCapitalsAndPastedTextStaysAsItIs)
{
    QLineEdit box;
    controls::upperCaseTypedKeys(&box);
    sürme::etkinGöster(box);
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"istanbul", "\u0130STANBUL"}, {"\u0131l\u0131k", "ILIK"}, {"\u00e7\u011f\u00f6\u015f\u00fc", "\u00c7\u011e\u00d6\u015e\u00dc"},
        {"caf\u00e9", "CAF\u00c9"}, {"Ankara 06", "ANKARA 06"}, {"a-b,c'd", "A-B,C'D"},
    };
    for (const auto& c : cases) {
        box.clear();
        sürme::yaz(&box, QString::fromUtf8(c.typed));
        EXPECT_EQ(box.text(), QString::fromUtf8(c.shown)) << c.typed;
    }

    box.clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("istanbul ılık"));
    box.paste();
    EXPECT_EQ(box.text(), QStringLiteral("istanbul ılık"));
    // Backspace still edits.
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("istanbul ılı"));
}

TEST(EntryRules, AKeyHeldWithAltTypesNothingWhetherOrNotAnAcceleratorTakesIt)
{
    QDialog window;
    auto* box = new QLineEdit(&window);
    auto* button = new QPushButton(QStringLiteral("&Sil"), &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(box);
    layout->addWidget(button);
    controls::upperCaseTypedKeys(box);
    controls::WindowKeys::of(&window);
    sürme::etkinGöster(window);
    QSignalSpy presses(button, &QPushButton::clicked);

    const struct {
        const char* caption;
        Qt::KeyboardModifiers modifiers;
        int presses;
    } cases[] = {
        {"&Sil", Qt::AltModifier, 1},   // the accelerator takes it
        {"Kaydet", Qt::AltModifier, 0},  // no accelerator: the letter must not slip in as "s"
        {"Kaydet", Qt::AltModifier | Qt::ShiftModifier, 0},
        {"Kaydet", Qt::MetaModifier, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        button->setText(QString::fromUtf8(c.caption));
        presses.clear();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_S, c.modifiers);
        EXPECT_EQ(box->text(), QString());
        EXPECT_EQ(presses.count(), c.presses);
    }
    sürme::yaz(box, QStringLiteral("s"));
    EXPECT_EQ(box->text(), QStringLiteral("S")) << "the plain key still passes the rules";
}

TEST(EntryRules, CapitalsAlsoInMultiLineBoxesAndEditableCombos)
{
    QTextEdit notes;
    controls::upperCaseTypedKeys(&notes);
    sürme::etkinGöster(notes);
    sürme::yaz(&notes, QStringLiteral("şişli"));
    EXPECT_EQ(notes.toPlainText(), QStringLiteral("ŞİŞLİ"));

    QComboBox units;
    units.setEditable(true);
    controls::upperCaseTypedKeys(&units);
    sürme::etkinGöster(units);
    sürme::yaz(&units, QStringLiteral("koli"));
    EXPECT_EQ(units.currentText(), QStringLiteral("KOLİ"));
}

// A window of boxes in tab order: name, a disabled box, a hidden box, notes (multi-line), amount,
// a button; Enter moves through the boxes that follow the rule.
struct EnterWindow : ::testing::Test {
    EnterWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : std::initializer_list<QWidget*>{name, disabled, hidden, notes, amount, save}) layout->addWidget(w);
        disabled->setEnabled(false);
        hidden->hide();
        save->setDefault(true);
        for (QWidget* box : std::initializer_list<QWidget*>{name, notes, amount}) controls::enterMovesFocus(box);
        QWidget::setTabOrder(name, disabled);
        QWidget::setTabOrder(disabled, hidden);
        QWidget::setTabOrder(hidden, notes);
        QWidget::setTabOrder(notes, save);
        QWidget::setTabOrder(save, amount);
        sürme::etkinGöster(window);
    }
    QDialog window;
    QLineEdit* name = new QLineEdit(&window);
    QLineEdit* disabled = new QLineEdit(&window);
    QLineEdit* hidden = new QLineEdit(&window);
    QTextEdit* notes = new QTextEdit(&window);
    QLineEdit* amount = new QLineEdit(&window);
    QPushButton* save = new QPushButton(QStringLiteral("Kaydet"), &window);
};

TEST_F(EnterWindow, EnterMovesToTheNextControlSkippingDisabledAndHiddenOnesAndWraps)
{
    QSignalSpy saved(save, &QPushButton::clicked);
    name->setFocus();
    name->setText("DEPO");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), notes);
    EXPECT_EQ(name->text(), "DEPO");

    notes->setPlainText("RAF 3");
    notes->moveCursor(QTextCursor::End);
    QTest::keyClick(notes, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(notes->toPlainText(), "RAF 3");  // no line break
    EXPECT_EQ(QApplication::focusWidget(), save);

    amount->setFocus();
    QTest::keyClick(amount, Qt::Key_Return);  // the last control: back to the first
    EXPECT_EQ(QApplication::focusWidget(), name);
    EXPECT_EQ(saved.count(), 0);  // nor was the default button pressed
}

TEST(EntryRules, FocusHighlightPaintsTheLabelAndSelectsTheTextOrOnlyPaintsTheLabel)
{
    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    auto* nameLabel = new QLabel("Depo &Ad\u0131 :", &window);
    auto* name = new QLineEdit("MERKEZ", &window);
    auto* listLabel = new QLabel("&Depolar :", &window);
    auto* list = new QListWidget(&window);
    for (QWidget* w : std::initializer_list<QWidget*>{nameLabel, name, listLabel, list}) layout->addWidget(w);
    controls::highlightOnFocus(name, nameLabel, kFocusColour, controls::Highlight::Full);
    controls::highlightOnFocus(list, listLabel, kFocusColour, controls::Highlight::LabelOnly);
    QPalette windowPalette = window.palette();
    windowPalette.setColor(QPalette::WindowText, QColor(20, 20, 20));
    window.setPalette(windowPalette);
    sürme::etkinGöster(window);

    name->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(nameLabel->palette().color(QPalette::WindowText), kFocusColour);
    EXPECT_EQ(name->selectedText(), "MERKEZ");

    list->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(nameLabel->palette().color(QPalette::WindowText), QColor(20, 20, 20));
    EXPECT_EQ(listLabel->palette().color(QPalette::WindowText), kFocusColour);

    // Another window coming up leaves the box entered.
    QDialog other;
    sürme::etkinGöster(other);
    EXPECT_EQ(listLabel->palette().color(QPalette::WindowText), kFocusColour);

    // A painted label of a disabled frame still looks disabled.
    QPalette disabledText = window.palette();
    disabledText.setColor(QPalette::Disabled, QPalette::WindowText, QColor(150, 150, 150));
    window.setPalette(disabledText);
    sürme::etkinGöster(window);
    name->setFocus(Qt::OtherFocusReason);
    list->setFocus(Qt::OtherFocusReason);
    nameLabel->setEnabled(false);
    EXPECT_EQ(nameLabel->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(150, 150, 150));
    EXPECT_EQ(nameLabel->palette().color(QPalette::Active, QPalette::WindowText), QColor(20, 20, 20));
}

TEST(EntryRules, ADigitsOnlyBoxTakesDigitsTypedOrPasted)
{
    QLineEdit pin;
    controls::digitsOnly(&pin);
    sürme::etkinGöster(pin);
    sürme::yaz(&pin, "12a-3 4,");
    EXPECT_EQ(pin.text(), "1234");
    QTest::keyClick(&pin, Qt::Key_Backspace);
    EXPECT_EQ(pin.text(), "123");
    QGuiApplication::clipboard()->setText("9 8-7x");
    pin.paste();
    EXPECT_EQ(pin.text(), "123987");
    QTest::keyClick(&pin, Qt::Key_Return);
    EXPECT_EQ(pin.text(), "123987");
}

TEST(EntryRules, AMultiLineBoxTakesTypedAndPastedTextUpToItsLimitButKeepsTheProgramsText)
{
    QPlainTextEdit box;
    controls::limitLength(&box, 5);
    sürme::etkinGöster(box);
    sürme::yaz(&box, "ABCDEFG");
    EXPECT_EQ(box.toPlainText(), "ABCDE");

    box.moveCursor(QTextCursor::Start);
    box.moveCursor(QTextCursor::Right);
    QGuiApplication::clipboard()->setText("xyz");
    box.paste();
    EXPECT_EQ(box.toPlainText(), "ABCDE") << "a full box takes nothing more";
    box.moveCursor(QTextCursor::End);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Backspace);
    box.moveCursor(QTextCursor::Start);
    box.paste();
    EXPECT_EQ(box.toPlainText(), "xyABC") << "a paste is cut to what still fits";

    box.setPlainText("A LONGER STORED TEXT");
    EXPECT_EQ(box.toPlainText(), "A LONGER STORED TEXT");
}

TEST(EntryRules, AOneLineBoxTakesTypedAndPastedTextUpToItsLimitButKeepsTheProgramsText)
{
    QLineEdit box;
    controls::limitTyping(&box, 5);
    sürme::etkinGöster(box);
    sürme::yaz(&box, "ABCDEFG");
    EXPECT_EQ(box.text(), "ABCDE");

    box.setCursorPosition(1);
    QGuiApplication::clipboard()->setText("xyz");
    box.paste();
    EXPECT_EQ(box.text(), "ABCDE") << "a full box takes nothing more";
    box.end(false);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Backspace);
    box.home(false);
    box.paste();
    EXPECT_EQ(box.text(), "xyABC") << "a paste is cut to what still fits";
    EXPECT_EQ(box.cursorPosition(), 2);

    box.setText("A LONGER STORED TEXT");
    EXPECT_EQ(box.text(), "A LONGER STORED TEXT");
    // A longer text takes no further key until the user has taken it down to the limit, and gives
    // way to typing over it.
    box.end(false);
    sürme::yaz(&box, "X");
    EXPECT_EQ(box.text(), "A LONGER STORED TEXT");
    QTest::keyClick(&box, Qt::Key_Backspace);
    sürme::yaz(&box, "XY");
    EXPECT_EQ(box.text(), "A LONGER STORED TEX");
    box.selectAll();
    sürme::yaz(&box, "1234567");
    EXPECT_EQ(box.text(), "12345");
}

// A character outside the basic plane is two UTF-16 units, and what the eye sees as one character
// may be several (a letter and its mark, a flag, a family of emoji): a limit that falls inside one
// keeps none of it, and counts a letter and its accent that compose as the one letter. Each case
// pastes into an empty box of five units.
const struct {
    const char* ne;
    const char* yapıştırılan;
    const char* kalan;
} kSınırdakiKarakterler[] = {
    {"an emoji across the limit", "ABCD\U0001F600", "ABCD"},
    {"an emoji that fits", "ABC\U0001F600", "ABC\U0001F600"},
    {"emoji only", "\U0001F600\U0001F600\U0001F600", "\U0001F600\U0001F600"},
    {"a letter beyond them", "\U0001F600\U0001F600X\U0001F600", "\U0001F600\U0001F600X"},
    {"a flag across the limit", "ABC\U0001F1F9\U0001F1F7", "ABC"},
    {"a flag that fits", "A\U0001F1F9\U0001F1F7", "A\U0001F1F9\U0001F1F7"},
    {"a family joined by zero-width joiners", "A\U0001F468\u200D\U0001F469\u200D\U0001F467", "A"},
    {"an emoji and its skin tone", "ABC\U0001F44D\U0001F3FD", "ABC"},
    {"a letter and its combining tilde across the limit", "ABCDq\u0303", "ABCD"},
    {"a letter and its combining tilde that fit", "ABCq\u0303", "ABCq\u0303"},
    {"a letter and its accent that compose within the limit", "ABCDE\u0301", "ABCD\u00C9"},
};

TEST(EntryRules, ALimitNeverKeepsHalfACharacterInEitherKindOfBox)
{
    for (const auto& d : kSınırdakiKarakterler) {
        SCOPED_TRACE(d.ne);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(d.yapıştırılan));
        QLineEdit satır;
        controls::limitTyping(&satır, 5);
        sürme::etkinGöster(satır);
        satır.paste();
        EXPECT_EQ(satır.text(), QString::fromUtf8(d.kalan));
        QPlainTextEdit çok;
        controls::limitLength(&çok, 5);
        sürme::etkinGöster(çok);
        çok.paste();
        EXPECT_EQ(çok.toPlainText(), QString::fromUtf8(d.kalan));
    }
    // The limit of the windows' boxes: 253 letters and a flag keep the letters, 254 letters and an
    // E with its accent keep the É.
    const QString harfler(253, u'A');
    for (const auto& [yapıştırılan, kalan] : {std::pair{harfler + QString::fromUtf8("\U0001F1F9\U0001F1F7"), harfler},
                                              std::pair{harfler + QStringLiteral("AE\u0301"), harfler + QStringLiteral("A\u00C9")}}) {
        QGuiApplication::clipboard()->setText(yapıştırılan);
        QLineEdit satır;
        controls::limitTyping(&satır, 255);
        sürme::etkinGöster(satır);
        satır.paste();
        EXPECT_EQ(satır.text(), kalan);
        QPlainTextEdit çok;
        controls::limitLength(&çok, 255);
        sürme::etkinGöster(çok);
        çok.paste();
        EXPECT_EQ(çok.toPlainText(), kalan);
    }
    // Typed over a full box: a cut after the added character's first half takes all of it.
    QLineEdit satır;
    controls::limitTyping(&satır, 5);
    sürme::etkinGöster(satır);
    sürme::yaz(&satır, "ABCD");
    QGuiApplication::clipboard()->setText(QStringLiteral("\U0001F600"));
    satır.paste();
    EXPECT_EQ(satır.text(), "ABCD");
}

// A multi-line box keeps its line breaks, takes a letter and its accent as the one letter however
// they came, and keeps the caret after what was added.
TEST(EntryRules, AMultiLineBoxTakesTypedAndPastedLettersComposed)
{
    QPlainTextEdit box;
    controls::limitLength(&box, 8);
    sürme::etkinGöster(box);
    sürme::yaz(&box, "AB");
    QGuiApplication::clipboard()->setText(QStringLiteral("\nCDE\u0301"));
    box.paste();
    EXPECT_EQ(box.toPlainText(), QStringLiteral("AB\nCD\u00C9"));
    EXPECT_EQ(box.textCursor().position(), 6);
    // A combining accent typed after its letter, and text after the caret that stays as it was.
    box.moveCursor(QTextCursor::Start);
    box.moveCursor(QTextCursor::Right);
    sürme::yaz(&box, QStringLiteral("\u0301"));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("\u00C1B\nCD\u00C9"));
    EXPECT_EQ(box.textCursor().position(), 1);
    QGuiApplication::clipboard()->setText(QStringLiteral("XYZ\u0303"));
    box.paste();
    EXPECT_EQ(box.toPlainText(), QStringLiteral("\u00C1XYB\nCD\u00C9")) << "Z and its tilde do not fit";
    EXPECT_EQ(box.textCursor().position(), 3);
}

// A one-line box is one line of composed letters, however the text came: a pasted line break, tab
// or no-break space is a blank, a letter and its combining accent are the one letter, and the
// shorter text is what the limit counts.
TEST(EntryRules, AOneLineBoxTakesAPastedTextAsOneLineOfComposedLetters)
{
    const struct {
        const char* yapıştırılan;
        const char* kalan;
    } durumlar[] = {
        {"MERKEZ\r\n", "MERKEZ "},
        {"A\nB\rC\tD", "A B C D"},
        {"ANA\u00A0DEPO", "ANA DEPO"},
        {"DEPE\u0301", "DEP\u00C9"},
        {"ABCDEFGE\u0301", "ABCDEFG\u00C9"},  // eight units once composed: within the limit
        {"A\r\nB\r\nCDEFG", "A B CDEF"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yapıştırılan);
        QLineEdit box;
        controls::limitTyping(&box, 8);
        sürme::etkinGöster(box);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(d.yapıştırılan));
        box.paste();
        EXPECT_EQ(box.text(), QString::fromUtf8(d.kalan));
        EXPECT_EQ(box.cursorPosition(), box.text().size());
    }
    // The program's own text stays as it is stored.
    QLineEdit box;
    controls::limitTyping(&box, 8);
    box.setText(QStringLiteral("ESKİ\nAD"));
    EXPECT_EQ(box.text(), QStringLiteral("ESKİ\nAD"));
}

// The wheel changes a date or a drop-down list's item only in the box the user is in: over any
// other it changes nothing and takes no focus.
TEST(EntryRules, TheWheelChangesADateOrAListItemOnlyInTheBoxThatHasTheFocus)
{
    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    auto* line = new QLineEdit(&window);
    auto* date = new controls::DateBox(&window);
    auto* combo = new controls::ComboBox(&window);
    auto* drives = new controls::DriveList(&window);
    for (QWidget* box : std::initializer_list<QWidget*>{line, date, combo, drives}) layout->addWidget(box);
    date->setDate(QDate(2026, 3, 5));
    for (const char* item : {"SATIŞ", "NUMUNE", "HURDA"}) combo->addItem(QString::fromUtf8(item));
    combo->setListIndex(1);
    drives->setDrives({QStringLiteral("/"), QStringLiteral("/media/usb")});
    QSignalSpy clicks(combo, &controls::ComboBox::clicked);
    QSignalSpy driveChanges(drives, &controls::DriveList::changed);
    sürme::etkinGöster(window);
    sürme::odakla(line);

    for (QWidget* box : std::initializer_list<QWidget*>{date, combo, drives}) {
        sürme::tekerlekÇevir(box);
        sürme::tekerlekÇevir(box, -1);
        sürme::tekerlekÇevir(box, -1);
    }
    EXPECT_EQ(date->date(), QDate(2026, 3, 5));
    EXPECT_EQ(combo->listIndex(), 1);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(drives->drive(), QStringLiteral("/"));
    EXPECT_EQ(driveChanges.count(), 0);
    EXPECT_EQ(QApplication::focusWidget(), line);

    // In the box, each notch moves it one step.
    date->setFocus(Qt::TabFocusReason);
    sürme::tekerlekÇevir(date);
    EXPECT_EQ(date->date(), QDate(2026, 3, 6));
    sürme::odakla(combo);
    sürme::tekerlekÇevir(combo, -1);
    EXPECT_EQ(combo->listIndex(), 2);
    EXPECT_EQ(clicks.count(), 1);
    sürme::odakla(drives);
    sürme::tekerlekÇevir(drives, -1);
    EXPECT_EQ(drives->drive(), QStringLiteral("/media/usb"));
}

}  // namespace
