/*
 * Checks message boxes on three levels: the arithmetic that centres a box, requests answered by a
 * script, and real QMessageBox objects that are shown and clicked. centreNextMessageBox() arms the
 * next request alone; showMessageBox() then passes on the rectangle to centre over, and a box from
 * createMessageBox() takes its place by it when shown. ScriptedMessageBoxes answers and records
 * the requests while it lives, so each test creates it before its first box, and its end is part
 * of what is checked.
 */
#include "platform/controls/MessageBoxes.h"
#include "tests/support/ScriptedMessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using controls::Answer;
using controls::Buttons;
using controls::Icon;

TEST(MessageBoxCentring, CentresOverTheOwnerRoundingHalvesToEven)
{
    // The place is the owner's corner plus half the difference in size: (801 - 300) / 2 = 250.5
    // goes to the even 250, and (803 - 300) / 2 = 251.5 to 252. The last case, (200 - 300) / 2 =
    // -50, shows that the result may be negative although an owner's edge may not.
    const struct { QRect owner; QSize box; QPoint place; } cases[] = {
        {QRect(0, 0, 801, 600), QSize(300, 120), QPoint(250, 240)},    // 250.5 -> 250
        {QRect(0, 0, 803, 601), QSize(300, 120), QPoint(252, 240)},    // 251.5 -> 252, 240.5 -> 240
        {QRect(100, 50, 800, 600), QSize(301, 121), QPoint(350, 290)},  // 349.5 -> 350, 289.5 -> 290
        {QRect(0, 0, 200, 100), QSize(300, 120), QPoint(-50, -10)},    // a box larger than its owner
    };
    for (const auto& c : cases) EXPECT_EQ(controls::centredTopLeft(c.owner, c.box), c.place) << c.owner.width();
}

// The result is then an empty optional, which is different from a place at (0, 0). One negative
// edge, left or top, is enough, while an edge at exactly 0 still centres.
TEST(MessageBoxCentring, AnOwnerWithAnEdgeAtANegativeCoordinateLeavesTheBoxWhereItIs)
{
    const QSize box(300, 120);
    EXPECT_EQ(controls::centredTopLeft(QRect(-8, -8, 1936, 1056), box), std::nullopt);  // maximised
    EXPECT_EQ(controls::centredTopLeft(QRect(-1, 10, 800, 600), box), std::nullopt);
    EXPECT_EQ(controls::centredTopLeft(QRect(10, -1, 800, 600), box), std::nullopt);
    EXPECT_NE(controls::centredTopLeft(QRect(0, 0, 800, 600), box), std::nullopt);
}

TEST(MessageBoxCentring, IsArmedForTheNextBoxOnly)
{
    ScriptedMessageBoxes boxes;
    controls::centreNextMessageBox();
    // This box uses up the request to centre, so the next one is not centred. Neither has a
    // scripted answer, so both get their default.
    controls::showMessageBox({QStringLiteral("bir"), QStringLiteral("Zelvora")});
    controls::showMessageBox({QStringLiteral("iki"), QStringLiteral("Zelvora")});
    // Reading the boxes back also marks them as checked; otherwise the script would fail the test
    // for them when it goes away.
    ASSERT_EQ(boxes.asked().size(), 2);
    EXPECT_TRUE(boxes.asked()[0].centred);
    EXPECT_FALSE(boxes.asked()[1].centred);
}

TEST(MessageBoxCentring, OverTheActiveWindowOrTheDesktopWhenNoneIsActive)
{
    ScriptedMessageBoxes boxes;
    // The first box goes over the desktop only if no earlier test left a window active.
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    controls::centreNextMessageBox();
    controls::showMessageBox({QStringLiteral("masaüstü"), QStringLiteral("Zelvora")});

    QWidget owner;
    owner.setGeometry(120, 80, 640, 480);
    owner.show();
    // Sets the active window directly, so that the test does not depend on a window system handing
    // over the focus.
    QApplication::setActiveWindow(&owner);
    ASSERT_EQ(QApplication::activeWindow(), &owner);
    controls::centreNextMessageBox();
    controls::showMessageBox({QStringLiteral("pencere"), QStringLiteral("Zelvora")});
    owner.hide();
    // Leaves no window active, the state this test itself requires at its start.
    QApplication::setActiveWindow(nullptr);

    ASSERT_EQ(boxes.asked().size(), 2);
    // Without an active window the whole primary screen is used, not just the area that panels
    // leave free.
    EXPECT_EQ(boxes.asked()[0].centreOver, QGuiApplication::primaryScreen()->geometry());
    EXPECT_EQ(boxes.asked()[1].centreOver, owner.frameGeometry());
}

