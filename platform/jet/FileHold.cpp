#include "platform/jet/ConnectionImpl.h"
#include "platform/jet/JetErrors.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <sqlite3.h>

namespace jet {

namespace {

constexpr int kPauseMilliseconds = 10;

}  // namespace

// SQLite's own locks on the file, taken as SQLite takes them up to the given one: up to the one a
// writer takes to write it, a reader or writer in any program, this one included, keeps them from
// being taken; up to the one a writer takes to begin, only another writer does. A step refused
// keeps the locks taken before it: a writer's about to write, refused, is kept as SQLite's pending
// lock, under which no new reader begins. SQLITE_OK, SQLITE_BUSY while another holds them, or the
// error that kept them from being taken.
int FileHold::Impl::stepUpTo(int level)
{
    for (const int step : {SQLITE_LOCK_SHARED, SQLITE_LOCK_RESERVED, SQLITE_LOCK_EXCLUSIVE}) {
        if (step > level) break;
        if (step <= held) continue;
        const int rc = file->pMethods->xLock(file, step);
        if (rc != SQLITE_OK) return rc;
        held = step;
    }
    return SQLITE_OK;
}

FileHold::Impl::~Impl()
{
    if (file) file->pMethods->xUnlock(file, SQLITE_LOCK_NONE);
    sqlite3_close_v2(db);
}

void FileHold::Impl::lock(int level)
{
    // Before its first lock is held the hold has read nothing: where another writer has begun, the
    // reader's lock just taken is let go of again, since that writer waits for it to go before it
    // writes. Once the writer's lock is held, and from the first read on, a lock refused is waited
    // for keeping what is held, so that no other program writes between: the readers in the file
    // finish under the pending lock, which no new reader passes. They are waited for as long as a
    // write of this program waits for the file, and the wait is shown.
    const bool first = held == SQLITE_LOCK_NONE;
    QElapsedTimer since;
    since.start();
    bool waited = false;
    const auto endWait = [&] {
        if (waited && waiting.over) waiting.over();
    };
    for (;;) {
        const int rc = stepUpTo(level);
        if (rc == SQLITE_OK) return endWait();
        if (rc != SQLITE_BUSY) {
            endWait();
            detail::fail(errors::kCannotOpenFile, path);
        }
        waited = true;
        if (since.elapsed() >= kBusyTimeoutMilliseconds || (waiting.goOn && !waiting.goOn())) {
            endWait();
            detail::fail(errors::kFileInUse, path);
        }
        if (first && held < SQLITE_LOCK_RESERVED) {
            file->pMethods->xUnlock(file, SQLITE_LOCK_NONE);
            held = SQLITE_LOCK_NONE;
        }
        QThread::msleep(kPauseMilliseconds);
    }
}

void FileHold::Impl::shareWithReaders()
{
    // The step down keeps the reader's lock throughout, so that no other program's write lands in
    // the file at any moment. A writer may take its lock to begin in the instant before the hold
    // takes that lock again; it cannot write while the hold's reader's lock lasts, and the hold
    // waits for it to give up.
    file->pMethods->xUnlock(file, SQLITE_LOCK_SHARED);
    held = SQLITE_LOCK_SHARED;
    lock(SQLITE_LOCK_RESERVED);
}

void FileHold::Impl::keepEveryoneOut()
{
    lock(SQLITE_LOCK_EXCLUSIVE);
}

FileHold::FileHold(std::unique_ptr<Impl> impl) : impl_(std::move(impl))
{
    detail::registerHeldFile(this, impl_->path, true);
}

FileHold::~FileHold()
{
    detail::registerHeldFile(this, impl_->path, false);
}

std::unique_ptr<FileHold> FileHold::take(const QString& path, Waiting waiting)
{
    auto impl = std::make_unique<Impl>();
    impl->path = QFileInfo(path).absoluteFilePath();
    impl->waiting = std::move(waiting);
    impl->sideLock = detail::FileLock::acquire(impl->path, true, false);
    // Opening a SQLite connection reads nothing of the file; only its locks are used.
    if (sqlite3_open_v2(QFile::encodeName(impl->path).constData(), &impl->db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_file_control(impl->db, "main", SQLITE_FCNTL_FILE_POINTER, &impl->file) != SQLITE_OK || !impl->file ||
        !impl->file->pMethods) {
        impl->file = nullptr;
        detail::fail(errors::kCannotOpenFile, impl->path);
    }
    // A journal that a write cut short left beside the file is rolled back first, as any
    // connection's first read would: once the file is held, a read of this program takes the
    // hold's own lock for a writer's, and would read the file as the cut write left it. A file
    // that does not read as a database is held all the same.
    sqlite3_exec(impl->db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    impl->keepEveryoneOut();
    return std::unique_ptr<FileHold>(new FileHold(std::move(impl)));
}

bool isHeldWhole(const QString& path)
{
    return detail::FileLock::heldWhole(QFileInfo(path).absoluteFilePath());
}

}  // namespace jet
