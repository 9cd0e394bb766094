/*
 * Checks text boxes that take a decimal number or a count: which keys get in, and what the box
 * shows once the focus has gone. Most tests build a fresh window, type, paste or set a text, and
 * then move the focus to the second box, as that move is what has the number written anew. The
 * functions behind the key filter and the rewriting are also called directly. Expected texts group
 * by dots and put a comma before two decimals.
 */
#include "platform/controls/EntryRules.h"
#include "platform/controls/NumberBox.h"
#include "tests/support/WidgetDriving.h"

#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using controls::NumberKind;

namespace {

// A number box and a box after it to leave to.
struct NumberWindow {
    explicit NumberWindow(NumberKind kind)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(next);
        controls::enterMovesFocus(box);
        controls::numberBox(box, kind);
        // Comes before setFocus, as Qt sends focus events only to widgets of the active window.
        sürme::etkinGöster(window);
        box->setFocus();
    }
    QString typeAndLeave(const QString& keys)
    {
        box->setFocus();
        box->clear();
        sürme::yaz(box, keys);
        // Taken before the focus moves, since leaving rewrites the box: this keeps 1234,5 while
        // the box goes on to 1.234,50.
        typed = box->text();
        next->setFocus();
        return box->text();
    }
    QDialog window;
    QLineEdit* box = new QLineEdit(&window);
    QLineEdit* next = new QLineEdit(&window);
    QString typed;
};

TEST(NumberBox, KeepsTheKeysOfANumberAndWritesItAnewOnLeaving)
{
    // A refused key leaves no trace, so 12.5-a b comes down to 125. 0,125 keeps its third decimal
    // until the box is left; it lies halfway between two results, and 0,13 shows that the half
    // goes up.
    const struct {
        NumberKind kind;
        const char* keys;
        const char* typed;
        const char* left;
    } cases[] = {
        {NumberKind::Decimal, "1234,5", "1234,5", "1.234,50"},
        {NumberKind::Decimal, ",5", "5", "5,00"},             // a comma into an empty box is taken back
        {NumberKind::Decimal, "1,5,", "1,5", "1,50"},        // a second comma is taken back
        {NumberKind::Decimal, ",", "", ""},                   // a comma alone is no number
        {NumberKind::Decimal, "1,", "1,", "1,00"},
        {NumberKind::Decimal, "12.5-a b", "125", "125,00"},  // dot, minus, letters, blank do nothing
        {NumberKind::Decimal, "0,125", "0,125", "0,13"},
        {NumberKind::Decimal, "", "", ""},
        {NumberKind::Count, "12,5", "125", "125"},
        {NumberKind::Count, "1234", "1234", "1.234"},
        {NumberKind::Count, "0012", "0012", "12"},
        {NumberKind::Count, "", "", ""},
    };
    for (const auto& c : cases) {
        NumberWindow window(c.kind);
        EXPECT_EQ(window.typeAndLeave(QString::fromUtf8(c.keys)), QString::fromUtf8(c.left)) << c.keys;
        EXPECT_EQ(window.typed, QString::fromUtf8(c.typed)) << c.keys;
    }
}

