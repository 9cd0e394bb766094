/*
 * Checks that a registry read of the program files folder is answered from the ProgramFiles
 * environment variable, and that other roots, keys and value names give an invalid QVariant.
 * ProgramFilesVariable sets or unsets that variable for one scope, so it must be alive while the
 * registry is read. The last test covers the trailing separator of the folder functions.
 */
#include "platform/system/Folders.h"
#include "platform/system/Registry.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Restores the earlier state when it goes out of scope, including the case where the variable was
// not set at all.
class ProgramFilesVariable {
public:
    // Both members are filled before the body changes the variable, so they hold the state to go
    // back to.
    explicit ProgramFilesVariable(const QByteArray& value) : old_(qgetenv("ProgramFiles")), had_(qEnvironmentVariableIsSet("ProgramFiles"))
    {
        // Null means unset; an empty but non-null array would set the variable to an empty text.
        if (value.isNull()) qunsetenv("ProgramFiles");
        else qputenv("ProgramFiles", value);
    }
    ~ProgramFilesVariable()
    {
        if (had_) qputenv("ProgramFiles", old_);
        else qunsetenv("ProgramFiles");
    }

private:
    QByteArray old_;
    bool had_;
};

const QString kVersionKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion");

TEST(Registry, TheProgramFilesFolderComesFromTheEnvironment)
{
    {
        ProgramFilesVariable set("/srv/Program Files");
        EXPECT_EQ(sys::registry().read(sys::RegistryRoot::LocalMachine, kVersionKey, QStringLiteral("ProgramFilesDir")),
                  QVariant(QStringLiteral("/srv/Program Files")));
        // Key and value name both match regardless of case.
        EXPECT_EQ(sys::registry().read(sys::RegistryRoot::LocalMachine, kVersionKey.toLower(), QStringLiteral("programfilesdir")),
                  QVariant(QStringLiteral("/srv/Program Files")));
    }
    // The inner block has already restored the variable here. The braces matter: with QByteArray()
    // this line would declare a function.
    ProgramFilesVariable unset(QByteArray{});
    EXPECT_FALSE(sys::registry().read(sys::RegistryRoot::LocalMachine, kVersionKey, QStringLiteral("ProgramFilesDir")).isValid());
}

TEST(Registry, AnythingUnknownReadsAsNothing)
{
    // With the variable set, an invalid result must come from the root, key or value name asked
    // for.
    ProgramFilesVariable set("/srv/Program Files");
    const struct { sys::RegistryRoot root; const char* key; const char* value; } cases[] = {
        {sys::RegistryRoot::ClassesRoot, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir"},
        {sys::RegistryRoot::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "CommonFilesDir"},
        {sys::RegistryRoot::LocalMachine, "SOFTWARE\\Tamrek", ""},
        {sys::RegistryRoot::ClassesRoot, "Excel.Application", "CurVer"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(sys::registry().read(c.root, QString::fromUtf8(c.key), QString::fromUtf8(c.value)).isValid()) << c.key << c.value;
}

TEST(Folders, EndInTheSeparator)
{
    EXPECT_EQ(sys::withTrailingSeparator(QStringLiteral("/opt/zelvora")), QStringLiteral("/opt/zelvora/"));
    // A path that already ends in the separator does not get a second one.
    EXPECT_EQ(sys::withTrailingSeparator(QStringLiteral("/opt/zelvora/")), QStringLiteral("/opt/zelvora/"));
    EXPECT_TRUE(sys::folders().programFolder().endsWith(QDir::separator()));
    EXPECT_TRUE(QDir(sys::folders().programFolder()).exists());
    EXPECT_TRUE(sys::folders().userDataFolder().endsWith(QDir::separator()));
}

}  // namespace
