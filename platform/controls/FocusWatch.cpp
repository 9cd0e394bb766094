#include "platform/controls/FocusWatch.h"

#include <QFocusEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace controls {

namespace {

// The box of each window that was entered last and not left yet.
QHash<const QWidget*, QPointer<FocusWatch>>& enteredBoxes()
{
    static QHash<const QWidget*, QPointer<FocusWatch>> boxes;
    return boxes;
}

bool onlyActivationChanged(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

}  // namespace

FocusWatch::FocusWatch(QWidget* box) : QObject(box), box_(box)
{
    setObjectName(QStringLiteral("controls::FocusWatch"));
    box->installEventFilter(this);
}

FocusWatch* FocusWatch::of(QWidget* box)
{
    if (auto* watch = box->findChild<FocusWatch*>(QStringLiteral("controls::FocusWatch"), Qt::FindDirectChildrenOnly))
        return watch;
    return new FocusWatch(box);
}

bool FocusWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != box_) return false;
    if (event->type() == QEvent::FocusIn) {
        if (!inside_) enter();
    } else if (event->type() == QEvent::FocusOut) {
        if (inside_ && !onlyActivationChanged(static_cast<QFocusEvent*>(event)->reason())) leave();
    }
    return false;
}

void FocusWatch::enter()
{
    // The focus may have moved while the window was inactive, which tells the earlier box nothing:
    // it leaves now, before this box is entered.
    QPointer<FocusWatch>& last = enteredBoxes()[box_->window()];
    if (last && last != this && last->inside_) last->leave();
    last = this;
    inside_ = true;
    emit entered();
}

void FocusWatch::leave()
{
    inside_ = false;
    QPointer<FocusWatch>& last = enteredBoxes()[box_->window()];
    if (last == this) last = nullptr;
    emit left();
}

}  // namespace controls