TEST(NumberBox, WritesANumberAnewWithGroupingAndDecimalsAndLeavesOtherTexts)
{
    // One digit makes a number, on either side of the comma: ,5 and 1, are written anew, a lone
    // comma is not. A count that is already grouped comes back unchanged, so rewriting twice does
    // no harm.
    const struct {
        NumberKind kind;
        const char* text;
        const char* left;
    } cases[] = {
        {NumberKind::Decimal, "1234,5", "1.234,50"}, {NumberKind::Decimal, ",5", "0,50"},
        {NumberKind::Decimal, "1,", "1,00"},         {NumberKind::Decimal, ",", ","},
        {NumberKind::Decimal, "", ""},               {NumberKind::Decimal, "1.234,5", "1.234,50"},
        {NumberKind::Decimal, "1234567", "1.234.567,00"}, {NumberKind::Decimal, "12 kg", "12 kg"},
        {NumberKind::Count, "1234", "1.234"},        {NumberKind::Count, "", ""},
        {NumberKind::Count, "1.234", "1.234"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(controls::numberTextOnLeaving(QString::fromUtf8(c.text), c.kind), QString::fromUtf8(c.left)) << c.text;
}

// A box's length limit stops typing only: the number written anew on leaving, grouping dots and
// decimals added, stays whole however long it grows.
TEST(NumberBox, ALimitStopsTypingButNeverCutsTheNumberWrittenAnew)
{
    // The limit counts typed characters, the comma among them: with 10, twelve nines stop at ten.
    // The twenty digits 12345678901234567890 exceed both the 9223372036854775807 of a signed
    // 64-bit integer and the digits a double keeps exactly, so the expected text cannot come by
    // way of either.
    const struct {
        NumberKind kind;
        int limit;
        const char* keys;
        const char* typed;
        const char* left;
    } cases[] = {
        {NumberKind::Decimal, 10, "1234567,5", "1234567,5", "1.234.567,50"},
        {NumberKind::Decimal, 10, "123456789", "123456789", "123.456.789,00"},
        {NumberKind::Decimal, 10, "999999999999", "9999999999", "9.999.999.999,00"},
        {NumberKind::Decimal, 20, "9999999999999,99", "9999999999999,99", "9.999.999.999.999,99"},
        {NumberKind::Decimal, 20, "1000000000000000", "1000000000000000", "1.000.000.000.000.000,00"},
        {NumberKind::Decimal, 20, "123456789012345678901234", "12345678901234567890", "12.345.678.901.234.567.890,00"},
        {NumberKind::Count, 20, "12345678901234567890", "12345678901234567890", "12.345.678.901.234.567.890"},
    };
    for (const auto& c : cases) {
        NumberWindow window(c.kind);
        // A maxLength set on the QLineEdit would not do, as it also cuts texts set by the program:
        // at 10, the rewritten 1.234.567,50 would lose its decimals.
        controls::limitTyping(window.box, c.limit);
        EXPECT_EQ(window.typeAndLeave(QString::fromUtf8(c.keys)), QString::fromUtf8(c.left)) << c.keys;
        EXPECT_EQ(window.typed, QString::fromUtf8(c.typed)) << c.keys;
    }

    // Entered and left again, the longer text stays as it is.
    NumberWindow window(NumberKind::Decimal);
    controls::limitTyping(window.box, 10);
    window.typeAndLeave(QStringLiteral("1234567,5"));
    window.box->setFocus();
    window.next->setFocus();
    EXPECT_EQ(window.box->text(), QStringLiteral("1.234.567,50"));
}

TEST(NumberBox, ACommaBeforeTypedDigitsStays)
{
    NumberWindow window(NumberKind::Decimal);
    sürme::yaz(window.box, "5");
    // Moves the caret before the 5. Typed in the order comma, digit, the comma would meet an empty
    // box and be taken back.
    QTest::keyClick(window.box, Qt::Key_Home);
    sürme::yaz(window.box, ",");
    EXPECT_EQ(window.box->text(), ",5");
    window.next->setFocus();
    EXPECT_EQ(window.box->text(), "0,50");
}

TEST(NumberBox, BackspaceEditsAndEnterMovesOn)
{
    NumberWindow window(NumberKind::Decimal);
    sürme::yaz(window.box, "1,5");
    QTest::keyClick(window.box, Qt::Key_Backspace);
    EXPECT_EQ(window.box->text(), "1,");
    // Enter moves the focus by way of enterMovesFocus, and a box left like this writes its number
    // anew just as after a setFocus on the next one.
    QTest::keyClick(window.box, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window.next);
    EXPECT_EQ(window.box->text(), "1,00");
}

// A pasted text that is no number, a dot that cannot group digits among them, is never written
// anew as a figure; a grouped figure is.
TEST(NumberBox, ATextThatIsNoNumberStaysForTheWindowsOwnChecks)
{
    // Pasting gets past the key filter, so 12 kg arrives whole. Dots count as grouping only with
    // three digits after each and before the comma: 1.234.567 is a number, 1234.50 and 1,50.000
    // are not. Dropping the dot of 1.5 would make 15 of it.
    const struct {
        NumberKind kind;
        const char* pasted;
        const char* left;
    } cases[] = {
        {NumberKind::Decimal, "12 kg", "12 kg"},         {NumberKind::Decimal, "1.5", "1.5"},
        {NumberKind::Decimal, "1234.50", "1234.50"},     {NumberKind::Decimal, "1,50.000", "1,50.000"},
        {NumberKind::Count, "1.5", "1.5"},               {NumberKind::Count, "12.34", "12.34"},
        {NumberKind::Decimal, "1.234,5", "1.234,50"},    {NumberKind::Decimal, "1.234.567", "1.234.567,00"},
        {NumberKind::Count, "1.234.567", "1.234.567"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        NumberWindow window(c.kind);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        window.box->paste();
        window.next->setFocus();
        EXPECT_EQ(window.box->text(), QString::fromUtf8(c.left));
    }
}

// A digit typed into a number the box has grouped, or taken out of one of its groups, keeps every
// other digit: the grouping dots give way until the box is left, and the number is grouped anew.
TEST(NumberBox, AKeyTypedIntoAGroupedNumberKeepsItsOtherDigits)
{
    const struct {
        NumberKind kind;
        const char* shown;
        // Counts the dots too: 3 in 1.234,50 stands between the 2 and the 3, so a 9 typed there
        // gives 12934,50.
        int caret;
        const char* keys;
        // The dots go only when the edit breaks the grouping: 19.234,50 and 1.234,5 keep theirs.
        // With two Backspaces at 6 in 12.345.678,00 the first takes the 5 and the dots, leaving
        // 1234678,00; the caret has to stay behind the 4 for the second to give 123678,00.
        const char* typed;
        const char* left;
    } cases[] = {
        {NumberKind::Decimal, "1.234,50", 5, "\b", "123,50", "123,50"},
        {NumberKind::Decimal, "1.234,50", 3, "9", "12934,50", "12.934,50"},
        {NumberKind::Decimal, "1.234,50", 1, "9", "19.234,50", "19.234,50"},
        {NumberKind::Decimal, "1.234,50", 2, "\b", "1234,50", "1.234,50"},
        {NumberKind::Decimal, "1.234,50", 8, "\b", "1.234,5", "1.234,50"},
        {NumberKind::Decimal, "12.345.678,00", 6, "\b\b", "123678,00", "123.678,00"},
        {NumberKind::Count, "1.234", 5, "\b", "123", "123"},
        {NumberKind::Count, "1.234.567", 3, "0", "12034567", "12.034.567"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.shown) + " keys " + c.keys + " at " + std::to_string(c.caret));
        NumberWindow window(c.kind);
        window.box->setText(QString::fromUtf8(c.shown));
        window.box->setCursorPosition(c.caret);
        for (const char key : std::string(c.keys)) {
            if (key == '\b') QTest::keyClick(window.box, Qt::Key_Backspace);
            else sürme::yaz(window.box, QString(QLatin1Char(key)));
        }
        EXPECT_EQ(window.box->text(), QString::fromUtf8(c.typed));
        window.next->setFocus();
        EXPECT_EQ(window.box->text(), QString::fromUtf8(c.left));
    }
}

TEST(NumberBox, AcceptsDigitsBackspaceAndInDecimalBoxesTheComma)
{
    for (QChar key : QStringLiteral("0123456789\b")) {
        EXPECT_TRUE(controls::numberBoxAcceptsKey(key, NumberKind::Decimal));
        EXPECT_TRUE(controls::numberBoxAcceptsKey(key, NumberKind::Count));
    }
    // The function sees the key and the kind, not the text, so it accepts a comma that the box may
    // still take back.
    EXPECT_TRUE(controls::numberBoxAcceptsKey(u',', NumberKind::Decimal));
    for (QChar key : QStringLiteral(",.-+ a\r\u0661"))
        EXPECT_FALSE(controls::numberBoxAcceptsKey(key, NumberKind::Count)) << int(key.unicode());
    EXPECT_FALSE(controls::numberBoxAcceptsKey(u'.', NumberKind::Decimal));
}

}  // namespace
