/*
 * Stands in for fsync and rename in this test program: each call is noted, then passed to the
 * kernel. One mutex guards the log and the pending signal, which the functions at the end of the
 * namespace set up.
 */
#include "tests/app/SystemCallLog.h"

#include <QFile>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace calls {

namespace {

std::mutex guard;
bool logging = false;
std::vector<Call> log;
QString signalText;
int signalNumber = 0;

// The signal is cleared as it is taken, so it fires once, and it is sent only after the lock is
// released.
void note(Call call)
{
    int signal = 0;
    {
        const std::lock_guard lock(guard);
        if (signalNumber != 0 && call.kind == Call::Kind::Flush && call.path.contains(signalText)) signal = std::exchange(signalNumber, 0);
        if (logging) log.push_back(std::move(call));
    }
    if (signal != 0) kill(getpid(), signal);
}

void signalAtFlushOf(const QString& text, int signal)
{
    const std::lock_guard lock(guard);
    signalText = text;
    signalNumber = signal;
}

// readlink writes no closing zero, so the length it returns bounds the name; a failure gives an
// empty path.
QString pathOf(int descriptor)
{
    char target[4096];
    const ssize_t length = readlink(QByteArray("/proc/self/fd/" + QByteArray::number(descriptor)).constData(), target, sizeof target - 1);
    return length > 0 ? QFile::decodeName(QByteArray(target, static_cast<qsizetype>(length))) : QString();
}

}  // namespace

void startLog()
{
    const std::lock_guard lock(guard);
    log.clear();
    logging = true;
}

std::vector<Call> takeLog()
{
    const std::lock_guard lock(guard);
    logging = false;
    return std::move(log);
}

void killAtFlushOf(const QString& text)
{
    signalAtFlushOf(text, SIGKILL);
}

void stopAtFlushOf(const QString& text)
{
    signalAtFlushOf(text, SIGSTOP);
}

}  // namespace calls

extern "C" int fsync(int descriptor)
{
    // Noted before the real flush, so a kill strikes while the data is still unflushed.
    calls::note({calls::Call::Kind::Flush, calls::pathOf(descriptor), {}});
    // Calling fsync by name would come back to this function without end.
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    calls::note({calls::Call::Kind::Rename, QFile::decodeName(from), QFile::decodeName(to)});
    return renameat(AT_FDCWD, from, AT_FDCWD, to);
}
