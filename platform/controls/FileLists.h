#pragma once
// The three lists of a file chooser: the drives, the folders of one path and the files of one
// folder that match a pattern. Each tells of a change of its own (another drive, another folder)
// by changed(), whether the user or the code made it.
#include "platform/controls/ListBox.h"

#include <QComboBox>
#include <QListWidget>
#include <QStringList>

namespace controls {

// The drives as a drop-down list, each by its root folder; the mouse wheel changes the drive only
// while the list has the focus.
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);  // filled with machineDrives()

    // The root folder first, then the mount point of each mounted storage device.
    static QStringList machineDrives();
    // Replaces the drives without choosing another one; the first is chosen when none was.
    void setDrives(const QStringList& roots);
    QString drive() const { return currentText(); }
    // Chooses the drive that holds the path: the one whose root is the longest start of it.
    void setDriveOf(const QString& path);

signals:
    void changed();
};

// The folders of one path: each folder from the root down to the current one, indented by its
// depth, then the current one's subfolders. Opening an entry (double click, Enter) makes it current.
class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);

    QString path() const { return path_; }
    // False, with nothing changed, when the folder cannot be read.
    bool setPath(const QString& path);
    // Reads the current folder's subfolders again.
    void refresh();

signals:
    void changed();

private:
    bool show(const QString& path);

    QString path_;
};

// The files of one folder whose names match the pattern, in name order; choosing one is the list's
// click.
class FileList : public ListBox {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent = nullptr);

    // Patterns separated by ";", such as "*.bmp;*.jpg"; letter case is ignored.
    void setPattern(const QString& pattern);
    QString folder() const { return folder_; }
    // False, with the list as it was, when the folder cannot be read.
    bool setFolder(const QString& folder);
    // The chosen file's name; empty when none is chosen.
    QString fileName() const;

private:
    QStringList patterns_;
    QString folder_;
};

}  // namespace controls
