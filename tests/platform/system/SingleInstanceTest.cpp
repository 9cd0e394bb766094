#include "platform/system/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A socket file with nobody behind it, as a copy that crashed leaves.
void leaveStaleSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    ASSERT_LT(static_cast<size_t>(name.size()), sizeof(address.sun_path));
    std::copy(name.begin(), name.end(), address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
    ASSERT_TRUE(QFileInfo::exists(path));
}

class SingleInstance : public ::testing::Test {
protected:
    SingleInstance() : wasSet_(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")), previous_(qgetenv("XDG_RUNTIME_DIR")) { qputenv("XDG_RUNTIME_DIR", folder_.path().toLocal8Bit()); }
    ~SingleInstance() override
    {
        if (wasSet_) qputenv("XDG_RUNTIME_DIR", previous_);
        else qunsetenv("XDG_RUNTIME_DIR");
    }

    QTemporaryDir folder_;
    bool wasSet_;
    QByteArray previous_;
};

TEST_F(SingleInstance, TheNameIsASocketInTheUsersRuntimeFolderNamedAfterTheTitleAndTheUser)
{
    const QString name = sys::instanceName(QStringLiteral("Tamrek - Zelvora 1.24 (Sunucu)"));
    EXPECT_EQ(QFileInfo(name).absolutePath(), QDir(folder_.path()).absolutePath());
    EXPECT_TRUE(QFileInfo(name).fileName().startsWith(QStringLiteral("Tamrek_-_Zelvora_1.24__Sunucu_-")));
    EXPECT_NE(name, sys::instanceName(QStringLiteral("Tamrek - Zelvora 1.25 (Sunucu)")));
}

TEST_F(SingleInstance, WithNobodyListeningTheLookupFindsNothingAtOnce)
{
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(sys::activateRunningInstance(sys::instanceName(QStringLiteral("Başlık"))));
    EXPECT_LT(timer.elapsed(), 1000);
}

TEST_F(SingleInstance, ASocketLeftByACrashIsNotFoundAndIsTakenOverByTheNextListener)
{
    const QString name = sys::instanceName(QStringLiteral("Başlık"));
    leaveStaleSocket(name);
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(sys::activateRunningInstance(name));
    EXPECT_LT(timer.elapsed(), 1000);

    sys::InstanceListener listener(name, [] {});
    EXPECT_TRUE(listener.isListening());
}

TEST_F(SingleInstance, ALiveListenerKeepsItsName)
{
    const QString name = sys::instanceName(QStringLiteral("Başlık"));
    sys::InstanceListener first(name, [] {});
    ASSERT_TRUE(first.isListening());
    sys::InstanceListener second(name, [] {});
    EXPECT_FALSE(second.isListening());
    EXPECT_TRUE(first.isListening());
}

}  // namespace
