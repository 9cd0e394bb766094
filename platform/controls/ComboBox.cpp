/*
 * Routes both ways of choosing an item into one clicked() signal: a user's pick arrives through
 * Qt's activated, and setListIndex() emits it directly. addItem() chooses each position and
 * remembers it in newIndex_, which a removal or clear resets to -1. Sorting has to be settled
 * while the list is empty.
 */
#include "platform/controls/ComboBox.h"

#include "platform/controls/EntryRules.h"
#include "platform/controls/ItemOrder.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace controls {

namespace {
constexpr int kDataRole = Qt::UserRole;
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    setInsertPolicy(QComboBox::NoInsert);
    wheelOnlyWithFocus(this);
    connect(this, &QComboBox::activated, this, [this] { emit clicked(); });
}

void ComboBox::setEditable(bool editable)
{
    QComboBox::setEditable(editable);
    setInsertPolicy(QComboBox::NoInsert);
    // Becoming editable gives the box a new line edit with Qt's default completer, so this follows
    // the base call.
    if (editable) setCompleter(nullptr);
}

void ComboBox::setSorted(bool sorted)
{
    Q_ASSERT(count() == 0);
    sorted_ = sorted;
}

int ComboBox::addItem(const QString& text)
{
    const int index = sorted_ ? sortedPosition(count(), [this](int i) { return itemText(i); }, text) : count();
    insertItem(index, text);
    newIndex_ = index;
    return index;
}

int ComboBox::itemData(int index) const
{
    return QComboBox::itemData(index, kDataRole).toInt();
}

void ComboBox::setItemData(int index, int data)
{
    if (index >= 0 && index < count()) QComboBox::setItemData(index, data, kDataRole);
}

void ComboBox::removeItem(int index)
{
    // Read before the removal, because Qt moves the current index to a neighbouring item.
    const bool wasChosen = index == currentIndex();
    QComboBox::removeItem(index);
    if (wasChosen) setCurrentIndex(-1);
    newIndex_ = -1;
}

void ComboBox::clear()
{
    QComboBox::clear();
    newIndex_ = -1;
}

void ComboBox::setListIndex(int index)
{
    // With three items, 3 becomes -1; clicked() follows even when the index is unchanged.
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
    emit clicked();
}

void ComboBox::keyPressEvent(QKeyEvent* event)
{
    // Enter is the window's (or the box's own rules'), never a way to add or pick an item.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !view()->isVisible()) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

}  // namespace controls
