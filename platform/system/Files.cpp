/*
 * Does file work on the local disk behind a Files object that installFiles can swap; an installed
 * object stays the caller's. LocalFiles sends both copies and moves through moveDurably, so new
 * content reaches its target by a rename after a flush. replaceKeepingOld works through files(),
 * so it also uses an installed object.
 */
#include "platform/system/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace sys {

namespace {

class LocalFiles : public Files {
public:
    bool exists(const QString& path) const override { return !path.isEmpty() && QFileInfo::exists(path); }

    std::optional<QDateTime> lastWriteTime(const QString& path) const override
    {
        const QFileInfo info(path);
        if (!info.exists()) return std::nullopt;
        return info.lastModified();
    }

    bool copyFile(const QString& source, const QString& target) override
    {
        const auto written = lastWriteTime(source);
        if (!written) return false;
        // Copy beside the target first and move it over, so a failure never leaves half a file.
        QTemporaryFile partial(QFileInfo(target).absoluteFilePath() + QStringLiteral(".copy-XXXXXX"));
        if (!partial.open()) return false;
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly)) return false;
        while (!in.atEnd()) {
            const QByteArray block = in.read(1 << 20);
            // An empty block alone is no failure, as the end may show only on reading; the error
            // state tells the two apart.
            if (block.isEmpty() && in.error() != QFileDevice::NoError) return false;
            if (partial.write(block) != block.size()) return false;
        }
        // Buffered bytes must be out before the time is set, or writing them later would give the
        // copy a new modification time.
        if (!partial.flush()) return false;
        partial.setFileTime(*written, QFileDevice::FileModificationTime);
        partial.setPermissions(in.permissions());
        partial.close();
        if (!moveDurably(partial.fileName(), target)) return false;
        // Until here every failed return lets the destructor delete the partial file. After the
        // move its old name is gone, so there is nothing left to delete.
        partial.setAutoRemove(false);
        return true;
    }

    bool moveFile(const QString& source, const QString& target) override { return moveDurably(source, target); }

    bool linkFile(const QString& existing, const QString& newName) override
    {
        const QByteArray name = QFile::encodeName(newName);
        // link refuses a name already in use, so the old one goes first; its absence is fine.
        if (::unlink(name.constData()) != 0 && errno != ENOENT) return false;
        return ::link(QFile::encodeName(existing).constData(), name.constData()) == 0;
    }

    QStringList fileNames(const QString& folder, const QStringList& patterns) const override
    {
        return QDir(folder).entryList(patterns, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    bool createFolder(const QString& path) override { return QDir().mkdir(path); }

    bool removeFile(const QString& path) override { return QFile::remove(path); }
};

Files* installed = nullptr;

// Puts a file's or a folder's state on the disk. A file system that cannot do so for a folder
// (it keeps no separate record of its folders) has nothing more to put there.
bool flush(const QString& path, bool folder)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (descriptor < 0) return false;
    // Settled before the close, which could change errno.
    const bool done = ::fsync(descriptor) == 0 || (folder && (errno == EINVAL || errno == ENOTSUP));
    ::close(descriptor);
    return done;
}

}  // namespace

bool moveDurably(const QString& source, const QString& target)
{
    const QString folder = QFileInfo(target).absolutePath();
    // The content goes to disk before the rename; otherwise the new name could survive a power cut
    // without its data.
    if (!flush(source, false) || !flush(folder, true)) return false;
    if (::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0) return false;
    // The result is ignored because the move is already made, and false would tell the caller that
    // the target is unchanged.
    flush(folder, true);
    return true;
}

bool replaceKeepingOld(const QString& target, const QString& newFile, const QString& keptName)
{
    const QString kept = QFileInfo(target).absoluteDir().filePath(keptName);
    // A second name costs no copying and still leads to the old content after the move, since the
    // rename redirects only the target's name.
    if (!files().linkFile(target, kept) && !files().copyFile(target, kept)) return false;
    if (files().moveFile(newFile, target)) return true;
    // The target was not replaced, so the kept name would only duplicate it.
    files().removeFile(kept);
    return false;
}

Files& files()
{
    static LocalFiles real;
    return installed ? *installed : real;
}

Files* installFiles(Files* files)
{
    return std::exchange(installed, files);
}

}  // namespace sys