TEST(MessageBoxes, TheScriptAnswersInOrderThenTheDefaultButtonAndEveryBoxIsRecorded)
{
    ScriptedMessageBoxes boxes;
    // Two answers for four boxes: the first two take them in order, and the last two fall back on
    // their default button.
    boxes.answer(Answer::No).answer(Answer::Cancel);
    EXPECT_EQ(controls::showMessageBox({QStringLiteral("Silinsin mi?"), QStringLiteral("Zelvora"), Icon::Question,
                                        Buttons::YesNo, Answer::No}),
              Answer::No);
    // The scripted Cancel goes before the default, which is Yes.
    EXPECT_EQ(controls::showMessageBox({QStringLiteral("Yazdırılsın mı?"), QStringLiteral("Zelvora"), Icon::Question,
                                        Buttons::YesNoCancel, Answer::Yes}),
              Answer::Cancel);
    EXPECT_EQ(controls::showMessageBox({QStringLiteral("Devam?"), QStringLiteral("Hata oluştu!"), Icon::Critical,
                                        Buttons::YesNo, Answer::Ok}),
              Answer::Yes);  // Ok is not offered: the first button is the default
    // With no buttons or default named, the request is for a box with Ok alone.
    EXPECT_EQ(controls::showMessageBox({QStringLiteral("Tamam"), QStringLiteral("Zelvora"), Icon::Information}), Answer::Ok);

    ASSERT_EQ(boxes.asked().size(), 4);
    const auto& first = boxes.asked()[0];
    EXPECT_EQ(first.text, QStringLiteral("Silinsin mi?"));
    EXPECT_EQ(first.title, QStringLiteral("Zelvora"));
    EXPECT_EQ(first.icon, Icon::Question);
    EXPECT_EQ(first.buttons, Buttons::YesNo);
    EXPECT_EQ(first.defaultAnswer, Answer::No);
    EXPECT_FALSE(first.centred);
    EXPECT_EQ(boxes.asked()[2].title, QStringLiteral("Hata oluştu!"));
    EXPECT_EQ(boxes.unusedAnswers(), 0);
}

// A box beyond the script that the test never reads back fails the test when the script goes
// away; read back, it is one the test checks. Under no script of the test's own, a box fails the
// test at once.
TEST(MessageBoxes, ABoxThatNoTestScriptedFailsTheTest)
{
    // texts() reads back the first box only; the second is shown after it and is still unread when
    // the script ends with the lambda. That end has to fall inside EXPECT_NONFATAL_FAILURE below,
    // hence the lambda.
    const auto unread = [] {
        ScriptedMessageBoxes boxes;
        boxes.answer(Answer::Yes);
        controls::showMessageBox({QStringLiteral("Silinsin mi?"), QStringLiteral("Zelvora"), Icon::Question, Buttons::YesNo});
        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Silinsin mi?")});
        controls::showMessageBox({QStringLiteral("Kayıt silindi."), QStringLiteral("Zelvora")});
    };
    // Passes only if exactly one non-fatal failure is raised and its message holds this text, so a
    // failing EXPECT inside the lambda would be noticed too.
    EXPECT_NONFATAL_FAILURE(unread(), "a message box that no test scripted: \"Kayıt silindi.\"");

    const auto read = [] {
        ScriptedMessageBoxes boxes;
        controls::showMessageBox({QStringLiteral("Kayıt silindi."), QStringLiteral("Zelvora")});
        EXPECT_EQ(boxes.asked().size(), 1);
    };
    read();

    const auto underNoScript = [] {
        // In this mode the failure comes while the box is being shown, and reading the box back
        // afterwards does not take it away. The box is still recorded and answered with its
        // default, so the code that asked can carry on.
        ScriptedMessageBoxes base(ScriptedMessageBoxes::Unread::FailAtOnce);
        EXPECT_EQ(controls::showMessageBox({QStringLiteral("Devam?"), QStringLiteral("Zelvora"), Icon::Question, Buttons::YesNo,
                                            Answer::No}),
                  Answer::No);
        EXPECT_EQ(base.asked().size(), 1);
    };
    EXPECT_NONFATAL_FAILURE(underNoScript(), "a message box that no test scripted: \"Devam?\"");
}

