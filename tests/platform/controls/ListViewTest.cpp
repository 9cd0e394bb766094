/*
 * Checks a list of rows and columns that sorts, reports clicks and shows a sort arrow in its
 * header. The list counts columns from 1 in the order they were created, while Qt's header
 * sections and item cells count from 0, so column 4 is section 3; rows count from 0 in both.
 * Moving a column changes its position alone, and its index goes on naming the same cells. The
 * fixture's three rows serve the tests of contents, clicks and sorting, and the arrow tests do
 * without it.
 */
#include "platform/controls/ListView.h"
#include "platform/controls/SortHeader.h"
#include "tests/support/WidgetDriving.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using controls::SortDirection;
using controls::SortKind;

namespace {

// A movements list: a hidden number column, then firm, date and quantity.
struct MovementsList : ::testing::Test {
    MovementsList()
    {
        list.addColumn("\u0130\u015flem No", 1);
        list.addColumn("Firmas\u0131", 2400);
        list.addColumn("Tarihi", 1300);
        list.addColumn("Miktar\u0131", 1300, Qt::AlignRight);
        // The hidden numbers 7, 8 and 9 follow the order of adding, so after a sort column 1 tells
        // which row went where.
        list.addRow({"7", "Ziya", "15.01.2003", "1.234,50"});
        list.addRow({"8", "ahmet", "01.02.2004", "987,00"});
        // The empty date is there for the date sort.
        list.addRow({"9", "\u00c7elik", "", "12,00"});
        list.resize(600, 300);
    }
    // Reads column c, counted from 1, from top to bottom in the present row order.
    QStringList column(int c) const
    {
        QStringList cells;
        for (int row = 0; row < list.rowCount(); ++row) cells << list.cellText(row, c);
        return cells;
    }
    controls::ListView list;
};

TEST_F(MovementsList, KeepsItsColumnsByCreationIndex)
{
    EXPECT_EQ(list.columnCount(), 4);
    EXPECT_EQ(list.columnCaption(2), "Firmas\u0131");
    EXPECT_EQ(list.columnAlignment(4), Qt::AlignRight);
    EXPECT_EQ(list.columnAlignment(2), Qt::AlignLeft);
    // Asks the Qt item, where column 4 is cell 3. The mask drops the vertical part of the
    // alignment, which is not under test.
    EXPECT_EQ(list.topLevelItem(0)->textAlignment(3) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // Dragging a column elsewhere changes its position, not its index or what its cells hold.
    list.setColumnPosition(4, 1);
    EXPECT_EQ(list.columnPosition(4), 1);
    EXPECT_EQ(list.cellText(0, 4), "1.234,50");
    EXPECT_EQ(list.cellText(0, 1), "7");
}

TEST_F(MovementsList, RowsAreSelectedWholeAndNeverEdited)
{
    for (int row = 0; row < list.rowCount(); ++row) EXPECT_FALSE(list.topLevelItem(row)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(list.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(list.currentRow(), -1);
    list.setCurrentRow(1);
    EXPECT_EQ(list.currentRow(), 1);
    // -1 takes the choice away, and currentRow() gives it back as the sign for no row.
    list.setCurrentRow(-1);
    EXPECT_EQ(list.currentRow(), -1);
}

TEST_F(MovementsList, ReportsHeadClicksByCreationIndexAndDoubleClicksByRow)
{
    sürme::etkinGöster(list);
    QSignalSpy heads(&list, &controls::ListView::columnClicked);
    QSignalSpy doubles(&list, &controls::ListView::rowDoubleClicked);
    list.setColumnPosition(4, 2);
    QHeaderView* header = list.header();
    // Section 3 is column 4, standing second since the move. The click goes to its middle, clear
    // of the edges where a header may take it for resizing. A report by position would say 2; the
    // creation index is 4.
    const int x = header->sectionViewportPosition(3) + header->sectionSize(3) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    ASSERT_EQ(heads.count(), 1);
    EXPECT_EQ(heads.at(0).at(0).toInt(), 4);

    const QRect second = list.visualItemRect(list.topLevelItem(1));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, second.center());
    ASSERT_EQ(doubles.count(), 1);
    EXPECT_EQ(doubles.at(0).at(0).toInt(), 1);
    // A double click reports the row and must not open the cell for editing; cell 1 here is the
    // firm column.
    EXPECT_FALSE(list.isPersistentEditorOpen(list.topLevelItem(1), 1));
}

TEST_F(MovementsList, SortsWholeRowsByNumberDateOrTextAndKeepsTheChosenRow)
{
    list.setCurrentRow(0);  // the row of number 7
    // 12, 987 and 1234.5 belong to rows 9, 8 and 7, so the chosen row moves from the top to the
    // bottom. The choice has to follow the row, not stay at index 0.
    list.sortRows(4, SortKind::Number, SortDirection::Ascending);
    EXPECT_EQ(column(4), (QStringList{"12,00", "987,00", "1.234,50"}));
    EXPECT_EQ(column(1), (QStringList{"9", "8", "7"}));
    EXPECT_EQ(list.cellText(list.currentRow(), 1), "7");

    // An empty date counts as before every date, so it comes last when descending.
    list.sortRows(3, SortKind::Date, SortDirection::Descending);
    EXPECT_EQ(column(3), (QStringList{"01.02.2004", "15.01.2003", ""}));

    // Plain character codes would give Ziya, ahmet, Çelik, since capitals come before small
    // letters and Ç after both.
    list.sortRows(2, SortKind::Text, SortDirection::Ascending);
    EXPECT_EQ(column(2), (QStringList{"ahmet", "\u00c7elik", "Ziya"}));
    EXPECT_EQ(column(1), (QStringList{"8", "9", "7"}));
}

TEST(ListViewArrows, StandRightOfLeftCaptionsAndLeftOfRightCaptionsOnOneHeadAtATime)
{
    controls::ListView list;
    // Columns 1 to 3 are left-aligned, 4 and 5 right-aligned, so that heads 4 and 2 below cover
    // both sides of the caption.
    for (int i = 1; i <= 5; ++i) list.addColumn(QStringLiteral("Ba\u015fl\u0131k %1").arg(i), 2400, i <= 3 ? Qt::AlignLeft : Qt::AlignRight);
    list.resize(900, 300);
    sürme::etkinGöster(list);
    controls::SortHeader* header = list.sortHeader();
    // Column 0 stands for no arrow, which works because real columns start at 1.
    EXPECT_EQ(list.sortArrowColumn(), 0);

    list.showSortArrow(4, SortDirection::Ascending);
    EXPECT_EQ(list.sortArrowColumn(), 4);
    const QRect caption4 = header->captionRect(3);
    const QRect arrow4 = header->arrowRect(3);
    ASSERT_FALSE(arrow4.isEmpty());
    // A right-aligned caption ends at the head's right edge, so its arrow goes before it.
    EXPECT_LT(arrow4.right(), caption4.left());
    for (int section : {0, 1, 2, 4}) EXPECT_TRUE(header->arrowRect(section).isEmpty()) << section;

    // Showing the arrow on another head takes it off the previous one, without a call to remove it
    // first.
    list.showSortArrow(2, SortDirection::Descending);
    const QRect caption2 = header->captionRect(1);
    const QRect arrow2 = header->arrowRect(1);
    ASSERT_FALSE(arrow2.isEmpty());
    EXPECT_GT(arrow2.left(), caption2.right());
    EXPECT_TRUE(header->arrowRect(3).isEmpty());
    EXPECT_EQ(list.sortArrowDirection(), SortDirection::Descending);

    list.showSortArrow(0, SortDirection::Ascending);
    EXPECT_EQ(list.sortArrowColumn(), 0);
}

TEST(ListViewArrows, PointUpForAscendingAndDownForDescending)
{
    const QImage up = controls::sortArrowPicture(SortDirection::Ascending).toImage();
    const QImage down = controls::sortArrowPicture(SortDirection::Descending).toImage();
    ASSERT_EQ(up.size(), QSize(16, 16));
    // The corner pixel gives the background to compare with, so the test holds for any arrow
    // colour.
    const QRgb ground = up.pixel(0, 0);
    // The tip is the narrow end: near the top for up, near the bottom for down; the base row is wide.
    EXPECT_NE(up.pixel(8, 6), ground);
    // x = 8 is the middle and x = 4 lies to its left: outside the arrow in the tip's row 6, inside
    // it in the wide row 10. Pointing down, the wide row is 5 and the narrow one 9.
    EXPECT_EQ(up.pixel(4, 6), ground);
    EXPECT_NE(up.pixel(4, 10), ground);
    EXPECT_NE(down.pixel(8, 9), ground);
    EXPECT_EQ(down.pixel(4, 9), ground);
    EXPECT_NE(down.pixel(4, 5), ground);
    // Below the arrow the background shows again, so the arrow does not fill the picture to its
    // lower edge.
    EXPECT_EQ(up.pixel(8, 14), ground);
}

}  // namespace
