#include "platform/controls/ListView.h"

#include "platform/controls/ColumnLayout.h"
#include "platform/controls/SortHeader.h"
#include "platform/controls/Twips.h"

#include <QScopedValueRollback>
#include <algorithm>

namespace controls {

ListView::ListView(QWidget* parent) : QTreeWidget(parent), header_(new SortHeader(this))
{
    setHeader(header_);
    setColumnCount(0);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    header_->setSectionsMovable(true);
    header_->setSectionsClickable(true);
    header_->setSortIndicatorShown(false);
    header_->setStretchLastSection(false);
    header_->setMinimumSectionSize(0);

    connect(header_, &QHeaderView::sectionClicked, this, [this](int logical) { emit columnClicked(logical + 1); });
    connect(header_, &QHeaderView::sectionResized, this, [this](int logical, int, int pixels) {
        if (!applyingWidth_ && logical < static_cast<int>(widthsTwips_.size()))
            widthsTwips_[static_cast<size_t>(logical)] = pixelsToTwips(pixels);
    });
    connect(this, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { emit rowDoubleClicked(indexOfTopLevelItem(item)); });
}

int ListView::addColumn(const QString& caption, int widthTwips, Qt::Alignment alignment)
{
    const int column = columnCount() + 1;
    setColumnCount(column);
    headerItem()->setText(section(column), caption);
    headerItem()->setTextAlignment(section(column), (alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    widthsTwips_.push_back(widthTwips);
    applyWidth(column);
    return column;
}

QString ListView::columnCaption(int column) const
{
    return headerItem()->text(section(column));
}

Qt::Alignment ListView::columnAlignment(int column) const
{
    return Qt::Alignment(headerItem()->textAlignment(section(column))) & Qt::AlignHorizontal_Mask;
}

int ListView::columnWidthTwips(int column) const
{
    return widthsTwips_.at(static_cast<size_t>(section(column)));
}

void ListView::setColumnWidthTwips(int column, int twips)
{
    widthsTwips_.at(static_cast<size_t>(section(column))) = twips;
    applyWidth(column);
}

void ListView::applyWidth(int column)
{
    QScopedValueRollback<bool> applying(applyingWidth_, true);
    header_->resizeSection(section(column), twipsToPixels(columnWidthTwips(column)));
}

int ListView::columnPosition(int column) const
{
    return header_->visualIndex(section(column)) + 1;
}

void ListView::setColumnPosition(int column, int position)
{
    header_->moveSection(header_->visualIndex(section(column)), position - 1);
}

std::vector<int> ListView::columnPositions() const
{
    std::vector<int> positions;
    for (int column = 1; column <= columnCount(); ++column) positions.push_back(columnPosition(column));
    return positions;
}

void ListView::setColumnPositions(const std::vector<int>& positions)
{
    if (static_cast<int>(positions.size()) != columnCount() || !isColumnOrder(positions)) return;
    for (int column : columnsByPosition(positions)) setColumnPosition(column, positions[static_cast<size_t>(column - 1)]);
}

void ListView::restoreColumnPositions(const std::vector<std::optional<int>>& stored)
{
    setColumnPositions(restoredColumnPositions(columnPositions(), stored));
}

int ListView::addRow(const QStringList& cells)
{
    auto* item = new QTreeWidgetItem();
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    for (int column = 1; column <= columnCount(); ++column) {
        item->setTextAlignment(section(column), columnAlignment(column) | Qt::AlignVCenter);
        if (column <= cells.size()) item->setText(section(column), cells.at(section(column)));
    }
    addTopLevelItem(item);
    return topLevelItemCount() - 1;
}

QString ListView::cellText(int row, int column) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(section(column)) : QString();
}

void ListView::setCellText(int row, int column, const QString& text)
{
    if (QTreeWidgetItem* item = topLevelItem(row)) item->setText(section(column), text);
}

void ListView::removeRow(int row)
{
    delete takeTopLevelItem(row);
}

int ListView::currentRow() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.first());
}

void ListView::setCurrentRow(int row)
{
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item) {
        clearSelection();
        setCurrentItem(nullptr);
        return;
    }
    setCurrentItem(item);
    item->setSelected(true);
}

void ListView::sortRows(int column, SortKind kind, SortDirection direction)
{
    const int chosen = currentRow();
    QTreeWidgetItem* chosenItem = chosen >= 0 ? topLevelItem(chosen) : nullptr;
    QList<QTreeWidgetItem*> rows = invisibleRootItem()->takeChildren();
    const int index = section(column);
    std::stable_sort(rows.begin(), rows.end(), [&](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return compareCells(a->text(index), b->text(index), kind, direction) < 0;
    });
    addTopLevelItems(rows);
    if (chosenItem) setCurrentRow(indexOfTopLevelItem(chosenItem));
}

void ListView::showSortArrow(int column, SortDirection direction)
{
    header_->setArrow(column > 0 ? section(column) : -1, direction);
}

int ListView::sortArrowColumn() const
{
    return header_->arrowSection() + 1;
}

SortDirection ListView::sortArrowDirection() const
{
    return header_->arrowDirection();
}

}  // namespace controls