// Sorted, because the order of buttons() is not part of the check. The sort goes by character
// code, which puts İ after the plain letters: Tamam comes before İptal in the expected lists.
QStringList buttonTexts(const QMessageBox& box)
{
    QStringList texts;
    for (const QAbstractButton* button : box.buttons()) texts.append(button->text());
    texts.sort();
    return texts;
}

TEST(RealMessageBox, HasTurkishButtonsTheDefaultButtonAndTheTextAsGiven)
{
    // The second YesNo case asks for Ok as default, which that box does not have; the first
    // button, Evet, takes its place.
    const struct { Buttons buttons; Answer byDefault; QStringList texts; QString defaultText; } cases[] = {
        {Buttons::Ok, Answer::Ok, {QStringLiteral("Tamam")}, QStringLiteral("Tamam")},
        {Buttons::OkCancel, Answer::Cancel, {QStringLiteral("Tamam"), QStringLiteral("İptal")}, QStringLiteral("İptal")},
        {Buttons::YesNo, Answer::No, {QStringLiteral("Evet"), QStringLiteral("Hayır")}, QStringLiteral("Hayır")},
        {Buttons::YesNo, Answer::Ok, {QStringLiteral("Evet"), QStringLiteral("Hayır")}, QStringLiteral("Evet")},
        {Buttons::YesNoCancel, Answer::Yes, {QStringLiteral("Evet"), QStringLiteral("Hayır"), QStringLiteral("İptal")},
         QStringLiteral("Evet")},
    };
    for (const auto& c : cases) {
        const auto box = controls::createMessageBox(
            {QStringLiteral("Satır 1\r\n\r\nSatır <b>2</b>"), QStringLiteral("Zelvora"), Icon::Critical, c.buttons, c.byDefault});
        EXPECT_EQ(buttonTexts(*box), c.texts);
        ASSERT_NE(box->defaultButton(), nullptr);
        EXPECT_EQ(box->defaultButton()->text(), c.defaultText);
        // CR LF line ends become plain LF, the empty line stays, and the tags stay as characters
        // because the format is plain text and not guessed by Qt.
        EXPECT_EQ(box->text(), QStringLiteral("Satır 1\n\nSatır <b>2</b>"));
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Zelvora"));
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
    }
}

TEST(RealMessageBox, IsPlacedOverTheWindowItWasCentredOver)
{
    controls::MessageBoxRequest request{QStringLiteral("Kayıt bulunamadı."), QStringLiteral("Zelvora"), Icon::Exclamation};
    request.centreOver = QRect(0, 0, 801, 601);
    const auto box = controls::createMessageBox(request);
    box->show();
    // Measured after show(), because the size with the window frame is settled only then, and the
    // place depends on it.
    const QSize size = box->frameGeometry().size();
    EXPECT_EQ(box->frameGeometry().topLeft(), controls::centredTopLeft(*request.centreOver, size));
    box->hide();

    // An owner with negative edges gives no place to centre on, so showing must leave the box
    // where move() put it.
    request.centreOver = QRect(-8, -8, 1936, 1056);
    const auto unmoved = controls::createMessageBox(request);
    unmoved->move(33, 44);
    unmoved->show();
    EXPECT_EQ(unmoved->frameGeometry().topLeft(), QPoint(33, 44));
    unmoved->hide();
}

TEST(RealMessageBox, AnswersWithTheButtonPressedAndAYesNoQuestionCannotBeEscaped)
{
    const auto box = controls::createMessageBox({QStringLiteral("Devam?"), QStringLiteral("Zelvora"), Icon::Question, Buttons::YesNo});
    box->show();
    // Closing would give no answer to a Yes/No question, so close() is refused and the box stays
    // up until a button is pressed.
    EXPECT_FALSE(box->close());
    EXPECT_TRUE(box->isVisible());
    box->button(QMessageBox::No)->click();
    EXPECT_EQ(controls::answerOf(*box, Buttons::YesNo), Answer::No);

    const auto okCancel = controls::createMessageBox({QStringLiteral("Sil?"), QStringLiteral("Zelvora"), Icon::Question, Buttons::OkCancel});
    okCancel->show();
    // With a Cancel button closing is allowed and counts as Cancel.
    okCancel->close();
    EXPECT_EQ(controls::answerOf(*okCancel, Buttons::OkCancel), Answer::Cancel);
}

}  // namespace
