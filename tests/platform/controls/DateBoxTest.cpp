/*
 * Pastes three texts into a date box through its context menu and checks the date, the shown text
 * and the signals after each. The box is shared by the cases, so each starts from the date the one
 * before left.
 */
#include "platform/controls/DateBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The Paste of the box's own menu, opened with the right button: the text is read as typed keys,
// taken or refused as Ctrl+V takes or refuses it.
TEST(DateBox, TheMenusPasteReadsTheTextAsTypedKeys)
{
    QDialog window;
    auto* box = new controls::DateBox(&window);
    (new QVBoxLayout(&window))->addWidget(box);
    window.show();
    QApplication::setActiveWindow(&window);
    box->setFocus();
    QSignalSpy edited(box, &controls::DateBox::dateEdited);
    QSignalSpy refused(box, &controls::DateBox::refused);
    // Menu entries end in a tab and their shortcut, so Paste is found by its keys whatever
    // language the menu is in.
    const QString pasteKeys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);

    const struct {
        const char* pasted;
        // The date held after the paste. A refused text leaves the old one: 31 April does not
        // exist, so 5 March stays, and the third case keeps the 4 May set by the second.
        QDate date;
        const char* refusal;
    } cases[] = {
        {"31.04.2026", QDate(2026, 3, 5), "31.04.2026"},
        {"04.05.2026\n", QDate(2026, 5, 4), nullptr},
        {"2026-05-04", QDate(2026, 5, 4), "2026-05-04"},
    };
    box->setDate(QDate(2026, 3, 5));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        box->selectAll();
        bool pasted = false;
        // Has to be queued before the event is sent: the open menu runs its own event loop and
        // holds up sendEvent until it is closed, so only a timer can reach it.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions())
                if (action->text().endsWith(u'\t' + pasteKeys)) {
                    action->trigger();
                    pasted = true;
                }
            menu->close();
        });
        QLineEdit* line = box->findChild<QLineEdit*>();
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, line->rect().center(), line->mapToGlobal(line->rect().center()));
        QApplication::sendEvent(line, &menuEvent);
        EXPECT_TRUE(pasted);
        EXPECT_EQ(box->date(), c.date);
        EXPECT_EQ(box->text(), c.date.toString(QStringLiteral("dd.MM.yyyy")));
        QStringList refusals;
        for (const QList<QVariant>& signal : refused) refusals << signal.at(0).toString();
        EXPECT_EQ(refusals, c.refusal ? QStringList{QString::fromLatin1(c.refusal)} : QStringList());
        // Refusals are compared per case, so they must not carry over; edited is left to add up.
        refused.clear();
    }
    // Only the second paste changed the date by editing; the setDate call before the loop does not
    // count.
    EXPECT_EQ(edited.count(), 1);
}

}  // namespace
