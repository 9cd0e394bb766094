#pragma once
// The file facts and file operations the start-up and the photo windows need, behind a seam.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace sys {

class Files {
public:
    virtual ~Files() = default;
    // True for an existing file and for an existing folder; a trailing separator is allowed.
    virtual bool exists(const QString& path) const = 0;
    // Local time of the last write; nothing when the file cannot be read.
    virtual std::optional<QDateTime> lastWriteTime(const QString& path) const = 0;
    // Copies over an existing target; the copy keeps the source's last-write time. A failed copy
    // leaves the target as it was. The copy is written beside the target under the target's name
    // followed by ".copy-" and six characters, where a copy cut short can be found again.
    virtual bool copyFile(const QString& source, const QString& target) = 0;
    // Moves a file over the target in the same folder, as moveDurably below.
    virtual bool moveFile(const QString& source, const QString& target) = 0;
    // Gives an existing file a second name in its folder (an existing file of that name is
    // replaced); false where the file system has no second names.
    virtual bool linkFile(const QString& existing, const QString& newName) = 0;
    // The names of the files of a folder that match one of the wildcard patterns, hidden ones too.
    virtual QStringList fileNames(const QString& folder, const QStringList& patterns) const = 0;
    // Creates one folder whose parent exists.
    virtual bool createFolder(const QString& path) = 0;
    virtual bool removeFile(const QString& path) = 0;
};

Files& files();

// Moves a file over the target in the same folder once the file and the folder are on the disk,
// and puts the folder's new state on the disk after: a power cut leaves the old target or the
// whole new one, never an empty or half-written file. False when the move was not made; the
// target then stays as it was.
bool moveDurably(const QString& source, const QString& target);
// Puts a new file, written beside the target and checked, in the target's place in one rename,
// once the file there is kept under the name given in its folder: as a second name for it, or as a
// copy of it where the file system has no second names. A file stands at the target at every
// moment, the old one or the new one, and a kept name never names half a file. False when it
// could not be done: the target then stays as it was, and no kept file is left.
bool replaceKeepingOld(const QString& target, const QString& newFile, const QString& keptName);
// nullptr puts the real file system back; returns the one it replaces.
Files* installFiles(Files* files);

}  // namespace sys
