#pragma once
// Showing a window modally, with its owner, goes through one replaceable service, so that tests can
// run modal windows (also one over another) without waiting for a user.
class QDialog;
class QWidget;

namespace controls {

class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    // Runs the dialog modally (its owner already set) and returns its result when it has closed.
    virtual int run(QDialog& dialog) = 0;

    // The runner in use: the real one unless another has been installed.
    static ModalRunner& current();
    // Installs a runner (nullptr for the real one) and returns the one it replaces.
    static ModalRunner* install(ModalRunner* runner);
};

// Makes the owner the dialog's parent window (the dialog stays a window of its own, centred over
// the owner and kept above it), runs it modally and returns its result.
int showModal(QDialog& dialog, QWidget* owner);

}  // namespace controls
