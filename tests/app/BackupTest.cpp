/*
 * Lays a database and a backup with chosen dates in test folders, runs the start-up as far as the
 * database, and judges the result by the message boxes shown and by what then lies on disk. A
 * snapshot of the backup taken before the run is compared with one taken after it, so a kept
 * backup must match in both content and date. Copies, moves and date readings can be made to fail
 * for a single run. The table-driven tests empty the folders before each case, since one start
 * leaves files that would change the next.
 */
#include "app/frame/VeritabaniDosyasi.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "tests/app/StartupFixture.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <optional>

namespace {

using controls::Answer;
using controls::Icon;

const QString kRestoreQuestion = QStringLiteral("\"Qlm.vtb\" adlı veritabanı dosyanız bulunamadı.\r\nYedekten oluşturulsun mu?");
const QString kNoDatabase = QStringLiteral(
    "\"Qlm.vtb\" adlı veritabanı dosyanıza ulaşılamadığı için program başlayamıyor! \nLütfen kontrol edip tekrar deneyiniz.");

// The real file system, but its copies or its dates can be made to fail.
class UnreliableFiles : public ForwardingFiles {
public:
    // One flag stops both copying and moving, so restoring a database and putting a new backup in
    // place fail alike.
    bool copiesFail = false;
    bool datesUnreadable = false;

    // An empty optional stands for a date that could not be read, which differs from a file that
    // is old.
    std::optional<QDateTime> lastWriteTime(const QString& path) const override
    {
        return datesUnreadable ? std::nullopt : next().lastWriteTime(path);
    }
    // The flag is tested first, so a failing copy never reaches the real file system and leaves no
    // half-written target.
    bool copyFile(const QString& source, const QString& target) override { return !copiesFail && next().copyFile(source, target); }
    bool moveFile(const QString& source, const QString& target) override { return !copiesFail && next().moveFile(source, target); }
};

// A snapshot for telling whether a file was left alone. With the date beside the digest, a file
// rewritten with the same bytes still counts as changed.
struct FileState {
    bool exists = false;
    QByteArray digest;
    QDateTime written;
    bool operator==(const FileState&) const = default;
};

FileState stateOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives the default state. Two such states are equal, so a backup
    // that was missing before and after the run passes as kept.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return {true, QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256), QFileInfo(path).lastModified()};
}

class BackupAndRestore : public StartupTest {
protected:
    // Steps 9 and 10 of the start-up; false when the program ended.
    bool run() { return startUpToTheDatabase(false); }

    // A backup written at the last refresh: after the start of today, and a database the program opens.
    void expectFreshBackup()
    {
        EXPECT_GE(QFileInfo(backup()).lastModified(), QDateTime(QDate::currentDate(), QTime(0, 0)));
        jet::OpenOptions options = TestDatabase::sharedOptions();
        // The connection is a temporary that closes at the end of this statement, so the backup is
        // no longer held when the caller reads its digest.
        EXPECT_NO_THROW(jet::Connection::open(backup(), options)->checkIntegrity());
        EXPECT_EQ(strayFiles(), QStringList()) << "no temporary copy is left behind";
    }

    // What lies in the backup folder besides the backup and the dated ones before it.
    QStringList strayFiles() const
    {
        // Dated copies are told by their full name: Qlm-2026-03-01.ydk matches, while the same
        // name with anything before or after it is reported as stray.
        static const QRegularExpression dated(QStringLiteral("^Qlm-\\d{4}-\\d{2}-\\d{2}\\.ydk$"));
        QStringList stray;
        // Hidden files are listed too, so a leftover with a hidden attribute does not escape. A
        // folder that does not exist gives an empty list, which suits the cases without folders.
        for (const QString& name : QDir(backupFolder()).entryList(QDir::Files | QDir::Hidden))
            if (name != QLatin1String("Qlm.ydk") && !dated.match(name).hasMatch()) stray.append(name);
        return stray;
    }
    // The box text is the cause, a line break and the sentence about the kept backup. That last
    // sentence also decides which icon the test expects.
    QString refreshFailed(const QString& cause) const
    {
        return cause + QStringLiteral("\nVeritabanınızın yedeği yenilenemedi; önceki yedek korundu.");
    }
};

// HeldExclusively places the same file as Yesterday and then holds it open, so a refresh would be
// due were it not for the lock.
enum class Db { Missing, Yesterday, Today, HeldExclusively };
// Yesterday is placed three days before yesterday, four days back from today, so the dated copy
// made from it has a day of its own.
enum class Backup { NoFolders, EmptyFolder, Yesterday, Today };
enum class Then { Kept, Refreshed };

struct Case {
    const char* name;
    Db db;
    Backup backup;
    // Without a value no answer is scripted, which goes with the cases where the restore question
    // is not expected.
    std::optional<Answer> answer;
    bool copiesFail;
    bool datesUnreadable;
    QStringList boxes;  // texts; "#n" stands for the common error box of error n
                        // (a refresh's own box, ending in what became of the backup, is an exclamation)
    bool ends;
    bool databaseAfter;
    Then backupAfter;
};

