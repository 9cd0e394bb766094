/*
 * Runs dialogs through a replaceable runner, which is QDialog::exec() unless another is installed;
 * showModal() sets owner and modality before handing the dialog over.
 */
#include "platform/controls/ModalRunner.h"

#include <QDialog>

namespace controls {

namespace {

class ExecRunner : public ModalRunner {
public:
    int run(QDialog& dialog) override { return dialog.exec(); }
};

ExecRunner& execRunner()
{
    static ExecRunner runner;
    return runner;
}

// Returned by reference so that install() can assign to it; null stands for the exec() runner.
ModalRunner*& installed()
{
    static ModalRunner* runner = nullptr;
    return runner;
}

}  // namespace

ModalRunner& ModalRunner::current()
{
    return installed() ? *installed() : execRunner();
}

ModalRunner* ModalRunner::install(ModalRunner* runner)
{
    ModalRunner* previous = installed();
    installed() = runner;
    return previous;
}

int showModal(QDialog& dialog, QWidget* owner)
{
    // The flags are passed along because setParent() without them would turn the dialog into a
    // child embedded in its owner.
    if (dialog.parentWidget() != owner) dialog.setParent(owner, dialog.windowFlags() | Qt::Dialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    return ModalRunner::current().run(dialog);
}

}  // namespace controls
