#pragma once
// The modal runner of the tests. While it lives it is the runner in use; each dialog shown modally
// is shown (and made the active window, as a modal window is), let paint and run whatever it does
// when it comes up, then, when still open, handed to the next scripted action in showing order (a
// nested dialog that an action opens takes the action after; a dialog that closes itself as it
// comes up, such as a progress window, takes none). A dialog still open after its action is closed
// as by its close box. The call then returns the dialog's result, without ever waiting for input.
// A dialog still open when no action is left fails the running test: nobody drives it. So does one
// that waits for its user while the program holds its database (ProgramHold.h).
#include "platform/controls/ModalRunner.h"

#include <QPointer>
#include <QString>
#include <deque>
#include <functional>
#include <vector>

class QWidget;

class ScriptedModalRunner : public controls::ModalRunner {
public:
    using Action = std::function<void(QDialog&)>;

    struct Showing {
        QString title;            // the window caption when it was shown
        QString className;        // the dialog's class
        QPointer<QWidget> owner;  // its owner window
        int result = 0;
        bool closedItself = true;  // false when the runner had to close it
    };

    ScriptedModalRunner();
    ~ScriptedModalRunner() override;
    ScriptedModalRunner(const ScriptedModalRunner&) = delete;
    ScriptedModalRunner& operator=(const ScriptedModalRunner&) = delete;

    // The action for the next dialog shown that has none yet.
    void then(Action action);
    int pendingActions() const { return static_cast<int>(actions_.size()); }
    const std::vector<Showing>& showings() const { return showings_; }

    int run(QDialog& dialog) override;

private:
    controls::ModalRunner* previous_;
    std::deque<Action> actions_;
    std::vector<Showing> showings_;
};
