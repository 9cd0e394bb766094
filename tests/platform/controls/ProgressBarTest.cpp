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

}  // namespace
