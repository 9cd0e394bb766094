/*
 * Fills three lists from the file system: the mounted devices, the folders along one path with the
 * subfolders at its end, and the matching files of one folder. The paths given to setDriveOf,
 * setPath and setFolder are first made absolute and clean, so they can be compared as plain text.
 * A folder is tested before its list is cleared, so a failed call leaves the old entries and path
 * in place. The lists do not know each other; their owner has to pass a change on.
 */
#include "platform/controls/FileLists.h"

#include "platform/controls/EntryRules.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace controls {

namespace {

constexpr int kPathRole = Qt::UserRole;

QString cleanFolder(const QString& path)
{
    // An empty path stands for the working directory here, as QDir takes it. Symbolic links are
    // not resolved.
    return QDir::cleanPath(QDir(path).absolutePath());
}

bool readableFolder(const QString& path)
{
    const QFileInfo info(path);
    // A folder needs the execute permission to be entered. The empty test matters for refresh()
    // before any path was set.
    return !path.isEmpty() && info.isDir() && info.isReadable() && info.isExecutable();
}

bool lies(const QString& path, const QString& root)
{
    // The added slash keeps "/homework" from lying in "/home"; the root "/" already ends in one
    // and must not become "//".
    return path == root || path.startsWith(root.endsWith(u'/') ? root : root + u'/');
}

}  // namespace

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    setDrives(machineDrives());
    wheelOnlyWithFocus(this);
    connect(this, &QComboBox::currentIndexChanged, this, &DriveList::changed);
}

QStringList DriveList::machineDrives()
{
    QStringList roots{QDir::rootPath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Leaves out file systems without a device file, such as proc or tmpfs.
        if (!volume.isValid() || !volume.device().startsWith("/dev/")) continue;
        const QString root = cleanFolder(volume.rootPath());
        if (!roots.contains(root)) roots << root;
    }
    return roots;
}

void DriveList::setDrives(const QStringList& roots)
{
    const QSignalBlocker quiet(this);
    const QString chosen = currentText();
    clear();
    addItems(roots);
    // A drive that is gone gives -1, which becomes 0, the first entry; the blocker keeps even that
    // from sending changed().
    setCurrentIndex(std::max<int>(0, static_cast<int>(roots.indexOf(chosen))));
}

void DriveList::setDriveOf(const QString& path)
{
    const QString folder = cleanFolder(path);
    int best = -1;
    // With "/" and "/media/disk" listed, "/media/disk/a" lies in both and the longer root wins.
    for (int i = 0; i < count(); ++i)
        if (lies(folder, itemText(i)) && (best < 0 || itemText(i).size() > itemText(best).size())) best = i;
    if (best >= 0) setCurrentIndex(best);
}

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setPath(item->data(kPathRole).toString()); });
}

bool FolderList::setPath(const QString& path)
{
    const QString folder = cleanFolder(path);
    // Compared before show(), which overwrites path_.
    const bool other = folder != path_;
    if (!show(folder)) return false;
    if (other) emit changed();
    return true;
}

void FolderList::refresh()
{
    show(path_);
}

bool FolderList::show(const QString& folder)
{
    if (!readableFolder(folder)) return false;
    clear();
    QStringList parts = folder.split(u'/', Qt::SkipEmptyParts);
    QString walked = QDir::rootPath();
    auto add = [this](const QString& text, const QString& path, int depth) {
        auto* item = new QListWidgetItem(QString(depth * 2, u' ') + text, this);
        item->setData(kPathRole, path);
        return item;
    };
    // For "/srv/data" this adds "/" with no indent, "srv" with 2 spaces and "data" with 4; the
    // subfolders follow with 6. The full path goes into the item's data because the shown text is
    // indented.
    QListWidgetItem* current = add(walked, walked, 0);
    for (int depth = 0; depth < parts.size(); ++depth) {
        walked = QDir(walked).filePath(parts.at(depth));
        current = add(parts.at(depth), walked, depth + 1);
    }
    const QStringList subfolders = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& sub : subfolders) add(sub, QDir(folder).filePath(sub), static_cast<int>(parts.size()) + 1);
    setCurrentItem(current);
    path_ = folder;
    return true;
}

FileList::FileList(QWidget* parent) : ListBox(parent)
{
    setSorted(true);
}

void FileList::setPattern(const QString& pattern)
{
    // An empty pattern leaves no name filters, and QDir then lists every file.
    patterns_ = pattern.split(u';', Qt::SkipEmptyParts);
    if (!folder_.isEmpty()) setFolder(folder_);
}

bool FileList::setFolder(const QString& folder)
{
    const QString cleaned = cleanFolder(folder);
    if (!readableFolder(cleaned)) return false;
    clear();
    // Without QDir::CaseSensitive the patterns ignore letter case.
    for (const QString& name : QDir(cleaned).entryList(patterns_, QDir::Files | QDir::Hidden)) addItem(name);
    folder_ = cleaned;
    return true;
}

QString FileList::fileName() const
{
    return text(listIndex());
}

}  // namespace controls
