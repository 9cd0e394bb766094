/*
 * Checks a list box that keeps a number with each item and tells the chosen item apart from Qt's
 * current one. Items are added sorted, unsorted or at a given index, and newIndex() says where the
 * last one landed, so that its data can be attached before the next one moves it. The click tests
 * then follow choices made by code, mouse and keys, and the last test looks items up by their
 * beginning under Turkish letter case.
 */
#include "platform/controls/ListBox.h"
#include "tests/support/WidgetDriving.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Warehouse {
    const char* name;
    const char* code;
    int number;
};

// Rows as a loader gets them: in name order, while the list shows codes.
const Warehouse kByName[] = {
    {"ANKARA", "D-30", 4}, {"\u00c7ORUM", "a-20", 2}, {"\u0130ZM\u0130R", "\u00e7-10", 7}, {"IRMAK", "B-40", 1},
};

TEST(ListBox, ASortedListKeepsEachItemWithItsDataWhateverOrderTheyArriveIn)
{
    controls::ListBox list;
    list.setSorted(true);
    for (const Warehouse& w : kByName) {
        // The codes land at 0, 0, 1 and 1: a-20 goes before D-30, ç-10 between them, and B-40
        // before ç-10. Data set by arrival number instead would end up on the wrong items.
        const int index = list.addItem(w.code);
        EXPECT_EQ(index, list.newIndex());
        list.setItemData(list.newIndex(), w.number);
    }
    ASSERT_EQ(list.count(), 4);
    const QStringList expected = {"a-20", "B-40", "\u00e7-10", "D-30"};
    for (int i = 0; i < list.count(); ++i) {
        EXPECT_EQ(list.text(i), expected.at(i));
        // Looks the number up by the code shown, since the position says nothing about which row
        // of the table an item came from.
        for (const Warehouse& w : kByName) {
            if (list.text(i) == QString::fromUtf8(w.code)) {
                EXPECT_EQ(list.itemData(i), w.number) << w.code;
            }
        }
    }
}

TEST(ListBox, AnUnsortedListKeepsTheOrderItemsArriveIn)
{
    controls::ListBox list;
    for (const Warehouse& w : kByName) list.setItemData(list.addItem(w.code), w.number);
    EXPECT_EQ(list.text(0), "D-30");
    EXPECT_EQ(list.itemData(2), 7);
    EXPECT_EQ(list.newIndex(), 3);
    // An index past the end reads as 0, the same as an item without data would be expected to
    // look, so a caller cannot tell the two apart by the number alone.
    EXPECT_EQ(list.itemData(9), 0);
}

TEST(ListBox, AnItemAddedAtAnIndexStaysThereEvenInASortedList)
{
    controls::ListBox list;
    list.setSorted(true);
    for (const char* name : {"ANKARA", "BURSA", "\u00c7ORUM"}) list.addItem(name);

    // ZONGULDAK would sort last; the index given wins over the sorting.
    EXPECT_EQ(list.addItem("ZONGULDAK", 1), 1);
    EXPECT_EQ(list.newIndex(), 1);
    EXPECT_EQ(list.text(1), "ZONGULDAK");
    // Four items are in the list by now, so 99 becomes index 4, although ADANA would sort first.
    EXPECT_EQ(list.addItem("ADANA", 99), 4) << "an index outside the list adds at the end";
    EXPECT_EQ(list.text(4), "ADANA");
}

TEST(ListBox, ClickComesFromTheUserAndFromTheCodeButNotFromClearOrRemove)
{
    controls::ListBox list;
    for (const char* name : {"ANKARA", "ANTALYA", "BURSA"}) list.addItem(name);
    sürme::etkinGöster(list);
    QSignalSpy clicks(&list, &controls::ListBox::clicked);
    EXPECT_EQ(list.listIndex(), -1);

    // Entering the list chooses nothing.
    list.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(list.listIndex(), -1);

    list.setListIndex(1);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(list.listIndex(), 1);
    // Choosing the item already chosen counts as a click again, and so does taking the choice away
    // with -1 below.
    list.setListIndex(1);
    EXPECT_EQ(clicks.count(), 2);
    list.setListIndex(-1);
    EXPECT_EQ(clicks.count(), 3);
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_TRUE(list.selectedItems().isEmpty());

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(2)).center());
    EXPECT_EQ(clicks.count(), 4);
    EXPECT_EQ(list.listIndex(), 2);
    // The key moves on from the item the mouse chose, from 2 to 1, and gives one click.
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(clicks.count(), 5);
    EXPECT_EQ(list.listIndex(), 1);

    list.removeItem(0);
    EXPECT_EQ(list.listIndex(), 0);  // the chosen item moved up
    list.removeItem(0);
    EXPECT_EQ(list.listIndex(), -1);  // the chosen item is gone
    // Leaves BURSA and KONYA, so that index 1 is a valid choice for clear() to drop.
    list.addItem("KONYA");
    list.setListIndex(1);
    // Taken after setListIndex(), whose own click would otherwise be counted against clear().
    const int clicksBefore = static_cast<int>(clicks.count());
    list.clear();
    EXPECT_EQ(clicks.count(), clicksBefore);
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(list.newIndex(), -1);
}

TEST(ListBox, DownOrHomeWithNothingChosenChoosesTheFirstItem)
{
    // With one item neither key can move Qt's current item, and with three Home cannot either, so
    // a choice that relied on the current item changing would never come. Down on three items must
    // give 0, not step past the first to 1.
    const struct {
        int items;
        Qt::Key key;
    } cases[] = {
        {1, Qt::Key_Down}, {1, Qt::Key_Home}, {3, Qt::Key_Down}, {3, Qt::Key_Home},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.items << " items, key " << c.key);
        controls::ListBox list;
        for (int i = 0; i < c.items; ++i) list.addItem(QString::number(i));
        sürme::etkinGöster(list);
        // Entering the list makes Qt's current item the first one, still chosen by nobody.
        list.setFocus(Qt::TabFocusReason);
        // Set up after the focus change, so that it counts the key press alone.
        QSignalSpy clicks(&list, &controls::ListBox::clicked);
        QTest::keyClick(&list, c.key);
        EXPECT_EQ(list.listIndex(), 0);
        EXPECT_EQ(clicks.count(), 1);
        // Once an item is chosen the keys move from it as usual.
        QTest::keyClick(&list, Qt::Key_Down);
        // A single item leaves Down nowhere to go, and the choice stays at 0.
        EXPECT_EQ(list.listIndex(), c.items > 1 ? 1 : 0);
    }
}

TEST(ListBox, FindsTheFirstItemThatBeginsWithATextIgnoringTurkishCase)
{
    controls::ListBox list;
    for (const char* name : {"ANKARA", "ANTALYA", "BURSA", "\u0131SPARTA", "\u0130ZM\u0130R", "\u015eANLIURFA"}) list.addItem(name);
    const struct {
        const char* text;
        int index;
    } cases[] = {
        {"AN", 0}, {"ant", 1}, {"X", -1}, {"", -1}, {"ISP", 3}, {"izm", 4}, {"\u015fan", 5}, {"sanl", -1}, {"iSP", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(list.findPrefix(QString::fromUtf8(c.text)), c.index) << c.text;
}

}  // namespace
