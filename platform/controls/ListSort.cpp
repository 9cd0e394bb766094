/*
 * Compares two cells by the kind of their column and works out the sort state after a click on a
 * header. Numbers and dates are both turned into a double by sortValue, so one numeric comparison
 * serves them; text goes to the Turkish comparison whole.
 */
#include "platform/controls/ListSort.h"

#include "platform/system/Regional.h"
#include "platform/system/TurkishText.h"

#include <QDate>

namespace controls {

namespace {

constexpr int kComparedCharacters = 31;

double numberValue(QStringView cell)
{
    return regional::parseNumber(cell.left(kComparedCharacters)).value_or(0.0);
}

QDate dateValue(QStringView cell)
{
    // A cell that cannot be read as a date gets this day, so it sorts together with the empty
    // ones.
    static const QDate earliest(1899, 12, 30);
    return regional::parseDate(cell.left(kComparedCharacters)).value_or(earliest);
}

int compareValues(double a, double b)
{
    if (a < b) return -1;
    return b < a ? 1 : 0;
}

int compareAscending(const QString& a, const QString& b, SortKind kind)
{
    if (kind == SortKind::Text) return turkish::compare(a, b);
    return compareValues(sortValue(a, kind), sortValue(b, kind));
}

}  // namespace

double sortValue(QStringView cell, SortKind kind)
{
    // Julian day numbers grow by one a day, so they order as the dates do.
    if (kind == SortKind::Date) return static_cast<double>(dateValue(cell).toJulianDay());
    return numberValue(cell);
}

int compareCells(const QString& a, const QString& b, SortKind kind, SortDirection direction)
{
    const int ascending = compareAscending(a, b, kind);
    // Turning the sign round leaves 0 as it is, so alike cells are alike in both directions.
    return direction == SortDirection::Ascending ? ascending : -ascending;
}

SortState afterHeaderClick(SortState state, int clickedColumn)
{
    // The clicked column counts from 1 and the state from 0. From {0, Ascending}, a click on
    // column 1 gives {0, Descending}, and one more gives {0, Ascending} again.
    const int column = clickedColumn - 1;
    SortDirection direction = SortDirection::Ascending;
    if (column == state.column && state.direction == SortDirection::Ascending) direction = SortDirection::Descending;
    return {column, direction};
}

}  // namespace controls
