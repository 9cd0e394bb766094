/*
 * Drives the controls that pick a file by folder and drive: the file and folder lists over real
 * temporary folders, the drive list over made-up drive paths. The tests set a path, then read back
 * the rows, the current entry or the number of change signals. A folder that cannot be read must
 * leave the control as it was, and choosing what is already chosen must not count as a change.
 */
#include "platform/controls/FileLists.h"
#include "tests/support/WidgetDriving.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Creates an empty file. A failed open fails the test but returns only from here, because
// ASSERT_TRUE leaves the function it stands in, which must return void.
void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

TEST(FileList, ListsTheFilesMatchingThePatternInAnyLetterCaseInNameOrder)
{
    QTemporaryDir dir;
    for (const char* name : {"zeytin.bmp", "Armut.JPG", "ceviz.jpeg", "not.txt", "elma.Jpg"}) touch(dir.filePath(name));
    // A folder whose name fits *.jpg, to show that the list takes files only.
    QDir(dir.path()).mkdir("alt.jpg");

    controls::FileList list;
    list.setPattern("*.bmp;*.jpg");
    ASSERT_TRUE(list.setFolder(dir.path()));
    EXPECT_EQ(list.folder(), QDir::cleanPath(dir.path()));
    EXPECT_EQ(sürme::metinler(list), (QStringList{"Armut.JPG", "elma.Jpg", "zeytin.bmp"}));
    EXPECT_TRUE(list.fileName().isEmpty());
    list.setListIndex(1);
    EXPECT_EQ(list.fileName(), "elma.Jpg");

    EXPECT_FALSE(list.setFolder(dir.filePath("yok")));
    EXPECT_EQ(list.count(), 3) << "a folder that cannot be read changes nothing";
    EXPECT_EQ(list.folder(), QDir::cleanPath(dir.path()));
}

TEST(FolderList, ShowsTheWayFromTheRootAndTheSubfoldersAndOpensAnEntry)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("fotolar/2024");
    QDir(dir.path()).mkpath("fotolar/Arşiv");
    const QString fotolar = QDir::cleanPath(dir.filePath("fotolar"));

    controls::FolderList list;
    QSignalSpy changes(&list, &controls::FolderList::changed);
    ASSERT_TRUE(list.setPath(fotolar));
    EXPECT_EQ(list.path(), fotolar);
    EXPECT_EQ(changes.count(), 1);
    // One row for each part of the path below the root row. For /tmp/x/fotolar depth is 3: rows 0
    // to 3 lead down to fotolar, and rows 4 and 5 are its two subfolders, six in all.
    const int depth = static_cast<int>(fotolar.split('/', Qt::SkipEmptyParts).size());
    ASSERT_EQ(list.count(), depth + 1 + 2);
    EXPECT_EQ(list.item(0)->text(), "/");
    EXPECT_EQ(list.currentRow(), depth);
    EXPECT_EQ(list.item(depth)->text().trimmed(), "fotolar");
    EXPECT_EQ(list.item(depth + 1)->text().trimmed(), "2024");
    EXPECT_EQ(list.item(depth + 2)->text().trimmed(), "Arşiv");
    // The indent is part of the row's text, hence trimmed() above; a subfolder's name must start
    // further right than its parent's.
    EXPECT_GT(list.item(depth + 1)->text().indexOf("2024"), list.item(depth)->text().indexOf("fotolar"));

    emit list.itemActivated(list.item(depth + 2));
    EXPECT_EQ(list.path(), fotolar + "/Arşiv");
    EXPECT_EQ(changes.count(), 2);
    // The rows above fotolar are the same on the way to Arşiv, so row depth - 1 is still the
    // temporary folder.
    emit list.itemActivated(list.item(depth - 1));
    EXPECT_EQ(list.path(), QDir::cleanPath(dir.path()));

    EXPECT_FALSE(list.setPath(dir.filePath("yok")));
    EXPECT_EQ(list.path(), QDir::cleanPath(dir.path()));
    EXPECT_EQ(changes.count(), 3);
    ASSERT_TRUE(list.setPath(dir.path()));
    EXPECT_EQ(changes.count(), 3) << "the same folder again is no change";
}

TEST(DriveList, ChoosesTheDriveHoldingAPathAndTellsOfAnotherDrive)
{
    EXPECT_EQ(controls::DriveList::machineDrives().value(0), "/");

    controls::DriveList list;
    list.setDrives({"/", "/media/usb", "/media/usb2"});
    QSignalSpy changes(&list, &controls::DriveList::changed);
    // The texts of all three drives begin this path, so the longest has to win; a first match
    // would give "/".
    list.setDriveOf("/media/usb2/fotolar");
    EXPECT_EQ(list.drive(), "/media/usb2");
    list.setDriveOf("/media/usb");
    EXPECT_EQ(list.drive(), "/media/usb");
    list.setDriveOf("/home/kullanici");
    EXPECT_EQ(list.drive(), "/");
    EXPECT_EQ(changes.count(), 3);
    // Also held by "/", the drive already chosen, so no fourth signal.
    list.setDriveOf("/usr");
    EXPECT_EQ(changes.count(), 3);
}

}  // namespace
