#pragma once
// The machine a start-up runs on, in temporary folders: the program folder (where the database
// file goes) and the Program Files folder (under which the backup goes), today's date fixed, and
// the host facts of a current system with Turkish regional settings.
#include "app/frame/VeritabaniDosyasi.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "tests/app/FrameFixture.h"
#include "tests/app/RuntimeFolder.h"
#include "tests/support/SystemDoubles.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class StartupTest : public FrameTest {
protected:
    StartupTest() : folders(root.filePath(QStringLiteral("program")), root.filePath(QStringLiteral("pf")))
    {
        QDir(root.path()).mkpath(QStringLiteral("program"));
        QDir(root.path()).mkpath(QStringLiteral("pf"));
    }

    QString programFolder() const { return folders.programFolder(); }
    QString database() const { return programFolder() + QStringLiteral("Qlm.vtb"); }
    QString makerFolder() const { return folders.userDataFolder() + QStringLiteral("Tamrek/"); }
    QString backupFolder() const { return makerFolder() + QStringLiteral("Vtb Yedekleri/"); }
    QString backup() const { return backupFolder() + QStringLiteral("Qlm.ydk"); }

    static QDateTime yesterday() { return QDateTime(QDate::currentDate().addDays(-1), QTime(18, 30)); }
    static QDateTime todayEarly() { return QDateTime(QDate::currentDate(), QTime(0, 0, 1)); }

    static void setWritten(const QString& path, const QDateTime& written)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
        ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    }
    // A copy of a database file in place, last written at the given time.
    static void place(const QString& source, const QString& target, const QDateTime& written)
    {
        QFile::remove(target);
        ASSERT_TRUE(QFile::copy(source, target)) << target.toStdString();
        QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
        setWritten(target, written);
    }
    // An empty program folder and no maker folder, as on a machine the program never ran on.
    void emptyFolders()
    {
        QDir(programFolder()).removeRecursively();
        QDir(makerFolder()).removeRecursively();
        QDir().mkpath(programFolder());
    }
    // The start-up's restore of a missing database and its backup refresh, then, when asked, the
    // opening of the database; false when the program ended.
    bool startUpToTheDatabase(bool open)
    {
        ProgramKlasörü = programFolder();
        try {
            if (open) {
                VeritabanınaKadarBaşlat(VeritabanıDosyasıYolu(), YedekDosyasıYolu());
            } else {
                EksikVeritabanınıGeriYükle(VeritabanıDosyasıYolu(), YedekDosyasıYolu());
                YedeğiGüncelle(VeritabanıDosyasıYolu(), YedekDosyasıYolu());
            }
        } catch (const ProgramEnded&) {
            return false;
        }
        return true;
    }
    void placeDatabase(const QDateTime& written) { place(TestDatabase::deliveredFile(), database(), written); }
    void placeBackup(const QDateTime& written)
    {
        QDir().mkpath(backupFolder());
        place(TestDatabase::deliveredFile(), backup(), written);
    }

    TemporaryRuntimeFolder runtime;
    QTemporaryDir root;
    FakeFolders folders;
    FakeRegistry registry;  // no Program Files entry: the user data folder stands for it
    FixedClock clock{QDate::currentDate()};
    FakeOsFacts os{{sys::OsVersion::kPlatformNt, 10, 0, 19045, QString()}};
    FakeLocaleFacts locale;
};
