/*
 * Puts a wrapper around SQLite's default VFS that makes chosen reads fail and passes the rest to
 * the real one. The constructor works out the byte range of the page and registers the wrapper as
 * the default, so connections opened later without naming a VFS go through xOpen, which marks the
 * files that are to fail. xRead then compares each read of a marked file with the range and uses
 * up the failures allowed. The object, the wrapper and the open files share one State, which must
 * outlive the connections.
 */
#include "tests/support/FailingReads.h"

#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cstring>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace damage {

// Reached in two ways: through the VFS's pAppData when a file is opened, and through the pointer
// kept in each open file. The two counters are atomic because connections may read in several
// threads.
struct FailingReads::State {
    sqlite3_vfs vfs{};
    sqlite3_vfs* real = nullptr;
    QString file;
    sqlite3_int64 from = 0;  // the bytes of the page
    sqlite3_int64 to = 0;
    int resultCode = SQLITE_IOERR_READ;
    std::atomic<int> left{0};
    std::atomic<int> failed{0};
};

namespace {

// An open file of the wrapping VFS: the real file follows it in the same memory.
struct File {
    // Must stay the first member: SQLite hands back a pointer to it, which is cast to the whole
    // File.
    sqlite3_file base;
    FailingReads::State* state;
    bool failing;  // the main file of a connection that only reads
};

// Steps over one File to the real VFS's own structure. The constructor makes room for both by
// adding their sizes in szOsFile.
sqlite3_file* realOf(sqlite3_file* file)
{
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<File*>(file) + 1);
}

int xClose(sqlite3_file* f)
{
    return realOf(f)->pMethods->xClose(realOf(f));
}

int xRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset)
{
    const File* file = reinterpret_cast<File*>(f);
    FailingReads::State& state = *file->state;
    // The read fails if it overlaps the page at all. For page 3 of 4096 bytes the range is 8192 up
    // to 12288, so a read of 4096 bytes at 4096 ends just before it and passes. The countdown
    // comes last, so only matching reads use it up; fetch_sub gives the value before subtracting,
    // so with 1 allowed the first read fails and later ones pass.
    if (file->failing && offset < state.to && offset + amount > state.from && state.left.fetch_sub(1) > 0) {
        ++state.failed;
        return state.resultCode;
    }
    return realOf(f)->pMethods->xRead(realOf(f), buffer, amount, offset);
}

int xWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset)
{
    return realOf(f)->pMethods->xWrite(realOf(f), buffer, amount, offset);
}

int xTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    return realOf(f)->pMethods->xTruncate(realOf(f), size);
}

int xSync(sqlite3_file* f, int flags)
{
    return realOf(f)->pMethods->xSync(realOf(f), flags);
}

int xFileSize(sqlite3_file* f, sqlite3_int64* size)
{
    return realOf(f)->pMethods->xFileSize(realOf(f), size);
}

int xLock(sqlite3_file* f, int level)
{
    return realOf(f)->pMethods->xLock(realOf(f), level);
}

int xUnlock(sqlite3_file* f, int level)
{
    return realOf(f)->pMethods->xUnlock(realOf(f), level);
}

int xCheckReservedLock(sqlite3_file* f, int* held)
{
    return realOf(f)->pMethods->xCheckReservedLock(realOf(f), held);
}

int xFileControl(sqlite3_file* f, int operation, void* argument)
{
    return realOf(f)->pMethods->xFileControl(realOf(f), operation, argument);
}

int xSectorSize(sqlite3_file* f)
{
    return realOf(f)->pMethods->xSectorSize(realOf(f));
}

int xDeviceCharacteristics(sqlite3_file* f)
{
    return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f));
}

// The first version of the methods: no shared memory (the files keep a rollback journal) and no
// memory-mapped reads, which would pass by xRead.
const sqlite3_io_methods kMethods = {1,     xClose, xRead,  xWrite, xTruncate, xSync, xFileSize, xLock, xUnlock, xCheckReservedLock,
                                     xFileControl, xSectorSize, xDeviceCharacteristics, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

int xOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags)
{
    auto* state = static_cast<FailingReads::State*>(vfs->pAppData);
    auto* file = reinterpret_cast<File*>(f);
    // SQLite calls xClose after a failed open if the methods are set, so they stay null until the
    // real open has succeeded.
    file->base.pMethods = nullptr;
    const int rc = state->real->xOpen(state->real, name, realOf(f), flags, outFlags);
    if (rc != SQLITE_OK) return rc;
    file->base.pMethods = &kMethods;
    file->state = state;
    // Journals and writing connections are left alone by the flags. Temporary files can come
    // without a name, so that is tested before the path, and canonical paths let a link or a
    // relative name match.
    file->failing = (flags & SQLITE_OPEN_MAIN_DB) && (flags & SQLITE_OPEN_READONLY) && name &&
                    QFileInfo(QFile::decodeName(name)).canonicalFilePath() == state->file;
    return SQLITE_OK;
}

int xDelete(sqlite3_vfs* vfs, const char* name, int syncDirectory)
{
    // The real VFS is passed as itself, not as the wrapper, because the wrapper's pAppData holds
    // the State and not what the real one keeps there.
    auto* real = static_cast<FailingReads::State*>(vfs->pAppData)->real;
    return real->xDelete(real, name, syncDirectory);
}

int xAccess(sqlite3_vfs* vfs, const char* name, int flags, int* result)
{
    auto* real = static_cast<FailingReads::State*>(vfs->pAppData)->real;
    return real->xAccess(real, name, flags, result);
}

int xFullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out)
{
    auto* real = static_cast<FailingReads::State*>(vfs->pAppData)->real;
    return real->xFullPathname(real, name, size, out);
}

}  // namespace

FailingReads::FailingReads(const QString& file, qint64 page, int resultCode, int times) : state_(std::make_unique<State>())
{
    State& state = *state_;
    // Looked up before registering; afterwards the default would be the wrapper itself and its
    // calls would never end.
    state.real = sqlite3_vfs_find(nullptr);
    state.file = QFileInfo(file).canonicalFilePath();
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &statement, nullptr);
    const sqlite3_int64 size = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 0;
    sqlite3_finalize(statement);
    sqlite3_close_v2(db);
    EXPECT_GT(size, 0) << file.toStdString();
    // Pages count from 1, so page 2 of 4096 bytes runs from 4096 up to, but not including, 8192.
    state.from = (page - 1) * size;
    state.to = page * size;
    state.resultCode = resultCode;
    state.left = times;
    // Everything but the opening of a file and the files' own methods is the real VFS's.
    state.vfs = *state.real;
    state.vfs.szOsFile = static_cast<int>(sizeof(File)) + state.real->szOsFile;
    state.vfs.zName = "failing-reads";
    state.vfs.pNext = nullptr;
    state.vfs.pAppData = &state;
    state.vfs.xOpen = xOpen;
    state.vfs.xDelete = xDelete;
    state.vfs.xAccess = xAccess;
    state.vfs.xFullPathname = xFullPathname;
    // The 1 makes the wrapper the default, which is how connections that name no VFS come to use
    // it.
    EXPECT_EQ(sqlite3_vfs_register(&state.vfs, 1), SQLITE_OK);
}

FailingReads::~FailingReads()
{
    // Connections opened through the wrapper must be closed by now, since their files point into
    // the State that is freed next.
    sqlite3_vfs_unregister(&state_->vfs);
}

int FailingReads::failed() const
{
    return state_->failed;
}

}  // namespace damage
