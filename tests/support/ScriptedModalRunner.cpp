/*
 * run() shows a dialog, lets its events run, hands it to the front action and closes it if it is
 * still open, then gives the focus back to the window active before. Events and actions may delete
 * either window, so both are held by QPointer and checked again after each step that runs foreign
 * code. What happened goes into showings_, which nested calls of run() share.
 */
#include "tests/support/ScriptedModalRunner.h"

#include "tests/support/ProgramHold.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

// The events run meanwhile may delete the window (a main window closed by the script goes at its
// deferred deletion): a window gone is made active no more.
void makeActive(QWidget* window)
{
    const QPointer<QWidget> guarded(window);
    window->activateWindow();
    QCoreApplication::processEvents();
    if (guarded && QApplication::activeWindow() != guarded) QApplication::setActiveWindow(guarded);
}

}  // namespace

ScriptedModalRunner::ScriptedModalRunner() : previous_(controls::ModalRunner::install(this)) {}

ScriptedModalRunner::~ScriptedModalRunner()
{
    controls::ModalRunner::install(previous_);
}

void ScriptedModalRunner::then(Action action)
{
    actions_.push_back(std::move(action));
}

int ScriptedModalRunner::run(QDialog& dialog)
{
    // Kept as an index: a nested run() appends to showings_ and may move its elements, which would
    // break a reference.
    const size_t record = showings_.size();
    showings_.push_back({dialog.windowTitle(), QString::fromLatin1(dialog.metaObject()->className()), dialog.parentWidget()});
    QPointer<QWidget> previousActive = QApplication::activeWindow();
    QPointer<QDialog> guarded(&dialog);

    dialog.setResult(0);
    dialog.show();
    makeActive(&dialog);
    if (guarded && guarded->isVisible()) {
        expectNothingHeldWhile(QStringLiteral("the window %1 \"%2\"").arg(QString::fromLatin1(dialog.metaObject()->className()), dialog.windowTitle()));
        if (actions_.empty()) {
            ADD_FAILURE() << "a modal window that no test drives: " << dialog.metaObject()->className() << " \""
                          << dialog.windowTitle().toStdString() << '"';
        } else {
            // Taken off the queue before it runs, so that a dialog opened inside it gets the
            // action after.
            Action action = std::move(actions_.front());
            actions_.pop_front();
            action(dialog);
        }
    }
    if (guarded && guarded->isVisible()) {
        showings_[record].closedItself = false;
        guarded->close();
        // A dialog can refuse close() in its close event; done() hides it regardless.
        if (guarded && guarded->isVisible()) guarded->done(QDialog::Rejected);
    }
    // A dialog deleted meanwhile has no result left to read and counts as rejected.
    const int result = guarded ? guarded->result() : QDialog::Rejected;
    showings_[record].result = result;
    if (previousActive) makeActive(previousActive);
    return result;
}
