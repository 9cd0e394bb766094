/*
 * Checks that a progress bar widens its range for values beyond it, and that it can tell which
 * values would alter what it shows.
 */
#include "platform/controls/ProgressBar.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgressBar, AValueBeyondTheMaximumRaisesTheMaximum)
{
    controls::ProgressBar bar;
    bar.setMaximum(15);
    bar.setValue(15);
    EXPECT_EQ(bar.value(), 15);
    EXPECT_EQ(bar.maximum(), 15);
    // Rows added by others meanwhile.
    bar.setValue(17);
    EXPECT_EQ(bar.value(), 17);
    EXPECT_EQ(bar.maximum(), 17);
    bar.setValue(-1);
    EXPECT_EQ(bar.value(), 0);
}

TEST(ProgressBar, OnlyAValueThatMovesTheFilledPartOrReachesAnEndShowsAChange)
{
    controls::ProgressBar bar;
    bar.setTextVisible(false);
    bar.resize(200, 20);
    // showsChange is asked without setting the value, so each case is measured against 1. Were the
    // width 200, a pixel would be 500 steps: 499 fills no more than 1 does, while 1001 fills two.
    const int piksel = bar.contentsRect().width();
    ASSERT_GT(piksel, 100);
    bar.setMaximum(100000);
    EXPECT_TRUE(bar.showsChange(1)) << "the first value of a job";
    bar.setValue(1);
    const struct {
        int değer;
        bool gösterir;
    } durumlar[] = {
        {1, false},
        {2, false},
        {100000 / piksel - 1, false},
        {2 * (100000 / piksel) + 1, true},
        {99999, true},
        {100000, true},
        {100001, true},
        {0, true},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.değer);
        EXPECT_EQ(bar.showsChange(d.değer), d.gösterir);
    }
}

}  // namespace
