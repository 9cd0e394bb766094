/*
 * Checks sys::endProgramNow() twice: in a child process it exits with 0, and under an EndCatcher
 * it throws ProgramEnded instead.
 */
#include "platform/system/ImmediateEnd.h"
#include "tests/support/SystemDoubles.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Ends with its own code, so the exit code tells whether it ran.
void closingHandler()
{
    std::_Exit(3);
}

TEST(ImmediateEndDeathTest, EndsTheProcessAtOnceWithoutClosingHandlers)
{
    // The threadsafe style starts the test program afresh for the child, rather than continuing in
    // a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::atexit(closingHandler);
            sys::endProgramNow();
        },
        testing::ExitedWithCode(0), "");
}

TEST(ImmediateEnd, ATestSeesThatTheProgramWouldHaveEnded)
{
    EndCatcher end;
    bool after = false;
    EXPECT_THROW(
        {
            sys::endProgramNow();
            after = true;
        },
        ProgramEnded);
    EXPECT_FALSE(after);
}

}  // namespace
