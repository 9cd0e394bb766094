#include "platform/system/FolderLock.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace sys {

std::unique_ptr<FolderLock> FolderLock::take(const QString& folder)
{
    // Each take opens the folder afresh: the lock belongs to that opening, so two holders in one
    // program keep each other out as two programs do.
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return std::unique_ptr<FolderLock>(new FolderLock(-1));
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return std::unique_ptr<FolderLock>(new FolderLock(descriptor));
    const int error = errno;
    ::close(descriptor);
    if (error == EWOULDBLOCK) return nullptr;
    return std::unique_ptr<FolderLock>(new FolderLock(-1));
}

FolderLock::~FolderLock()
{
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace sys
