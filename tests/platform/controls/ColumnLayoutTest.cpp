/*
 * Checks how a list's column order and widths are validated, applied and read back. An order is a
 * vector holding one position per column, both counted from 1, and the functions that check and
 * invert it are tested without a widget. The ListView tests then put such orders on a header and
 * hold that an unusable set changes nothing. Widths are given in twips while the header works in
 * pixels.
 */
#include "platform/controls/ColumnLayout.h"
#include "platform/controls/ListView.h"

#include <QHeaderView>
#include <gtest/gtest.h>

using Stored = std::vector<std::optional<int>>;

namespace {

// Five columns: positions are given per column in creation order.
struct FiveColumns : ::testing::Test {
    FiveColumns()
    {
        for (const char* caption : {"Bir", "\u0130ki", "\u00dc\u00e7", "D\u00f6rt", "Be\u015f"}) list.addColumn(caption, 1200);
    }
    controls::ListView list;
};

TEST(ColumnLayout, RestoresStoredPositionsOnlyWhenTheyFormAnOrder)
{
    const std::vector<int> defaults = {1, 2, 3, 4, 5};
    const struct {
        const char* what;
        // An empty entry counts as the column's default position when the set is judged: 2, 1 and
        // three empties become 2, 1, 3, 4, 5, but 5 and four empties become 5, 2, 3, 4, 5, which
        // has 5 twice and falls back to the defaults.
        Stored stored;
        std::vector<int> restored;
    } cases[] = {
        {"nothing stored", Stored(5), defaults},
        {"a full order", {3, 4, 2, 1, 5}, {3, 4, 2, 1, 5}},
        {"two columns swapped, the others not stored", {2, 1, std::nullopt, std::nullopt, std::nullopt}, {2, 1, 3, 4, 5}},
        {"a position twice", {1, 1, 3, 4, 5}, defaults},
        {"a position out of range", {1, 2, 3, 4, 6}, defaults},
        {"a position 0", {0, 1, 2, 3, 4}, defaults},
        {"one moved column alone is no order", {5, std::nullopt, std::nullopt, std::nullopt, std::nullopt}, defaults},
    };
    for (const auto& c : cases) EXPECT_EQ(controls::restoredColumnPositions(defaults, c.stored), c.restored) << c.what;
    EXPECT_TRUE(controls::isColumnOrder({}));
}

TEST(ColumnLayout, MovesColumnsInAscendingOrderOfPosition)
{
    // The result is the inverse of the positions: column 4 has position 1 and comes first, then
    // column 3 with position 2.
    EXPECT_EQ(controls::columnsByPosition({3, 4, 2, 1, 5}), (std::vector<int>{4, 3, 1, 2, 5}));
}

TEST_F(FiveColumns, ShowsTheStoredOrderFourThreeOneTwo)
{
    // Shown left to right: column 4, 3, 1, 2, 5.
    const std::vector<int> positions = {3, 4, 2, 1, 5};
    list.setColumnPositions(positions);
    EXPECT_EQ(list.columnPositions(), positions);
    for (int position = 1; position <= 5; ++position)
        EXPECT_EQ(list.header()->logicalIndex(position - 1) + 1, (std::vector<int>{4, 3, 1, 2, 5})[size_t(position - 1)]);
}

TEST_F(FiveColumns, GivingPositionsInCreationOrderWouldScrambleThatOrder)
{
    // Why the order of the moves matters: each move shifts the columns in between.
    const std::vector<int> positions = {3, 4, 2, 1, 5};
    // Column 1 goes to 3, giving 2 3 1 4 5; after columns 2, 3 and 4 the header shows 4 1 3 2 5,
    // so column 1 ends at position 2 instead of 3.
    for (int column = 1; column <= 5; ++column) list.setColumnPosition(column, positions[size_t(column - 1)]);
    EXPECT_NE(list.columnPositions(), positions);
}

TEST(ColumnLayout, EveryOrderOfFiveColumnsComesBack)
{
    // The start must be ascending, since next_permutation ends at the descending order: only then
    // are all 120 visited.
    std::vector<int> positions = {1, 2, 3, 4, 5};
    do {
        controls::ListView fresh;
        for (int i = 0; i < 5; ++i) fresh.addColumn(QString::number(i + 1), 900);
        fresh.restoreColumnPositions(Stored(positions.begin(), positions.end()));
        ASSERT_EQ(fresh.columnPositions(), positions);
    } while (std::next_permutation(positions.begin(), positions.end()));
}

TEST_F(FiveColumns, AnInvalidStoredSetKeepsTheCurrentOrder)
{
    // Leaves the creation order first, so that a reset to the defaults cannot pass for keeping the
    // order.
    list.setColumnPosition(5, 1);
    const std::vector<int> before = list.columnPositions();
    list.restoreColumnPositions({1, 1, 2, 3, 4});
    EXPECT_EQ(list.columnPositions(), before);
    list.setColumnPositions({1, 2, 3});
    EXPECT_EQ(list.columnPositions(), before);
}

TEST_F(FiveColumns, WidthsReadBackInWholeTwipsHiddenColumnsIncluded)
{
    list.setColumnWidthTwips(2, 1);
    list.setColumnWidthTwips(3, 1000);
    EXPECT_EQ(list.columnWidthTwips(2), 1);
    EXPECT_EQ(list.header()->sectionSize(1), 0);
    EXPECT_EQ(list.columnWidthTwips(3), 1000);
    // At 15 twips to a pixel, 1000 twips round to 67 pixels, which would read back as 1005: the
    // exact twips must be kept apart from the header's size.
    EXPECT_EQ(list.header()->sectionSize(2), 67);

    // A width the user drags reads back as pixels in twips.
    list.header()->resizeSection(3, 100);
    EXPECT_EQ(list.columnWidthTwips(4), 1500);
    // The layout round trip: what is read is what is set.
    controls::ListView reopened;
    for (int i = 0; i < 5; ++i) reopened.addColumn(QString::number(i + 1), 1200);
    list.setColumnPositions({2, 5, 1, 3, 4});
    Stored stored;
    for (int column = 1; column <= 5; ++column) {
        stored.push_back(list.columnPosition(column));
        reopened.setColumnWidthTwips(column, list.columnWidthTwips(column));
    }
    reopened.restoreColumnPositions(stored);
    EXPECT_EQ(reopened.columnPositions(), list.columnPositions());
    for (int column = 1; column <= 5; ++column) EXPECT_EQ(reopened.columnWidthTwips(column), list.columnWidthTwips(column));
}

}  // namespace
