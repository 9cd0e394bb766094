#pragma once
// How a list view orders its rows by one column. Text columns compare their whole texts ignoring
// case by Turkish rules. Number and date columns compare the values their shown texts stand for
// ("1.234,50", "15.01.2003"), read from at most the first 31 characters of a cell; an empty cell
// (or one that is no number or date) counts as 0 in a number column and as the earliest date in a
// date column.
#include <QString>

namespace controls {

enum class SortKind { Text, Number, Date };
enum class SortDirection { Ascending = 0, Descending = 1 };

// <0, 0 or >0 as a sorts before, alike or after b in that direction.
int compareCells(const QString& a, const QString& b, SortKind kind, SortDirection direction);

// What a number or date cell compares by: the number, or the date's day number. Cells compare as
// their values do.
double sortValue(QStringView cell, SortKind kind);

// The sort state a program keeps for its list views: the column of the last sort, counted from 0
// (the column with creation index 1 is 0), and its direction.
struct SortState {
    int column = 0;
    SortDirection direction = SortDirection::Ascending;
    bool operator==(const SortState&) const = default;
};

// A click on the head of a column (creation index counted from 1): the same column again turns the
// direction round, another column sorts ascending.
SortState afterHeaderClick(SortState state, int clickedColumn);

}  // namespace controls
