#include "platform/jet/FileLock.h"

#include "platform/jet/JetErrors.h"

#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jet::detail {

namespace {

// A lock refused for this long is held, not merely changing hands (a closing connection holds
// the lock exclusively for the moment it takes to remove the side file).
constexpr int kAttempts = 20;
constexpr int kPauseMilliseconds = 10;

bool sameFile(int descriptor, const QByteArray& path)
{
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor, &opened) == 0 && stat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// Whether some connection holds the side file exclusively.
bool heldExclusively(const QByteArray& path)
{
    const int probe = open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (probe < 0) return false;
    const bool held = flock(probe, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(probe);
    return held;
}

}  // namespace

std::unique_ptr<FileLock> FileLock::acquire(const QString& databasePath, bool exclusive, bool readOnly)
{
    const QByteArray path = QFile::encodeName(databasePath + QStringLiteral("-lock"));
    for (int attempt = 0;; ++attempt) {
        const int descriptor = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (descriptor < 0) {
            if (readOnly && (errno == EACCES || errno == EROFS || errno == EPERM)) return nullptr;
            fail(errors::kCannotOpenFile, databasePath);
        }
        if (flock(descriptor, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
            const int error = errno;
            close(descriptor);
            if (error != EWOULDBLOCK) fail(errors::kCannotOpenFile, databasePath);
            if (attempt + 1 < kAttempts) {
                QThread::msleep(kPauseMilliseconds);
                continue;
            }
            if (!exclusive || heldExclusively(path)) fail(errors::kExclusivelyLocked, databasePath);
            fail(errors::kFileInUse, databasePath);
        }
        // The last user of the file removes the side file; a lock taken on a removed file is
        // taken again on the new one.
        if (!sameFile(descriptor, path)) {
            close(descriptor);
            continue;
        }
        return std::unique_ptr<FileLock>(new FileLock(descriptor, path));
    }
}

FileLock::~FileLock()
{
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0 && sameFile(descriptor_, path_)) unlink(path_.constData());
    close(descriptor_);
}

}  // namespace jet::detail
