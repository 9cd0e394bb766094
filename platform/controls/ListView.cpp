/*
 * Shows rows of text in columns on top of QTreeWidget, with columns counted from 1 outside and
 * from 0 in Qt's calls. Each row keeps its cells in a packed text and answers Qt's questions
 * through data() and setData(). Widths are kept in twips beside the header's pixels, and
 * applyingWidth_ tells the program's own resizing from the user's. Sorting works out the order
 * first, gives each row its rank and then lets Qt arrange the rows by rank. A header click only
 * sends columnClicked; the sort and the arrow are left to the caller.
 */
#include "platform/controls/ListView.h"

#include "platform/controls/ColumnLayout.h"
#include "platform/controls/SortHeader.h"
#include "platform/controls/Twips.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <numeric>
#include <vector>

namespace controls {

namespace {

// A row of the list: its cell texts and nothing else, packed in one text (the number of cells, each
// cell's length in two characters, then the cells one after the other), so that a row costs two
// allocations beside the item's own however many cells it has. Its alignment is its column's, and
// it is selectable but never editable.
class Row final : public QTreeWidgetItem {
public:
    // The cells beyond the list's columns are left out.
    Row(const QStringList& cells, int columns) : QTreeWidgetItem(UserType)
    {
        pack(cells.mid(0, columns));
        setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }

    qsizetype cellCount() const { return packed_.isEmpty() ? 0 : packed_.at(0).unicode(); }

    // The cells "ab" and "c" are packed as 2, then the lengths 2,0 and 1,0, then "abc". Cell 1
    // starts at 1 + 2 * 2 + 2 = 7, the "c". The view points into packed_, so it must not be used
    // after setData has packed the row anew.
    QStringView cell(qsizetype column) const
    {
        if (column < 0 || column >= cellCount()) return {};
        qsizetype start = 1 + 2 * cellCount();
        for (qsizetype i = 0; i < column; ++i) start += length(i);
        return QStringView(packed_).mid(start, length(column));
    }

    // The row's place in the order a sort has just worked out.
    void setRank(qsizetype rank) { rank_ = rank; }
    // Only the rank counts, not the column Qt sorts by, so setRank must have run on every row
    // before a sort. The type is tested before the cast.
    bool operator<(const QTreeWidgetItem& other) const override
    {
        return other.type() == UserType && rank_ < static_cast<const Row&>(other).rank_;
    }

    QVariant data(int column, int role) const override
    {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return column < cellCount() ? QVariant(cell(column).toString()) : QVariant();
        case Qt::TextAlignmentRole:
            // The list counts columns from 1, hence the + 1. A row that is in no ListView falls
            // through to Qt's own answer.
            if (const auto* list = qobject_cast<const ListView*>(treeWidget()))
                return static_cast<int>(list->columnAlignment(column + 1) | Qt::AlignVCenter);
            break;
        default: break;
        }
        return QTreeWidgetItem::data(column, role);
    }

    void setData(int column, int role, const QVariant& value) override
    {
        // The alignment is read from the column, so one set on a single cell is ignored.
        if (role == Qt::TextAlignmentRole || column < 0) return;
        if (role != Qt::DisplayRole && role != Qt::EditRole) {
            QTreeWidgetItem::setData(column, role, value);
            return;
        }
        QStringList cells;
        // Writing beyond the last cell fills the gap with empty ones: a row of 2 cells written at
        // column 4 gets 5 cells, with 2 and 3 empty.
        for (qsizetype i = 0; i < std::max<qsizetype>(cellCount(), column + 1); ++i) cells << cell(i).toString();
        cells[column] = value.toString();
        pack(cells);
        // The base class is not called for texts, so the view has to be told here that it must
        // repaint.
        emitDataChanged();
    }

private:
    qsizetype length(qsizetype column) const
    {
        // The low 16 bits come first, then the high ones: a length of 70000 is stored as 4464 and
        // 1, since 65536 + 4464 = 70000.
        return packed_.at(1 + 2 * column).unicode() | (qsizetype(packed_.at(2 + 2 * column).unicode()) << 16);
    }

    void pack(const QStringList& cells)
    {
        qsizetype size = 1 + 2 * cells.size();
        for (const QString& text : cells) size += text.size();
        // The text starts uninitialized, so the size worked out above must match exactly what is
        // written below: the count, two characters for each length and the cells.
        QString packed(size, Qt::Uninitialized);
        QChar* c = packed.data();
        *c++ = QChar(static_cast<char16_t>(cells.size()));
        for (const QString& text : cells) {
            *c++ = QChar(static_cast<char16_t>(text.size() & 0xFFFF));
            *c++ = QChar(static_cast<char16_t>(text.size() >> 16));
        }
        for (const QString& text : cells) c = std::copy(text.cbegin(), text.cend(), c);
        packed_ = std::move(packed);
    }

    QString packed_;
    // Holds the place from the last sort only; it is not kept up to date when rows are added or
    // removed.
    qsizetype rank_ = 0;
};

// Every row of a list view is added by addRow or addRows.
Row& rowOf(QTreeWidgetItem* item)
{
    Q_ASSERT(item->type() == QTreeWidgetItem::UserType);
    return static_cast<Row&>(*item);
}

}  // namespace

