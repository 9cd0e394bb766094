#pragma once
// The keyboard conduct of a window, the same in every window:
// - Esc presses the window's cancel button, or does nothing when it has none; it never just closes
//   the window.
// - Enter presses the push button that has the focus; anywhere else it presses the window's default
//   button when the window names one, and otherwise nothing, so Enter in a box is left to the box's
//   own rules. (A box whose rules take Enter never lets it reach the window.)
// - A button's accelerator (Alt and the underlined letter) first moves the focus to the button, as
//   a mouse click does, so the leaving rules of the box that had the focus run before the button
//   acts.
#include <QAbstractButton>
#include <QObject>
#include <QPointer>

namespace controls {

class WindowKeys : public QObject {
    Q_OBJECT
public:
    // The conduct of this window, set up at the first call. Buttons added to the window later are
    // taken in when it is shown, or at once by adoptButtons().
    static WindowKeys* of(QWidget* window);

    void setCancelButton(QAbstractButton* button);
    QAbstractButton* cancelButton() const { return cancelButton_; }
    void setDefaultButton(QAbstractButton* button);
    void adoptButtons();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WindowKeys(QWidget* window);
    bool windowKey(QEvent* event);
    bool buttonShortcut(QAbstractButton* button, QEvent* event);

    QWidget* window_;
    QPointer<QAbstractButton> cancelButton_;
    QPointer<QAbstractButton> defaultButton_;
};

}  // namespace controls
