/*
 * Checks that showModal() runs a window through the installed ModalRunner and returns how it
 * ended. The scripted runner takes one queued action for each window that does not close itself,
 * and records the showings in the order they open. The main test nests them: the first action
 * clicks a button that opens two more windows before the outer one is accepted. The last test
 * swaps in the real runner for its own duration.
 */
#include "platform/controls/ModalRunner.h"
#include "tests/support/ScriptedModalRunner.h"
#include "tests/support/WidgetDriving.h"

#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// A window that runs its job as it comes up and closes itself, as the progress window does.
class SelfClosing : public QDialog {
public:
    using QDialog::QDialog;
    bool ran = false;

protected:
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        // The zero timer puts the job off to the event loop, so the window has finished showing
        // before accept() hides it again.
        QTimer::singleShot(0, this, [this] {
            ran = true;
            accept();
        });
    }
};

// A window with a box and a button that opens a child window and then the self-closing one.
struct ListWindow : QDialog {
    // The member initialisers below have run by now, so box and open already exist when the layout
    // takes them.
    ListWindow()
    {
        setWindowTitle("Stok Listesi");
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(box);
        layout->addWidget(open);
        child.setWindowTitle("Yaz\u0131c\u0131 Se\u00e7imi");
        new QLineEdit(&child);
        progress.setWindowTitle("Liste Olu\u015fturuluyor...");
        connect(open, &QPushButton::clicked, this, [this] {
            childResult = controls::showModal(child, this);
            childText = child.findChild<QLineEdit*>()->text();
            progressResult = controls::showModal(progress, this);
        });
    }
    QLineEdit* box = new QLineEdit(this);
    QPushButton* open = new QPushButton("&A\u00e7", this);
    // child and progress are members although showing them makes this window their parent. Members
    // are destroyed before the QDialog base, and so leave the parent before it would delete its
    // children.
    QDialog child;
    SelfClosing progress;
    // -1 is neither Accepted nor Rejected, so a window that was never run shows up in the result.
    int childResult = -1;
    int progressResult = -1;
    QString childText;
};

TEST(ScriptedModalRunner, RunsNestedModalWindowsWithTheirOwnersWithoutWaiting)
{
    QMainWindow main;
    main.setWindowTitle("Zelvora");
    sürme::etkinGöster(main);
    // Declared after main and so destroyed before it: showModal() makes main its parent, and a
    // parent deletes the children it still has.
    ListWindow list;
    ScriptedModalRunner runner;
    runner.then([](QDialog& shown) {
        EXPECT_TRUE(shown.isVisible());
        EXPECT_TRUE(shown.isActiveWindow());
        // click() returns only after both inner windows have closed. The second action below
        // drives child meanwhile, and progress needs none, so two actions serve three windows.
        shown.findChild<QPushButton*>()->click();
        shown.accept();
    });
    runner.then([](QDialog& shown) {
        shown.findChild<QLineEdit*>()->setText("PDF");
        shown.accept();
    });

    EXPECT_EQ(controls::showModal(list, &main), QDialog::Accepted);
    EXPECT_EQ(list.childResult, QDialog::Accepted);
    EXPECT_EQ(list.childText, "PDF");
    EXPECT_TRUE(list.progress.ran);
    EXPECT_EQ(list.progressResult, QDialog::Accepted);
    EXPECT_EQ(runner.pendingActions(), 0);

    const auto& shown = runner.showings();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].title, "Stok Listesi");
    EXPECT_EQ(shown[0].owner, &main);
    EXPECT_EQ(shown[1].title, "Yaz\u0131c\u0131 Se\u00e7imi");
    EXPECT_EQ(shown[1].owner, &list);
    EXPECT_EQ(shown[2].title, "Liste Olu\u015fturuluyor...");
    EXPECT_EQ(shown[2].owner, &list);
    EXPECT_TRUE(shown[2].closedItself);
    for (const auto& showing : shown) EXPECT_EQ(showing.result, QDialog::Accepted);
    // A widget given a parent normally becomes a part of it; the list has to stay a window of its
    // own.
    EXPECT_TRUE(list.isWindow());
    EXPECT_EQ(list.parentWidget(), &main);
    EXPECT_FALSE(list.isVisible());
    EXPECT_TRUE(main.isActiveWindow());
}

TEST(ScriptedModalRunner, ClosesAWindowItsActionLeftOpenAsByTheCloseBox)
{
    ScriptedModalRunner runner;
    // The action leaves the window open, so the runner closes it: the result is Rejected, and
    // closedItself stays false.
    runner.then([](QDialog&) {});
    QDialog window;
    EXPECT_EQ(controls::showModal(window, nullptr), QDialog::Rejected);
    ASSERT_EQ(runner.showings().size(), 1u);
    EXPECT_FALSE(runner.showings()[0].closedItself);
    EXPECT_FALSE(window.isVisible());
}

TEST(ScriptedModalRunner, AWindowThatNoActionDrivesFailsTheTest)
{
    ScriptedModalRunner runner;
    QDialog window;
    window.setWindowTitle("Sorulmayan");
    // Without an action the runner reports a failure naming the window's class and title and
    // closes it, where waiting would hang the test run.
    EXPECT_NONFATAL_FAILURE(controls::showModal(window, nullptr), "a modal window that no test drives: QDialog \"Sorulmayan\"");
    EXPECT_FALSE(window.isVisible());
}

TEST(ModalRunner, TheRealRunnerReturnsWhenTheWindowCloses)
{
    // The tests' main runs every test over a scripted runner; this one puts the real one back.
    controls::ModalRunner* scripted = controls::ModalRunner::install(nullptr);
    QDialog owner;
    SelfClosing window;
    // Nothing but the window's own timer ends this real wait, so the test needs a window that
    // closes itself.
    EXPECT_EQ(controls::showModal(window, &owner), QDialog::Accepted);
    EXPECT_TRUE(window.ran);
    EXPECT_EQ(window.parentWidget(), &owner);
    EXPECT_TRUE(window.isWindow());
    // The checks above are all EXPECT and do not return early, so this line is reached and later
    // tests get the scripted runner back.
    controls::ModalRunner::install(scripted);
}

}  // namespace
