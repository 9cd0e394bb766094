#include "tests/app/SystemCallLog.h"

#include <QFile>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <sys/syscall.h>
#include <unistd.h>

namespace calls {

namespace {

std::mutex guard;
bool logging = false;
std::vector<Call> log;
QString killText;

void note(Call call)
{
    const std::lock_guard lock(guard);
    if (!killText.isEmpty() && call.kind == Call::Kind::Flush && call.path.contains(killText)) kill(getpid(), SIGKILL);
    if (logging) log.push_back(std::move(call));
}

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
    const std::lock_guard lock(guard);
    killText = text;
}

}  // namespace calls

extern "C" int fsync(int descriptor)
{
    calls::note({calls::Call::Kind::Flush, calls::pathOf(descriptor), {}});
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    calls::note({calls::Call::Kind::Rename, QFile::decodeName(from), QFile::decodeName(to)});
    return renameat(AT_FDCWD, from, AT_FDCWD, to);
}
