#pragma once
// The file facts and file operations the start-up and the photo windows need, behind a seam.
#include <QDateTime>
#include <QString>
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
    // leaves the target as it was.
    virtual bool copyFile(const QString& source, const QString& target) = 0;
    // Creates one folder whose parent exists.
    virtual bool createFolder(const QString& path) = 0;
    virtual bool removeFile(const QString& path) = 0;
};

Files& files();
// nullptr puts the real file system back; returns the one it replaces.
Files* installFiles(Files* files);

}  // namespace sys
