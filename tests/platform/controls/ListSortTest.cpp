/*
 * Checks how two cells of a column compare as numbers, dates or text, and how a click on a column
 * head changes the sort state. sorted() turns the pairwise comparison into a whole column's order,
 * so that a case can state the order it expects. Heads are counted from 1 and the columns in
 * SortState from 0.
 */
#include "platform/controls/ListSort.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

using controls::SortDirection;
using controls::SortKind;

namespace {

// Works on its own copy of the cells. compareCells() gives a negative, zero or positive result,
// and testing for < 0 makes equal cells count as neither before the other, as std::stable_sort
// requires; they keep the order they came in.
QStringList sorted(QStringList cells, SortKind kind, SortDirection direction)
{
    std::stable_sort(cells.begin(), cells.end(), [&](const QString& a, const QString& b) {
        return controls::compareCells(a, b, kind, direction) < 0;
    });
    return cells;
}

TEST(ListSort, OrdersColumnsByWhatTheirTextsStandFor)
{
    // A point groups thousands and a comma starts the decimals, so 1.234,50 goes after 987,00
    // although its text sorts before it. In the same way 01.02.2004 is the latest date but the
    // first text.
    const struct {
        const char* what;
        SortKind kind;
        QStringList cells;
        QStringList ascending;
    } cases[] = {
        {"numbers, not their texts", SortKind::Number, {"987,00", "1.234,50", "12,00", "-5,00"},
         {"-5,00", "12,00", "987,00", "1.234,50"}},
        {"an empty number cell is 0", SortKind::Number, {"3,00", "", "-1,00"}, {"-1,00", "", "3,00"}},
        {"dates, not their texts", SortKind::Date, {"01.02.2004", "15.01.2003", "31.12.2003"},
         {"15.01.2003", "31.12.2003", "01.02.2004"}},
        {"an empty date cell is before every date", SortKind::Date, {"02.01.1900", "", "01.01.2020"},
         {"", "02.01.1900", "01.01.2020"}},
        {"text by the Turkish alphabet ignoring case", SortKind::Text, {"\u00c7AY", "cam", "Dut", "\u0131rmak", "inci"},
         {"cam", "\u00c7AY", "Dut", "\u0131rmak", "inci"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sorted(c.cells, c.kind, SortDirection::Ascending), c.ascending) << c.what;
        // Turning the list round is right only while no case holds two equal cells: a stable sort
        // would keep those in their arriving order in both directions.
        QStringList descending = c.ascending;
        std::reverse(descending.begin(), descending.end());
        EXPECT_EQ(sorted(c.cells, c.kind, SortDirection::Descending), descending) << c.what;
    }
}

TEST(ListSort, AlikeValuesCompareEqualAndOnlyThe31FirstCharactersCount)
{
    // Both read as 1234.5; the grouping point and the trailing zero make no difference.
    EXPECT_EQ(controls::compareCells("1.234,50", "1234,5", SortKind::Number, SortDirection::Ascending), 0);
    EXPECT_EQ(controls::compareCells("05.03.2026", "5.3.2026", SortKind::Date, SortDirection::Descending), 0);

    // 31 characters hold the number 1 followed by 30 zeros; what comes after is not read.
    const QString ones = QStringLiteral("1") + QString(30, u'0');
    EXPECT_EQ(controls::compareCells(ones + "9", ones + "1", SortKind::Number, SortDirection::Ascending), 0);
    // The 31st character still counts: 30 characters hold 10^29 and all 31 hold 10^30.
    EXPECT_LT(controls::compareCells(ones.left(30), ones, SortKind::Number, SortDirection::Ascending), 0);
    // Text columns are the list's own sort and compare whole texts.
    EXPECT_GT(controls::compareCells(ones + "9", ones + "1", SortKind::Text, SortDirection::Ascending), 0);
}

TEST(ListSort, AHeadClickTurnsTheDirectionOnlyOnTheColumnOfTheLastSort)
{
    using controls::SortState;
    // The state starts at column 0 ascending, so a first click on head 1 sorts descending.
    SortState state;
    state = controls::afterHeaderClick(state, 1);
    EXPECT_EQ(state, (SortState{0, SortDirection::Descending}));
    state = controls::afterHeaderClick(state, 1);
    EXPECT_EQ(state, (SortState{0, SortDirection::Ascending}));
    state = controls::afterHeaderClick(state, 4);
    EXPECT_EQ(state, (SortState{3, SortDirection::Ascending}));
    state = controls::afterHeaderClick(state, 4);
    EXPECT_EQ(state, (SortState{3, SortDirection::Descending}));
    // The last sort was descending, yet another column starts ascending: the direction is not
    // carried over.
    state = controls::afterHeaderClick(state, 2);
    EXPECT_EQ(state, (SortState{1, SortDirection::Ascending}));
}

}  // namespace
