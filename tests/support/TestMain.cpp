#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/ScriptedModalRunner.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Beneath every test's own scripts: a box or a modal window that a test did not script fails
    // that test instead of waiting for a user.
    ScriptedMessageBoxes unscriptedBoxes(ScriptedMessageBoxes::Unread::FailAtOnce);
    ScriptedModalRunner unscriptedWindows;
    return RUN_ALL_TESTS();
}
