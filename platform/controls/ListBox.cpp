/*
 * Keeps one choice in a Qt list widget, held as the selection, and reports it by clicked().
 * Selection changes made by the list's own methods happen while quiet_ is set, so that Qt's signal
 * for them is swallowed; setListIndex then sends clicked() itself, exactly once. A choice by mouse
 * or key runs with quiet_ unset and is reported through the selection signal.
 */
#include "platform/controls/ListBox.h"

#include "platform/controls/ItemOrder.h"
#include "platform/system/TurkishText.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

namespace controls {

namespace {
constexpr int kDataRole = Qt::UserRole;
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The selection, not Qt's current item (which focusing an unchosen list sets), is the choice.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!quiet_) emit clicked();
    });
}

void ListBox::setSorted(bool sorted)
{
    // Items already present would not be put in order, and sortedPosition relies on an ordered
    // list.
    Q_ASSERT(count() == 0);
    sorted_ = sorted;
}

int ListBox::addItem(const QString& text)
{
    return addItem(text, sorted_ ? sortedPosition(count(), [this](int i) { return item(i)->text(); }, text) : count());
}

int ListBox::addItem(const QString& text, int index)
{
    QScopedValueRollback<bool> quiet(quiet_, true);
    if (index < 0 || index > count()) index = count();
    insertItem(index, text);
    newIndex_ = index;
    return index;
}

QString ListBox::text(int index) const
{
    const QListWidgetItem* each = item(index);
    return each ? each->text() : QString();
}

int ListBox::itemData(int index) const
{
    const QListWidgetItem* each = item(index);
    return each ? each->data(kDataRole).toInt() : 0;
}

void ListBox::setItemData(int index, int data)
{
    if (QListWidgetItem* each = item(index)) each->setData(kDataRole, data);
}

void ListBox::removeItem(int index)
{
    if (index < 0 || index >= count()) return;
    QScopedValueRollback<bool> quiet(quiet_, true);
    // Read before the item is taken, as Qt may move the selection while removing it.
    const bool wasChosen = index == listIndex();
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete takeItem(index);
    // Qt would move the choice to a neighbour; a removed choice leaves nothing chosen.
    if (wasChosen) choose(-1);
    newIndex_ = -1;
}

void ListBox::clear()
{
    QScopedValueRollback<bool> quiet(quiet_, true);
    QListWidget::clear();
    newIndex_ = -1;
}

int ListBox::listIndex() const
{
    const QList<QListWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? -1 : row(chosen.first());
}

void ListBox::setListIndex(int index)
{
    {
        // The inner block ends the quiet time before clicked() is sent, so a choice made by a
        // handler is still reported. Choosing the same index again sends clicked() too, though the
        // selection does not change.
        QScopedValueRollback<bool> quiet(quiet_, true);
        choose(index >= 0 && index < count() ? index : -1);
    }
    emit clicked();
}

void ListBox::choose(int index)
{
    if (index < 0) {
        // Both are needed: the selection is the choice, while the current item is where the next
        // arrow key would start from.
        clearSelection();
        setCurrentItem(nullptr);
        return;
    }
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    const bool toFirst = event->key() == Qt::Key_Down || event->key() == Qt::Key_Home;
    // The keypad flag is ignored, so the arrows of the numeric keypad work alike.
    if (toFirst && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && listIndex() < 0 && count() > 0) {
        // quiet_ is not set here, so the selection change sends clicked() as for any choice by the
        // user.
        choose(0);
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

int ListBox::findPrefix(const QString& text) const
{
    if (text.isEmpty()) return -1;
    for (int i = 0; i < count(); ++i)
        if (turkish::startsWithIgnoringCase(item(i)->text(), text)) return i;
    return -1;
}

}  // namespace controls
