#pragma once
// A lock on a folder that one holder at a time may have, whether the others are other programs or
// other parts of the same one: a work on the folder's files that must not run twice at once holds
// it while it runs. Nothing is written into the folder for it.
#include <QString>
#include <memory>

namespace sys {

class FolderLock {
public:
    // The lock, or nullptr at once when another holder has it. A folder that cannot be locked at
    // all (a file system without locks) is worked on as if there were no lock to take.
    static std::unique_ptr<FolderLock> take(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(int descriptor) : descriptor_(descriptor) {}
    int descriptor_;  // -1 where nothing could be locked
};

}  // namespace sys
