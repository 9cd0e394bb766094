/*
 * Points XDG_DATA_HOME at a nested path that does not exist and checks that userDataFolder() both
 * returns and creates it.
 */
#include "platform/system/Folders.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Folders, TheUsersDataFolderIsMadeWhenItIsMissing)
{
    QTemporaryDir home;
    const QString missing = QDir(home.path()).filePath(QStringLiteral("yeni/.local/share"));
    // Kept apart from the value, because qgetenv gives an empty array for unset and empty
    // variables alike.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", missing.toLocal8Bit());
    const QString folder = sys::folders().userDataFolder();
    if (wasSet) qputenv("XDG_DATA_HOME", previous);
    else qunsetenv("XDG_DATA_HOME");

    EXPECT_EQ(QDir(folder).absolutePath(), QDir(missing).absolutePath());
    EXPECT_TRUE(QDir(folder).exists());
}
