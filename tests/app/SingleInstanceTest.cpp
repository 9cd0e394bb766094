#include "app/frame/AnaForm.h"
#include "app/frame/BaslangicModulu.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "platform/system/SingleInstance.h"
#include "tests/app/FrameFixture.h"
#include "tests/app/RuntimeFolder.h"
#include "tests/support/ScopedEnvironment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <cstdlib>

namespace {

constexpr int kNothingFound = 3;

// The second start, as its own process: this test program run again with one of the cases below,
// which run only when asked for by name.
TEST(DISABLED_SecondStart, FindsTheFirstCopyOrGoesOn)
{
    PencereBaşlığı = PencereBaşlığınıOluştur();
    ÇalışanKopyayıÖneGetir();  // ends the process at once when a copy was found
    std::_Exit(kNothingFound);
}

// A first copy that listens until it is killed, leaving its socket behind.
TEST(DISABLED_SecondStart, ListensUntilKilled)
{
    sys::InstanceListener listener(sys::instanceName(PencereBaşlığınıOluştur()), [] {});
    std::printf("listening\n");
    std::fflush(stdout);
    QTimer::singleShot(30000, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

class SingleInstanceAcrossProcesses : public FrameTest {
protected:
    SingleInstanceAcrossProcesses() { PencereBaşlığı = PencereBaşlığınıOluştur(); }
    ~SingleInstanceAcrossProcesses() override
    {
        if (AnaForm* window = AçıkAnaForm()) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void start(QProcess& process, const char* testCase)
    {
        process.setProgram(QCoreApplication::applicationFilePath());
        process.setArguments({QStringLiteral("--gtest_also_run_disabled_tests"),
                              QStringLiteral("--gtest_filter=DISABLED_SecondStart.") + QString::fromLatin1(testCase)});
        process.start();
        ASSERT_TRUE(process.waitForStarted());
    }

    // Runs a second start while this process goes on handling its events, as the first copy does;
    // on the same desktop, or on the X display named.
    static int secondStart(const QString& display = {})
    {
        QProcess process;
        if (!display.isEmpty()) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
            environment.insert(QStringLiteral("DISPLAY"), display);
            process.setProcessEnvironment(environment);
        }
        start(process, "FindsTheFirstCopyOrGoesOn");
        const QDeadlineTimer deadline(30000);
        while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            QCoreApplication::processEvents();
            process.waitForFinished(10);
        }
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return process.exitCode();
    }

    TemporaryRuntimeFolder runtime;
};

TEST_F(SingleInstanceAcrossProcesses, ASecondStartBringsTheLoadedMainWindowForwardAndEnds)
{
    EXPECT_EQ(secondStart(), kNothingFound) << "no copy runs yet";

    // Created, as during the first copy's splash, but not loaded: it does not bear its title yet.
    auto* window = new AnaForm;
    EXPECT_EQ(secondStart(), kNothingFound);

    window->MDIForm_Load();
    window->showMinimized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->isMinimized());
    EXPECT_EQ(secondStart(), 0) << "found: the second process ends at once";
    EXPECT_EQ(window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized), Qt::WindowNoState);
    EXPECT_TRUE(window->isVisible());

    window->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_EQ(secondStart(), 0);
    EXPECT_FALSE(window->isMaximized()) << "restored to its normal state";
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(SingleInstanceAcrossProcesses, EachDesktopOfTheUserHasItsOwnCopy)
{
    const ScopedEnvironmentVariable wayland("WAYLAND_DISPLAY", {});
    const ScopedEnvironmentVariable display("DISPLAY", ":41");
    auto* window = new AnaForm;
    window->MDIForm_Load();
    window->showMaximized();
    QCoreApplication::processEvents();

    EXPECT_EQ(secondStart(QStringLiteral(":42")), kNothingFound) << "another desktop starts a copy of its own";
    EXPECT_TRUE(window->isMaximized()) << "and leaves this desktop's window as it was";
    EXPECT_EQ(secondStart(QStringLiteral(":41.0")), 0) << "this desktop finds its copy";
    EXPECT_FALSE(window->isMaximized());
}

TEST_F(SingleInstanceAcrossProcesses, TheSocketOfACopyThatCrashedDoesNotBlockAStart)
{
    QProcess crashed;
    start(crashed, "ListensUntilKilled");
    const QDeadlineTimer deadline(30000);
    while (!crashed.readAllStandardOutput().contains("listening") && !deadline.hasExpired()) crashed.waitForReadyRead(100);
    ASSERT_FALSE(deadline.hasExpired());
    crashed.kill();
    crashed.waitForFinished();

    EXPECT_EQ(secondStart(), kNothingFound) << "nothing answers behind the socket left behind";

    auto* window = new AnaForm;
    window->MDIForm_Load();
    EXPECT_EQ(secondStart(), 0) << "the new copy took the name over";
}

}  // namespace