ListView::ListView(QWidget* parent) : QTreeWidget(parent), header_(new SortHeader(this))
{
    setHeader(header_);
    // QTreeWidget starts with one column; without this the first addColumn would make column 2.
    setColumnCount(0);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Qt must not sort by itself, since rows compare by ranks that are set in sortRows alone.
    setSortingEnabled(false);
    header_->setSectionsMovable(true);
    header_->setSectionsClickable(true);
    header_->setSortIndicatorShown(false);
    // A stretched last section would change its width with the window, and the handler below would
    // record that as the user's choice.
    header_->setStretchLastSection(false);
    header_->setMinimumSectionSize(0);

    connect(header_, &QHeaderView::sectionClicked, this, [this](int logical) { emit columnClicked(logical + 1); });
    // Takes over the width the user drags. Widths set by applyWidth are skipped, as turning the
    // rounded pixels back would alter the stored twips. The size test covers addColumn, where the
    // section exists before its width is stored.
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
    // Only the horizontal part of the alignment is taken; captions are always centred vertically.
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
    // at() throws for a column outside the list instead of reading past the end.
    return widthsTwips_.at(static_cast<size_t>(section(column)));
}

void ListView::setColumnWidthTwips(int column, int twips)
{
    // Stored first, because applyWidth reads the width from here.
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
    // The columns between the old and the new place shift by one, so their positions change too.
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
    // Positions of the wrong number, or ones that isColumnOrder turns down, change nothing.
    if (static_cast<int>(positions.size()) != columnCount() || !isColumnOrder(positions)) return;
    // Each move shifts other columns, so the order of the moves matters; columnsByPosition decides
    // it. positions is indexed by column, not by place.
    for (int column : columnsByPosition(positions)) setColumnPosition(column, positions[static_cast<size_t>(column - 1)]);
}

void ListView::restoreColumnPositions(const std::vector<std::optional<int>>& stored)
{
    // The current positions go in as well, since a stored entry may be missing.
    setColumnPositions(restoredColumnPositions(columnPositions(), stored));
}

int ListView::addRow(const QStringList& cells)
{
    // The tree owns the row from here on. Cells beyond the present columns are cut off, so the
    // columns must be added before the rows.
    addTopLevelItem(new Row(cells, columnCount()));
    return topLevelItemCount() - 1;
}

void ListView::addRows(const QList<QStringList>& rows)
{
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const QStringList& cells : rows) items.append(new Row(cells, columnCount()));
    // Handing all rows over at once makes the view take them in as one insertion.
    addTopLevelItems(items);
}

QString ListView::cellText(int row, int column) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(section(column)) : QString();
}

void ListView::setCellText(int row, int column, const QString& text)
{
    // Ends in Row::setData, which packs the row again. The row keeps its place even if the new
    // text would sort elsewhere.
    if (QTreeWidgetItem* item = topLevelItem(row)) item->setText(section(column), text);
}

void ListView::removeRow(int row)
{
    // A taken row belongs to the caller and is deleted here; for a row outside the list Qt gives
    // null, and deleting that does nothing.
    delete takeTopLevelItem(row);
}

int ListView::currentRow() const
{
    // Reads the selection, not Qt's current item, which can be set with no row selected.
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
    // currentRow() goes by the selection, so the row has to be selected as well as current.
    item->setSelected(true);
}

void ListView::sortRows(int column, SortKind kind, SortDirection direction)
{
    // Each cell is read, and for numbers and dates its value worked out, once, not at every
    // comparison; the rows then take their places in one step of the view, the chosen row staying
    // chosen.
    const int count = topLevelItemCount();
    // order[place] is the row that will stand at that place; the rows themselves do not move until
    // the end.
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    if (kind == SortKind::Text) {
        std::vector<QString> texts;
        texts.reserve(order.size());
        for (int row = 0; row < count; ++row) texts.push_back(rowOf(topLevelItem(row)).cell(section(column)).toString());
        // A stable sort keeps alike rows in their present order, so sorting by one column and then
        // by another leaves the first order within equal cells.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return compareCells(texts[static_cast<size_t>(a)], texts[static_cast<size_t>(b)], kind, direction) < 0;
        });
    } else {
        std::vector<double> values;
        values.reserve(order.size());
        for (int row = 0; row < count; ++row) values.push_back(sortValue(rowOf(topLevelItem(row)).cell(section(column)), kind));
        const bool ascending = direction == SortDirection::Ascending;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const double x = values[static_cast<size_t>(a)], y = values[static_cast<size_t>(b)];
            // Descending swaps the operands instead of reversing the result, so alike rows keep
            // their order in this direction too.
            return ascending ? x < y : y < x;
        });
    }
    // The values 30, 10, 20 sorted ascending give the order 1, 2, 0, so row 1 gets rank 0, row 2
    // rank 1 and row 0 rank 2. The ranks must all be set before any row moves, as topLevelItem
    // still counts by the old places.
    for (int place = 0; place < count; ++place) rowOf(topLevelItem(order[static_cast<size_t>(place)])).setRank(place);
    // Ascending whatever the direction asked for: the ranks already contain it, and a descending
    // sort would turn the rows round again.
    invisibleRootItem()->sortChildren(section(column), Qt::AscendingOrder);
}

void ListView::showSortArrow(int column, SortDirection direction)
{
    // A column of 0 or less means no arrow and is passed on as section -1.
    header_->setArrow(column > 0 ? section(column) : -1, direction);
}

int ListView::sortArrowColumn() const
{
    // Section -1 becomes 0 here, the column number that stands for no arrow.
    return header_->arrowSection() + 1;
}

SortDirection ListView::sortArrowDirection() const
{
    return header_->arrowDirection();
}

}  // namespace controls
