#include "platform/jet/FileLock.h"
#include "platform/jet/JetErrors.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <sqlite3.h>

namespace jet {

namespace {

// A lock refused for this long is held, not merely taken for a moment's read.
constexpr int kAttempts = 20;
constexpr int kPauseMilliseconds = 10;

// SQLite's own locks on the file, taken up to the one a writer takes to write it, as SQLite takes
// them: a reader or writer in any program, this one included, keeps them from being taken.
// SQLITE_OK, SQLITE_BUSY while another holds them, or the error that kept them from being taken.
int lockAsAWriter(sqlite3_file* file)
{
    for (const int level : {SQLITE_LOCK_SHARED, SQLITE_LOCK_RESERVED, SQLITE_LOCK_EXCLUSIVE}) {
        const int rc = file->pMethods->xLock(file, level);
        if (rc != SQLITE_OK) {
            file->pMethods->xUnlock(file, SQLITE_LOCK_NONE);
            return rc;
        }
    }
    return SQLITE_OK;
}

}  // namespace

struct FileHold::Impl {
    ~Impl()
    {
        if (file) file->pMethods->xUnlock(file, SQLITE_LOCK_NONE);
        sqlite3_close_v2(db);
    }
    std::unique_ptr<detail::FileLock> lock;
    sqlite3* db = nullptr;
    sqlite3_file* file = nullptr;  // SQLite's handle on the file, which carries its locks
};

FileHold::FileHold(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

FileHold::~FileHold() = default;

std::unique_ptr<FileHold> FileHold::take(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    auto impl = std::make_unique<Impl>();
    impl->lock = detail::FileLock::acquire(absolute, true, false);
    // Opening a SQLite connection reads nothing of the file; only its locks are used, never its pages.
    if (sqlite3_open_v2(QFile::encodeName(absolute).constData(), &impl->db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_file_control(impl->db, "main", SQLITE_FCNTL_FILE_POINTER, &impl->file) != SQLITE_OK || !impl->file ||
        !impl->file->pMethods) {
        impl->file = nullptr;
        detail::fail(errors::kCannotOpenFile, absolute);
    }
    for (int attempt = 1;; ++attempt) {
        const int rc = lockAsAWriter(impl->file);
        if (rc == SQLITE_OK) break;
        if (rc != SQLITE_BUSY) detail::fail(errors::kCannotOpenFile, absolute);
        if (attempt == kAttempts) detail::fail(errors::kFileInUse, absolute);
        QThread::msleep(kPauseMilliseconds);
    }
    return std::unique_ptr<FileHold>(new FileHold(std::move(impl)));
}

}  // namespace jet
