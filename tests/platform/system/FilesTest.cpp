/*
 * Runs the operations behind sys::files() on real files, with a new temporary folder in each test
 * so that no test sees another's files. writeFile plants a file with known bytes and a known
 * modification time, the operation under test works on it, and contentOf or a folder listing shows
 * what is on disk afterwards. Failures are expected as return values, false or nullopt.
 */
#include "platform/system/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A failed ASSERT_TRUE leaves only this helper, not the calling test, which goes on without the
// file.
void writeFile(const QString& path, const QByteArray& content, const QDateTime& written)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    // The bytes must reach the disk before the time is set: a buffered write landing later would
    // move the modification time to now.
    file.flush();
    file.setFileTime(written, QFileDevice::FileModificationTime);
}

// Gives an empty array for an unreadable file as well as for an empty one, so compare it with
// non-empty content.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(Files, ExistsForFilesAndFoldersWithOrWithoutTheTrailingSeparator)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Qlm.vtb"));
    writeFile(file, "veri", QDateTime::currentDateTime());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Vtb Yedekleri")));

    auto& files = sys::files();
    EXPECT_TRUE(files.exists(file));
    EXPECT_TRUE(files.exists(dir.filePath(QStringLiteral("Vtb Yedekleri"))));
    EXPECT_TRUE(files.exists(dir.filePath(QStringLiteral("Vtb Yedekleri/"))));
    EXPECT_FALSE(files.exists(dir.filePath(QStringLiteral("Qlm.ydk"))));
    EXPECT_FALSE(files.exists(QString()));
}

TEST(Files, TellsTheLastWriteTime)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Qlm.vtb"));
    // Whole seconds, so the comparison holds on file systems that keep no fractions.
    const QDateTime written(QDate(2024, 2, 29), QTime(17, 45, 12));
    writeFile(file, "veri", written);
    EXPECT_EQ(sys::files().lastWriteTime(file), written);
    EXPECT_EQ(sys::files().lastWriteTime(dir.filePath(QStringLiteral("yok"))), std::nullopt);
}

TEST(Files, ACopyReplacesTheTargetAndKeepsTheSourcesLastWriteTime)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("Qlm.ydk"));
    const QString target = dir.filePath(QStringLiteral("Qlm.vtb"));
    const QDateTime written(QDate(2023, 12, 31), QTime(23, 59, 58));
    writeFile(source, "yedek", written);
    // The old content is longer than the new, 9 bytes against 5, so a copy that did not cut the
    // target would leave a visible tail.
    writeFile(target, "eski veri", QDateTime::currentDateTime());

    ASSERT_TRUE(sys::files().copyFile(source, target));
    EXPECT_EQ(contentOf(target), QByteArray("yedek"));
    EXPECT_EQ(sys::files().lastWriteTime(target), written);
    // Hidden files are listed too, so a helper file left behind by the copy would show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{QStringLiteral("Qlm.vtb"), QStringLiteral("Qlm.ydk")}));
}

TEST(Files, AFailedCopyLeavesTheTargetAsItWas)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Qlm.vtb"));
    writeFile(target, "veri", QDateTime::currentDateTime());
    EXPECT_FALSE(sys::files().copyFile(dir.filePath(QStringLiteral("yok.ydk")), target));
    // Here the source is good and the target's folder is missing; the call before fails on the
    // source instead.
    EXPECT_FALSE(sys::files().copyFile(target, dir.filePath(QStringLiteral("yok/Qlm.ydk"))));
    EXPECT_EQ(contentOf(target), QByteArray("veri"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Qlm.vtb")});
}

TEST(Files, CreatesOneFolderAndRemovesFiles)
{
    QTemporaryDir dir;
    auto& files = sys::files();
    EXPECT_TRUE(files.createFolder(dir.filePath(QStringLiteral("Tamrek"))));
    EXPECT_TRUE(files.createFolder(dir.filePath(QStringLiteral("Tamrek/Vtb Yedekleri"))));
    // One call makes one level: the parent "Yok" does not exist, so "Alt" is refused, while
    // "Tamrek" was made first above.
    EXPECT_FALSE(files.createFolder(dir.filePath(QStringLiteral("Yok/Alt"))));
    EXPECT_TRUE(files.exists(dir.filePath(QStringLiteral("Tamrek/Vtb Yedekleri/"))));

    const QString file = dir.filePath(QStringLiteral("Tamrek/Vtb Yedekleri/Qlm.ydk"));
    writeFile(file, "yedek", QDateTime::currentDateTime());
    EXPECT_TRUE(files.removeFile(file));
    EXPECT_FALSE(files.exists(file));
    EXPECT_FALSE(files.removeFile(file));
}

}  // namespace
