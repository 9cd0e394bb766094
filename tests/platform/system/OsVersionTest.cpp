#include "platform/system/OsVersion.h"

#include <gtest/gtest.h>

// The kernel's numbers as the version test gets them; a kernel older than the NT line's first
// current release counts as that release.
TEST(OsFacts, ALinuxKernelIsAnNtSystemWithItsNumbersAndAMajorOfAtLeastFive)
{
    const struct {
        const char* kernel;
        int major, minor, build;
    } cases[] = {
        {"6.1.0-18-amd64", 6, 1, 0},
        {"6.8.12", 6, 8, 12},
        {"5.15.167.4-microsoft-standard-WSL2", 5, 15, 167},
        {"4.19.0-25-amd64", 5, 19, 0},
        {"3.10.0-1160.el7.x86_64", 5, 10, 0},
        {"2.6.32-754.el6.x86_64", 5, 6, 32},
        {"", 5, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kernel);
        const sys::OsVersion v = sys::linuxOsVersion(QString::fromLatin1(c.kernel));
        EXPECT_EQ(v.platformId, sys::OsVersion::kPlatformNt);
        EXPECT_EQ(v.major, c.major);
        EXPECT_EQ(v.minor, c.minor);
        EXPECT_EQ(v.buildNumber, c.build);
        EXPECT_TRUE(v.servicePack.isEmpty());
    }
}
