/*
 * Checks what a picture box paints, what it keeps of its picture and when it signals a change.
 */
#include "platform/controls/PictureBox.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(PictureBox, ShowsItsPictureFromTheTopLeftOnItsBackgroundAndTellsOfEachNewPicture)
{
    controls::PictureBox box;
    box.resize(40, 30);
    box.setBackground(Qt::white);
    QSignalSpy changes(&box, &controls::PictureBox::changed);

    // Narrower and taller than the box of 40 by 30, so one picture shows both the background
    // beside it and the cut at the lower edge.
    QImage red(10, 50, QImage::Format_RGB32);
    red.fill(Qt::red);
    box.setPicture(red);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(box.hasPicture());
    const QImage shown = box.grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(9, 29), QColor(Qt::red)) << "cut off at the box's edge";
    EXPECT_EQ(shown.pixelColor(10, 0), QColor(Qt::white));
    EXPECT_EQ(box.picture().size(), QSize(10, 50)) << "the picture is kept whole";

    box.clear();
    EXPECT_FALSE(box.hasPicture());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(box.grab().toImage().pixelColor(0, 0), QColor(Qt::white));
}

}  // namespace