// A missing database is restored on Yes alone, and a refresh is due when the backup is absent or
// when neither file was written today. Each row fixes one combination of these, or one failure on
// the way.
TEST_F(BackupAndRestore, RestoresAMissingDatabaseOnRequestAndRefreshesTheBackupOnceADay)
{
    // Take the failing restore: the database is missing, the answer is Yes and copying returns
    // false. The question comes first, then the text that the database cannot be reached; the
    // program ends, no database exists and the backup is as it was. With copying allowed, the same
    // row ends with a database and a refreshed backup.
    const Case cases[] = {
        {"no database, backup, No: the end", Db::Missing, Backup::Yesterday, Answer::No, false, false,
         {kRestoreQuestion}, true, false, Then::Kept},
        {"no database, older backup, Yes: restored, then refreshed", Db::Missing, Backup::Yesterday, Answer::Yes, false,
         false, {kRestoreQuestion}, false, true, Then::Refreshed},
        {"no database, today's backup, Yes: restored, no compaction", Db::Missing, Backup::Today, Answer::Yes, false, false,
         {kRestoreQuestion}, false, true, Then::Kept},
        {"restoring copy fails: string 70 and the end, backup kept", Db::Missing, Backup::Yesterday, Answer::Yes, true,
         false, {kRestoreQuestion, kNoDatabase}, true, false, Then::Kept},
        {"no database and no backup: string 70", Db::Missing, Backup::NoFolders, std::nullopt, false, false, {kNoDatabase},
         true, false, Then::Kept},
        {"first start: folders created, backup written", Db::Yesterday, Backup::NoFolders, std::nullopt, false, false, {},
         false, true, Then::Refreshed},
        {"backup folder without its file: backup written", Db::Today, Backup::EmptyFolder, std::nullopt, false, false, {},
         false, true, Then::Refreshed},
        {"database written today: no compaction", Db::Today, Backup::Yesterday, std::nullopt, false, false, {}, false, true,
         Then::Kept},
        {"database last written yesterday: refreshed", Db::Yesterday, Backup::Yesterday, std::nullopt, false, false, {},
         false, true, Then::Refreshed},
        {"database held whole by another program: no word, the old backup kept, the start to wait for it", Db::HeldExclusively,
         Backup::Yesterday, std::nullopt, false, false, {}, false, true, Then::Kept},
        {"checked copy that cannot take the backup's place keeps the old backup", Db::Yesterday, Backup::Yesterday,
         std::nullopt, true, false, {refreshFailed(QStringLiteral("Yol/dosya erişim hatası: ") + backup())}, false, true,
         Then::Kept},
        {"database date unreadable: the backup is left alone", Db::Yesterday, Backup::Yesterday, std::nullopt, false, true,
         {}, false, true, Then::Kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        emptyFolders();
        switch (c.db) {
        case Db::Missing: break;
        case Db::Yesterday: placeDatabase(yesterday()); break;
        case Db::Today: placeDatabase(todayEarly()); break;
        case Db::HeldExclusively: placeDatabase(yesterday()); break;
        }
        // Declared outside the condition so that the exclusive hold lasts through the run. It is
        // released at the end of the pass, before the next one empties the folders.
        std::unique_ptr<jet::Connection> holder;
        if (c.db == Db::HeldExclusively) {
            jet::OpenOptions exclusive = TestDatabase::sharedOptions();
            exclusive.exclusive = true;
            holder = jet::Connection::open(database(), exclusive);
        }
        switch (c.backup) {
        case Backup::NoFolders: break;
        case Backup::EmptyFolder: QDir().mkpath(backupFolder()); break;
        case Backup::Yesterday: placeBackup(yesterday().addDays(-3)); break;
        case Backup::Today: placeBackup(todayEarly()); break;
        }
        // Taken after the files are placed and before the start, so any difference found later
        // comes from the start itself.
        const FileState backupBefore = stateOf(backup());
        ScriptedMessageBoxes asked;
        if (c.answer) asked.answer(*c.answer);
        // The failures are switched on once the files lie in place, so they strike the start and
        // not its preparation.
        UnreliableFiles files;
        files.copiesFail = c.copiesFail;
        files.datesUnreadable = c.datesUnreadable;

        // run() gives false when the program ended, hence the negation.
        EXPECT_EQ(!run(), c.ends);

        // The loop below indexes the shown boxes by the expected ones, so a differing count has to
        // stop the test here.
        ASSERT_EQ(asked.asked().size(), c.boxes.size());
        for (qsizetype i = 0; i < c.boxes.size(); ++i) {
            const auto& box = asked.asked()[i];
            // For "#53" the text must contain "Hata Kodu: 53". This box has its own title, so the
            // checks for the program's own boxes are skipped.
            if (c.boxes[i].startsWith(u'#')) {
                EXPECT_EQ(box.title, QStringLiteral("Hata oluştu!"));
                EXPECT_TRUE(box.text.contains(QStringLiteral("Hata Kodu: ") + c.boxes[i].mid(1))) << box.text.toStdString();
                continue;
            }
            EXPECT_EQ(box.text, c.boxes[i]);
            EXPECT_EQ(box.title, QStringLiteral("Zelvora"));
            EXPECT_TRUE(box.centred);
            if (box.text == kRestoreQuestion) {
                EXPECT_EQ(box.icon, Icon::Question);
                EXPECT_EQ(box.buttons, controls::Buttons::YesNo);
            } else {
                // A failed refresh is a warning because the start goes on; the missing database is
                // critical because it ends the program.
                EXPECT_EQ(box.icon, box.text.endsWith(QStringLiteral("önceki yedek korundu.")) ? Icon::Exclamation : Icon::Critical);
            }
        }
        EXPECT_EQ(QFileInfo::exists(database()), c.databaseAfter);
        if (c.backupAfter == Then::Kept) {
            EXPECT_EQ(stateOf(backup()), backupBefore);
            // Checked for kept backups as well: a refresh that fails at its last move must still
            // clear away its temporary copy.
            EXPECT_EQ(strayFiles(), QStringList());
        } else {
            expectFreshBackup();
        }
    }
}

// A date in the future is not taken as written today. If it were, a file dated thirty days ahead
// would hold off the refresh until that day had passed.
TEST_F(BackupAndRestore, AFileDatedAheadByAClockSetRightLaterPutsOffNoRefreshAndTheRefreshStaysOnceADay)
{
    const struct {
        const char* what;
        int databaseAhead;  // days after today; 0: written yesterday
        int backupAhead;    // days after today; 0: written four days ago
    } cases[] = {
        {"database dated three days ahead", 3, 0},
        {"database dated thirty days ahead", 30, 0},
        {"backup dated three days ahead", 0, 3},
        {"backup dated thirty days ahead", 0, 30},
        {"both dated ahead", 3, 30},
    };
    // Read once, so the placed dates and the expected name of the dated copy are reckoned from the
    // same day.
    const QDate today = QDate::currentDate();
    const auto ahead = [&](int days) { return QDateTime(today.addDays(days), QTime(10, 0)); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        emptyFolders();
        placeDatabase(c.databaseAhead ? ahead(c.databaseAhead) : yesterday());
        placeBackup(c.backupAhead ? ahead(c.backupAhead) : yesterday().addDays(-3));
        const FileState before = stateOf(backup());

        ASSERT_TRUE(run());
        expectFreshBackup();
        EXPECT_NE(stateOf(backup()), before) << "the first start of the day refreshes";
        // The backup it replaced is kept under the day it was made, or under today when its date
        // lies ahead, so that it does not outlive the ones made after it.
        const QDate kept = c.backupAhead ? today : yesterday().addDays(-3).date();
        // With today as 2026-03-10, a backup dated ahead is looked for as Qlm-2026-03-10.ydk and
        // one from four days back as Qlm-2026-03-06.ydk. Only the content is compared; a missing
        // file has an empty digest and fails.
        EXPECT_EQ(stateOf(backupFolder() + QStringLiteral("Qlm-%1.ydk").arg(kept.toString(Qt::ISODate))).digest, before.digest);

        const FileState refreshed = stateOf(backup());
        ASSERT_TRUE(run());
        EXPECT_EQ(stateOf(backup()), refreshed) << "a later start of the same day leaves it";
        EXPECT_TRUE(boxes.asked().isEmpty());
    }
}

TEST_F(BackupAndRestore, TheRestoredDatabaseOpensWithThePasswordAndHoldsTheBackupsRows)
{
    placeBackup(yesterday());
    {
        auto copy = jet::Connection::open(backup(), TestDatabase::sharedOptions());
        // This row is written to the backup alone, so finding it later shows that the database was
        // made from this very file.
        copy->execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('D9', 'Yedekteki')"));
    }
    // The insert has just changed the file's date. It is set back after the connection closed, so
    // no later write can move it again.
    setWritten(backup(), yesterday());
    boxes.answer(Answer::Yes);

    ASSERT_TRUE(run());
    VeritabanınıAç(VeritabanıDosyasıYolu());
    ASSERT_TRUE(Veritabanı);
    jet::Recordset rows = Veritabanı->openRecordset(QStringLiteral("SELECT DepoAdi FROM DepoBilgileriTablosu"));
    // Stops the test on an empty table before a field is read from a row that does not exist.
    ASSERT_FALSE(rows.eof());
    EXPECT_EQ(rows.field(QStringLiteral("DepoAdi")).toText(), QStringLiteral("Yedekteki"));
}

}  // namespace
