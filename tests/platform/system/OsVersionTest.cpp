#include "platform/system/OsVersion.h"

#include <gtest/gtest.h>

TEST(OsFacts, TheHostReportsACurrentSystemOfTheNtLine)
{
    const sys::OsVersion host = sys::osFacts().version();
    EXPECT_EQ(host.platformId, sys::OsVersion::kPlatformNt);
    EXPECT_GE(host.major, 5);
}
