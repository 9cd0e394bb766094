#pragma once
// Who holds a database file: every connection holds a lock on a small side file beside it
// (the file's path followed by "-lock"), shared for a shared open and exclusive for an exclusive
// one, until it closes. SQLite's own locks only cover the moments of reading and writing, which a
// second writer waits out; this lock is what makes an exclusive open keep everyone else out.
// Internal to the layer.
#include <QString>
#include <memory>

namespace jet::detail {

class FileLock {
public:
    // Fails with 3356 when another connection holds the file exclusively, with 3045 when an
    // exclusive open finds the file in use, with 3051 when the lock cannot be made (a read-only
    // open in a folder where nothing can be written goes on without one).
    static std::unique_ptr<FileLock> acquire(const QString& databasePath, bool exclusive, bool readOnly);
    // Whether some connection or hold has the file exclusively at this moment.
    static bool heldWhole(const QString& databasePath);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    FileLock(int descriptor, QByteArray path) : descriptor_(descriptor), path_(std::move(path)) {}
    int descriptor_;
    QByteArray path_;
};

}  // namespace jet::detail
