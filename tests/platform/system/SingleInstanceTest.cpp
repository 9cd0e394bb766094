/*
 * Checks how a second copy of the program finds a running one through a local socket file.
 * instanceName derives the path from the title and the desktop, activateRunningInstance looks for
 * a listener on it, and an InstanceListener holds it for as long as it lives. The fixture moves
 * the runtime folder to a temporary one, so a copy really running on the machine does not
 * interfere.
 */
#include "platform/system/SingleInstance.h"
#include "tests/support/ScopedEnvironment.h"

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
    // Zeroed, so the path copied in below ends in a zero byte; the strict length check keeps room
    // for it.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    ASSERT_LT(static_cast<size_t>(name.size()), sizeof(address.sun_path));
    std::copy(name.begin(), name.end(), address.sun_path);
    // bind creates the socket file; listen is never called, so a connection to it is refused.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
    // Closing a Unix socket does not remove its file, which is what makes it stale.
    ASSERT_TRUE(QFileInfo::exists(path));
}

// folder_ must stay declared before runtime_, whose initializer uses its path. Destruction runs
// the other way, so the variable is restored before the folder goes.
class SingleInstance : public ::testing::Test {
protected:
    QTemporaryDir folder_;
    ScopedEnvironmentVariable runtime_{"XDG_RUNTIME_DIR", folder_.path().toLocal8Bit()};
};

TEST_F(SingleInstance, TheNameIsASocketInTheUsersRuntimeFolderNamedAfterTheTitleTheUserAndTheDesktop)
{
    const QString name = sys::instanceName(QStringLiteral("Tamrek - Zelvora 1.24 (Sunucu)"));
    EXPECT_EQ(QFileInfo(name).absolutePath(), QDir(folder_.path()).absolutePath());
    // Spaces and parentheses turn into underscores, while dots and hyphens stay: "1.24 (Sunucu)"
    // gives "1.24__Sunucu_". The last hyphen starts a further part that is not checked here.
    EXPECT_TRUE(QFileInfo(name).fileName().startsWith(QStringLiteral("Tamrek_-_Zelvora_1.24__Sunucu_-")));
    EXPECT_NE(name, sys::instanceName(QStringLiteral("Tamrek - Zelvora 1.25 (Sunucu)")));
}

// The desktop as the environment names it while it lives: the X display and the Wayland display.
struct Desktop {
    // Inside the parentheses x and wayland are the parameters, not the members of the same names.
    Desktop(const char* x, const char* wayland) : x("DISPLAY", x), wayland("WAYLAND_DISPLAY", wayland) {}
    ScopedEnvironmentVariable x;
    ScopedEnvironmentVariable wayland;
};

TEST_F(SingleInstance, EachDesktopHasANameOfItsOwn)
{
    const struct {
        const char* x1;
        const char* wayland1;
        const char* x2;
        const char* wayland2;
        bool same;
    } cases[] = {
        {":1", "", ":1", "", true},
        {":1", "", ":1.0", "", true},  // the same server, its first screen named
        {":1", "", ":2", "", false},
        {"host:1", "", ":1", "", false},
        {"", "wayland-0", "", "wayland-1", false},
        {":1", "wayland-0", ":2", "wayland-0", true},  // the Wayland desktop, whatever its X server
        {":1", "wayland-0", ":1", "wayland-1", false},
    };
    const QString title = QStringLiteral("Tamrek - Zelvora 1.24 (Sunucu)");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "/" << c.wayland1 << " and " << c.x2 << "/" << c.wayland2);
        // Declared outside the block, so the name outlives the first desktop, whose variables are
        // restored before the second one sets its own.
        QString first;
        {
            Desktop desktop(c.x1, c.wayland1);
            first = sys::instanceName(title);
        }
        Desktop desktop(c.x2, c.wayland2);
        EXPECT_EQ(first == sys::instanceName(title), c.same);
        EXPECT_LT(QFile::encodeName(first).size(), 100) << "a socket path has room for little more";
    }
}

TEST_F(SingleInstance, WithNobodyListeningTheLookupFindsNothingAtOnce)
{
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(sys::activateRunningInstance(sys::instanceName(QStringLiteral("Başlık"))));
    // The limit of one second shows that the lookup does not sit out a long timeout when nobody
    // answers.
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

    // The file from leaveStaleSocket still occupies the path, so listening succeeds only if the
    // listener clears it away.
    sys::InstanceListener listener(name, [] {});
    EXPECT_TRUE(listener.isListening());
}

TEST_F(SingleInstance, ALiveListenerKeepsItsName)
{
    const QString name = sys::instanceName(QStringLiteral("Başlık"));
    sys::InstanceListener first(name, [] {});
    ASSERT_TRUE(first.isListening());
    // The counterpart of the takeover above: a socket file with a live listener behind it must not
    // be replaced, and the attempt must leave the first listener working.
    sys::InstanceListener second(name, [] {});
    EXPECT_FALSE(second.isListening());
    EXPECT_TRUE(first.isListening());
}

}  // namespace
