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

// Opens the side file, making it when it is missing. It is made for every account that may open
// the database: with the database file's permissions and group. What blocks is the lock on the
// side file, never the file itself: one left by a process that is gone, or made by another account
// without write permission for this one, is opened for reading, which is enough to lock it.
int openSideFile(const QByteArray& path, const struct stat& database)
{
    const mode_t mode = database.st_mode & 0666;
    const int created = open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (created >= 0) {
        (void)!fchmod(created, mode);
        (void)!fchown(created, static_cast<uid_t>(-1), database.st_gid);
        return created;
    }
    if (errno != EEXIST) return -1;
    const int descriptor = open(path.constData(), O_RDWR | O_CLOEXEC);
    if (descriptor >= 0 || errno != EACCES) return descriptor;
    return open(path.constData(), O_RDONLY | O_CLOEXEC);
}

}  // namespace

std::unique_ptr<FileLock> FileLock::acquire(const QString& databasePath, bool exclusive, bool readOnly)
{
    const QByteArray path = QFile::encodeName(databasePath + QStringLiteral("-lock"));
    struct stat database {};
    if (stat(QFile::encodeName(databasePath).constData(), &database) != 0) fail(errors::kCannotOpenFile, databasePath);
    for (int attempt = 0;; ++attempt) {
        const int descriptor = openSideFile(path, database);
        if (descriptor < 0) {
            if (errno == ENOENT && attempt + 1 < kAttempts) continue;  // removed by its last user meanwhile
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

bool FileLock::heldWhole(const QString& databasePath)
{
    return heldExclusively(QFile::encodeName(databasePath + QStringLiteral("-lock")));
}

FileLock::~FileLock()
{
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0 && sameFile(descriptor_, path_)) unlink(path_.constData());
    close(descriptor_);
}

}  // namespace jet::detail
