/*
 * Drives a combo box by keys and by code to pin down what selects an item and what emits clicked.
 * Typed text stays plain text even when Enter follows, item data stays with its item in a sorted
 * box, and a selection made by the user or the code clicks while one lost by removal does not.
 */
#include "platform/controls/ComboBox.h"
#include "tests/support/WidgetDriving.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(ComboBox, EnterNeverAddsOrPicksAnItem)
{
    controls::ComboBox units;
    units.setEditable(true);
    units.addItem("KG");
    units.addItem("ADET");
    sürme::etkinGöster(units);
    QSignalSpy clicks(&units, &controls::ComboBox::clicked);
    units.setFocus();

    units.lineEdit()->clear();
    sürme::yaz(&units, "METRE");
    QTest::keyClick(&units, Qt::Key_Return);
    EXPECT_EQ(units.count(), 2);
    EXPECT_EQ(units.currentText(), "METRE");

    // Not even a typed text that names an item picks it.
    units.lineEdit()->clear();
    sürme::yaz(&units, "ADET");
    QTest::keyClick(&units, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(units.count(), 2);
    // Row 0 is KG, current since the items were added; picking the typed ADET would have made this
    // 1.
    EXPECT_EQ(units.listIndex(), 0);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(units.completer(), nullptr);
}

TEST(ComboBox, ASortedBoxKeepsItemData)
{
    controls::ComboBox box;
    box.setSorted(true);
    const struct {
        const char* name;
        int number;
    } arriving[] = {{"\u015eUBE", 3}, {"merkez", 1}, {"Ana Depo", 2}, {"\u00c7ar\u015f\u0131", 4}};
    // In a sorted box the new item can land on any row, so the number must go to the row addItem
    // returns.
    for (const auto& a : arriving) box.setItemData(box.addItem(a.name), a.number);
    EXPECT_EQ(box.text(0), "Ana Depo");
    EXPECT_EQ(box.text(1), "\u00c7ar\u015f\u0131");
    EXPECT_EQ(box.text(2), "merkez");
    EXPECT_EQ(box.text(3), "\u015eUBE");
    EXPECT_EQ(box.itemData(0), 2);
    EXPECT_EQ(box.itemData(1), 4);
    EXPECT_EQ(box.itemData(2), 1);
    EXPECT_EQ(box.itemData(3), 3);
}

TEST(ComboBox, ClickComesFromTheUserAndTheCodeButNotFromRemoving)
{
    controls::ComboBox box;
    for (const char* period : {"HAFTALIK L\u0130STE", "AYLIK L\u0130STE", "YILLIK L\u0130STE"}) box.addItem(period);
    sürme::etkinGöster(box);
    QSignalSpy clicks(&box, &controls::ComboBox::clicked);
    box.setListIndex(2);
    EXPECT_EQ(clicks.count(), 1);
    box.setListIndex(-1);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(box.listIndex(), -1);
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(clicks.count(), 3);
    EXPECT_EQ(box.listIndex(), 0);
    box.removeItem(0);
    EXPECT_EQ(box.listIndex(), -1);
    box.clear();
    // Still 3: neither removing the selected item nor clearing the box added a click.
    EXPECT_EQ(clicks.count(), 3);
}

}  // namespace
