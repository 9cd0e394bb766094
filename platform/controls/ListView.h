#pragma once
// A report-style list: columns with a caption, a width in twips and an alignment, each keeping the
// index it was created with (counted from 1) wherever the user drags it; rows of cell texts that
// the user selects whole but never edits; sorting by one column and the sort arrow on its head.
//
// Columns are addressed by creation index everywhere; rows by their place in the list from 0. A
// hidden column is an ordinary column 1 twip wide. Widths are kept in whole twips: a width set in
// twips reads back unchanged, a width the user drags reads back as pixels times 15.
//
// A row holds only its cell texts; its alignment is its column's. A list of hundreds of thousands
// of rows thus stays well under a kilobyte a row, and sorts by values read once per row. Rows are
// added through addRow and addRows only.
#include "platform/controls/ListSort.h"

#include <QTreeWidget>
#include <optional>
#include <vector>

namespace controls {

class SortHeader;

class ListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);

    // Adds a column after the others and returns its creation index.
    int addColumn(const QString& caption, int widthTwips, Qt::Alignment alignment = Qt::AlignLeft);
    QString columnCaption(int column) const;
    Qt::Alignment columnAlignment(int column) const;

    int columnWidthTwips(int column) const;
    void setColumnWidthTwips(int column, int twips);

    // Display positions, counted from 1. Giving one column a position moves it there and shifts
    // the columns in between.
    int columnPosition(int column) const;
    void setColumnPosition(int column, int position);
    // Every column's position, in creation order; setting them restores exactly that order, and a
    // set that is not an order of 1 to n changes nothing.
    std::vector<int> columnPositions() const;
    void setColumnPositions(const std::vector<int>& positions);
    // Restores stored positions (none, or no number, for a column without one): see
    // restoredColumnPositions().
    void restoreColumnPositions(const std::vector<std::optional<int>>& stored);

    // Adds a row of cell texts in creation order (the first is the row's own text) and returns its
    // place.
    int addRow(const QStringList& cells);
    // Adds the rows after the others in one insertion, which the view lays out once: the way to
    // fill a long list.
    void addRows(const QList<QStringList>& rows);
    int rowCount() const { return topLevelItemCount(); }
    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString& text);
    void removeRow(int row);

    // The selected row, -1 for none.
    int currentRow() const;
    void setCurrentRow(int row);

    // Reorders the rows by one column; rows that compare alike keep their order.
    void sortRows(int column, SortKind kind, SortDirection direction);
    // Shows the arrow of a direction on one column's head and on no other; 0 takes it off.
    void showSortArrow(int column, SortDirection direction);
    int sortArrowColumn() const;
    SortDirection sortArrowDirection() const;
    SortHeader* sortHeader() const { return header_; }

signals:
    void columnClicked(int column);
    void rowDoubleClicked(int row);

private:
    int section(int column) const { return column - 1; }
    void applyWidth(int column);

    SortHeader* header_;
    std::vector<int> widthsTwips_;
    bool applyingWidth_ = false;
};

}  // namespace controls
