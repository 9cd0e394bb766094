#pragma once
// The moments a box is entered and left, as the user or the code moves the focus between the
// controls of a window. A window that only loses its activation (another window, a message box or
// a popup comes up) neither leaves nor re-enters its box, so a leaving rule runs once per real
// move of the focus; and only one box of a window counts as entered at a time.
#include <QObject>

class QWidget;

namespace controls {

class FocusWatch : public QObject {
    Q_OBJECT
public:
    // The watch of this box, made at the first call. Handlers connected to its signals run in the
    // order in which they were connected, so rules attached first run first.
    static FocusWatch* of(QWidget* box);

    bool isInside() const { return inside_; }

signals:
    void entered();
    void left();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FocusWatch(QWidget* box);
    void enter();
    void leave();

    QWidget* box_;
    bool inside_ = false;
};

}  // namespace controls
