#include "platform/controls/ListSort.h"

#include "platform/system/Regional.h"
#include "platform/system/TurkishText.h"

#include <QDate>

namespace controls {

namespace {

constexpr int kComparedCharacters = 31;

double numberValue(const QString& cell)
{
    return regional::parseNumber(cell.left(kComparedCharacters)).value_or(0.0);
}

QDate dateValue(const QString& cell)
{
    static const QDate earliest(1899, 12, 30);
    return regional::parseDate(cell.left(kComparedCharacters)).value_or(earliest);
}

template <class Value>
int compareValues(const Value& a, const Value& b)
{
    if (a < b) return -1;
    return b < a ? 1 : 0;
}

int compareAscending(const QString& a, const QString& b, SortKind kind)
{
    switch (kind) {
    case SortKind::Number: return compareValues(numberValue(a), numberValue(b));
    case SortKind::Date: return compareValues(dateValue(a), dateValue(b));
    case SortKind::Text: break;
    }
    return turkish::compare(a, b);
}

}  // namespace

int compareCells(const QString& a, const QString& b, SortKind kind, SortDirection direction)
{
    const int ascending = compareAscending(a, b, kind);
    return direction == SortDirection::Ascending ? ascending : -ascending;
}

SortState afterHeaderClick(SortState state, int clickedColumn)
{
    const int column = clickedColumn - 1;
    SortDirection direction = SortDirection::Ascending;
    if (column == state.column && state.direction == SortDirection::Ascending) direction = SortDirection::Descending;
    return {column, direction};
}

}  // namespace controls
