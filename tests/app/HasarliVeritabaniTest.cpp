// A database file found damaged while the program runs: the user is told that the file is damaged,
// not that it cannot be reached, and offered the backup in its place at once where the file can be
// replaced, otherwise at the next start, whatever the date. Nothing stored is lost on the way: the
// damaged file is kept aside.
#include "app/shared/HataMesaji.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "platform/system/FolderLock.h"
#include "platform/jet/JetSchema.h"
#include "tests/app/BeklemeGorunce.h"
#include "tests/app/HasarMetinleri.h"
#include "tests/app/StartupFixture.h"
#include "tests/support/FileDamage.h"

#include <QFileInfo>
#include <QPushButton>
#include <atomic>
#include <chrono>
#include <thread>
#include <functional>
#include <QRegularExpression>
#include <sqlite3.h>

namespace {

using controls::Answer;
using controls::Icon;
using damage::contentOf;

const QString kRestored = QStringLiteral("Veritabanınız yedekten oluşturuldu. Lütfen, programı yeniden başlatınız.");
const QString kFoundByTheRefresh =
    QStringLiteral("\"Qlm.vtb\" adlı veritabanı dosyanız hasarlı!\nVeritabanınızın yedeği yenilenemedi; önceki yedek korundu.");
const QRegularExpression kKeptAside(QStringLiteral(
    "^\"Qlm\\.vtb\" adlı veritabanı dosyanız hasarlı olduğu için \"(Qlm-hasarli-\\d{4}-\\d{2}-\\d{2}-\\d{6}(-\\d+)?\\.vtb)\" adıyla saklandı\\.$"));

class DamageMetWhileRunning : public StartupTest {
protected:
    // A database of a few hundred entries written today, so that no refresh is due, with a sound
    // backup of it made this morning; then one leaf page of the entry table is overwritten, as a
    // failing disk leaves it: the file opens, and only a read of the entries meets the damage.
    void SetUp() override
    {
        emptyFolders();
        placeDatabase(todayEarly());
        {
            const auto db = jet::Connection::open(database(), TestDatabase::sharedOptions());
            jet::Transaction together(*db);
            db->execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('M', 'MERKEZ')"));
            db->execute(QStringLiteral("INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi) VALUES ('V1', 'VİDA')"));
            for (int i = 1; i <= 400; ++i)
                db->execute(QStringLiteral("INSERT INTO GirisIslemleriTablosu (UrunNo, DepoNo, GirisNedeni, IslemTarihi, GirisMiktari) "
                                           "VALUES (1, 1, 1, #1/2/2024#, %1)")
                                .arg(i));
            together.commit();
        }
        QDir().mkpath(backupFolder());
        place(database(), backup(), todayEarly());
        backupBefore = contentOf(backup());
        overwriteALeafOfTheEntries();
        setWritten(database(), todayEarly());
        damaged = contentOf(database());
    }

    void overwriteALeafOfTheEntries()
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2(QFile::encodeName(database()).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* leaf = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT pageno, pgsize FROM dbstat WHERE name = 'GirisIslemleriTablosu' AND pagetype = 'leaf' "
                           "ORDER BY pageno LIMIT 1 OFFSET 1",
                           -1, &leaf, nullptr);
        ASSERT_EQ(sqlite3_step(leaf), SQLITE_ROW);
        const qint64 page = sqlite3_column_int64(leaf, 0);
        const qint64 size = sqlite3_column_int64(leaf, 1);
        sqlite3_finalize(leaf);
        sqlite3_close_v2(db);
        QByteArray content = contentOf(database());
        content.replace((page - 1) * size, size, QByteArray(size, 'Z'));
        damage::writeContent(database(), content);
    }

    // A step of a list's building that reads every entry, as the entry list does; true when the
    // program ended.
    static bool readTheEntries()
    {
        try {
            DenetimliAdım([] {
                jet::Recordset rows = AçıkVeritabanı().openRecordset(QStringLiteral("SELECT * FROM GirisIslemleriTablosu"),
                                                                     jet::RecordsetType::ForwardOnly);
                while (!rows.eof()) rows.moveNext();
                rows.close();
            });
        } catch (const ProgramEnded&) {
            return true;
        }
        return false;
    }

    bool marked() const { return QFile::exists(database() + QStringLiteral(".hasarli")); }

    QStringList texts(const ScriptedMessageBoxes& asked) const
    {
        QStringList shown;
        for (const auto& box : asked.asked()) shown.append(box.text);
        return shown;
    }

    // The damaged file kept aside under the name the box gives, whole.
    void expectKeptAside(const QString& box) const
    {
        const QRegularExpressionMatch kept = kKeptAside.match(box);
        ASSERT_TRUE(kept.hasMatch()) << box.toStdString();
        EXPECT_EQ(contentOf(programFolder() + kept.captured(1)), damaged);
    }

    // The offer of the backup, naming the time it was made and the name the damaged file is to be
    // kept under.
    void expectBackupOffered(const QString& box) const
    {
        const QRegularExpressionMatch question = hasar::kYedekSorusu.match(box);
        ASSERT_TRUE(question.hasMatch()) << box.toStdString();
        EXPECT_EQ(question.captured(1), todayEarly().toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    }

    QByteArray backupBefore;
    QByteArray damaged;
};

TEST_F(DamageMetWhileRunning, IsNamedAndYesPutsTheBackupInPlaceAtOnceWithTheDamagedFileKeptAside)
{
    ASSERT_TRUE(startUpToTheDatabase(true));
    ScriptedMessageBoxes asked;
    asked.answer(Answer::Yes);

    EXPECT_TRUE(readTheEntries()) << "the program ends";

    const QStringList shown = texts(asked);
    ASSERT_EQ(shown.size(), 3) << shown.join(u'|').toStdString();
    expectBackupOffered(shown[0]);
    EXPECT_EQ(asked.asked()[0].icon, Icon::Question);
    expectKeptAside(shown[1]);
    EXPECT_EQ(shown[2], kRestored);
    EXPECT_EQ(contentOf(database()), backupBefore);
    EXPECT_EQ(contentOf(backup()), backupBefore);
    EXPECT_FALSE(marked());
}

TEST_F(DamageMetWhileRunning, WhereTheFileCannotBeReplacedNowTheNextStartOffersTheBackupWhateverTheDate)
{
    const struct {
        const char* what;
        Answer answer;
        bool heldByAnotherProgram;
        bool offered;   // whether the backup is offered first
        QString after;  // the box after the offer of the backup, or the only one
    } cases[] = {
        {"the user says No, and is told that the program closes and the next start looks again", Answer::No, false, true,
         QStringLiteral("Program kapanacak. Veritabanınız, program yeniden başlatıldığında tekrar denetlenecek.")},
        {"another program has the file open: the repair, which holds the file from its first read, does not start, and the user "
         "is told that the program is to be closed there",
         Answer::Ok, true, false, hasar::kBaşkaMasalardaAçık},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ASSERT_TRUE(startUpToTheDatabase(true));
        {
            std::unique_ptr<jet::Connection> other;
            if (c.heldByAnotherProgram) other = jet::Connection::open(database(), TestDatabase::sharedOptions());
            ScriptedMessageBoxes asked;
            asked.answer(c.answer);

            EXPECT_TRUE(readTheEntries());

            const QStringList shown = texts(asked);
            ASSERT_EQ(shown.size(), c.offered ? 2 : 1) << shown.join(u'|').toStdString();
            if (c.offered) expectBackupOffered(shown[0]);
            EXPECT_EQ(shown.last(), c.after);
        }
        EXPECT_EQ(contentOf(database()), damaged) << "the database stays as it was";
        EXPECT_TRUE(marked());

        // The next start, on the same day, with the database not written since: no refresh would
        // be due, but the mark has it look at the database.
        Veritabanı.reset();
        ScriptedMessageBoxes next;
        next.answer(Answer::Yes);
        EXPECT_TRUE(startUpToTheDatabase(true));
        const QStringList shown = texts(next);
        ASSERT_EQ(shown.size(), 3) << shown.join(u'|').toStdString();
        EXPECT_EQ(shown[0], kFoundByTheRefresh);
        expectBackupOffered(shown[1]);
        expectKeptAside(shown[2]);
        EXPECT_EQ(contentOf(database()), backupBefore);
        EXPECT_EQ(contentOf(backup()), backupBefore) << "the damaged file never replaced the backup";
        EXPECT_FALSE(marked());
        EXPECT_TRUE(Veritabanı) << "the start-up goes on with the restored database";
        Veritabanı.reset();
    }
}

// Making sure that no other program has the file while it is replaced asks nothing of its content:
// damage that keeps it from opening as a database does not keep it from being kept aside.
TEST_F(DamageMetWhileRunning, AFileThatNoLongerOpensAsADatabaseIsStillKeptAsideAndReplaced)
{
    const struct {
        const char* what;
        std::function<void(const QString&)> damage;
    } cases[] = {
        {"a password record that no longer holds the password",
         [](const QString& path) {
             jet::executeNative(*jet::Connection::open(path, TestDatabase::sharedOptions()),
                                QStringLiteral("UPDATE jet_properties SET value = 'sha256$' || substr(value, 8, 32) || '$' || "
                                               "hex(zeroblob(32)) WHERE name = 'password'"));
         }},
        {"a first page that no longer reads as a database",
         [](const QString& path) {
             QByteArray content = contentOf(path);
             content.replace(0, 16, QByteArray(16, 'x'));
             damage::writeContent(path, content);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ASSERT_TRUE(startUpToTheDatabase(true));
        c.damage(database());
        damaged = contentOf(database());
        ScriptedMessageBoxes asked;
        asked.answer(Answer::Yes);

        EXPECT_TRUE(readTheEntries());

        const QStringList shown = texts(asked);
        ASSERT_EQ(shown.size(), 3) << shown.join(u'|').toStdString();
        expectBackupOffered(shown[0]);
        expectKeptAside(shown[1]);
        EXPECT_EQ(shown[2], kRestored);
        EXPECT_EQ(contentOf(database()), backupBefore);
        Veritabanı.reset();
    }
}

TEST_F(DamageMetWhileRunning, WithoutABackupTheUserIsToldThatTheFileIsDamaged)
{
    ASSERT_TRUE(startUpToTheDatabase(true));
    ASSERT_TRUE(QFile::remove(backup()));
    ScriptedMessageBoxes asked;

    EXPECT_TRUE(readTheEntries());

    ASSERT_EQ(asked.asked().size(), 1);
    EXPECT_EQ(asked.asked()[0].text, QStringLiteral("\"Qlm.vtb\" adlı veritabanı dosyanız hasarlı!\nLütfen, kontrol edip tekrar deneyiniz."));
    EXPECT_EQ(asked.asked()[0].icon, Icon::Exclamation);
    EXPECT_EQ(contentOf(database()), damaged);
}

// Another desk met the damage and marked the file; it could do no more while this desk has the
// file open. This desk's next store, of whatever kind, is refused with a word and writes nothing;
// what it stored before stays, and it reads on.
TEST_F(DamageMetWhileRunning, OnceAnotherDeskMarkedTheFileDamagedThisDeskStoresNothingIntoItUnseen)
{
    ASSERT_TRUE(startUpToTheDatabase(true));
    ASSERT_TRUE(DenetimliAdım([] {
        AçıkVeritabanı().execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('Ö', 'ÖNCEKİ')"));
    }));
    const auto warehouses = [] {
        return AçıkVeritabanı().openRecordset(QStringLiteral("SELECT Count(DepoNo) AS Sayi FROM DepoBilgileriTablosu"), jet::RecordsetType::Snapshot)
            .field(QStringLiteral("Sayi"))
            .toInteger();
    };
    const qint64 before = warehouses();
    QFile(database() + QStringLiteral(".hasarli")).open(QIODevice::WriteOnly);
    const struct {
        const char* what;
        std::function<void()> store;
    } cases[] = {
        {"a statement",
         [] { AçıkVeritabanı().execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('Y', 'YENİ')")); }},
        {"a new row of a recordset",
         [] {
             jet::Recordset rows = AçıkVeritabanı().openRecordset(QStringLiteral("SELECT * FROM DepoBilgileriTablosu"));
             rows.addNew();
             rows.setField(QStringLiteral("DepoKodu"), QStringLiteral("Y"));
             rows.setField(QStringLiteral("DepoAdi"), QStringLiteral("YENİ"));
             rows.update();
         }},
        {"several writes in one transaction",
         [] {
             jet::Transaction together(AçıkVeritabanı());
             AçıkVeritabanı().execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('Y', 'YENİ')"));
             AçıkVeritabanı().execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('Z', 'ZEYTİN')"));
             together.commit();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMessageBoxes asked;
        bool ended = false;
        try {
            EXPECT_FALSE(DenetimliAdım(c.store));
        } catch (const ProgramEnded&) {
            ended = true;
        }
        EXPECT_FALSE(ended) << "the program goes on, its windows with what was typed";
        ASSERT_EQ(asked.asked().size(), 1);
        EXPECT_EQ(asked.asked()[0].text, hasar::kBaşkaMasadaHasarlı);
        EXPECT_EQ(asked.asked()[0].icon, Icon::Exclamation);
        EXPECT_EQ(warehouses(), before) << "nothing is written, what was stored before stays";
    }
    EXPECT_TRUE(marked());
    Veritabanı.reset();
}

// The desk that chose to go on with the damaged database itself stores into it as before; the mark
// stays, for the other desks and the next start.
TEST_F(DamageMetWhileRunning, TheDeskThatAnsweredNoGoesOnStoringIntoTheDamagedFile)
{
    QFile(database() + QStringLiteral(".hasarli")).open(QIODevice::WriteOnly);
    ScriptedMessageBoxes asked;
    asked.answer(Answer::Ok).answer(Answer::No);

    ASSERT_TRUE(startUpToTheDatabase(true));

    const QStringList shown = texts(asked);
    ASSERT_EQ(shown.size(), 2) << shown.join(u'|').toStdString();
    EXPECT_EQ(shown[0], kFoundByTheRefresh);
    expectBackupOffered(shown[1]);
    EXPECT_TRUE(DenetimliAdım([] {
        AçıkVeritabanı().execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('Y', 'YENİ')"));
    }));
    EXPECT_TRUE(marked());
    Veritabanı.reset();
}

// Another desk holds the file whole: its backup question stands, the damage it met marked. A
// program started meanwhile says that it waits, and waits; it then goes on with the file as the
// other desk left it, or the user gives up. Never the error box, never a main window without its
// database.
TEST_F(DamageMetWhileRunning, AStartWhileAnotherDeskHoldsTheFileWholeWaitsForItSayingSo)
{
    enum class Then { BackupPutInPlace, NoAndStillRunning, GivenUpHere };
    const struct {
        const char* what;
        Then then;
        bool goesOn;
        QStringList boxes;
    } cases[] = {
        {"the other desk puts the backup in its place: this one opens it without a word", Then::BackupPutInPlace, true, {}},
        {"the other desk answers No and goes on: this one finds the damage, which it cannot put right while that desk runs",
         Then::NoAndStillRunning, false, {hasar::kBaşkaMasalardaAçık}},
        {"the user gives up the wait: the end, nothing said", Then::GivenUpHere, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        QFile(database() + QStringLiteral(".hasarli")).open(QIODevice::WriteOnly);
        std::atomic<bool> held{false};
        std::atomic<bool> answered{false};
        std::atomic<bool> done{false};
        std::unique_ptr<jet::Connection> stillRunning;
        std::thread otherDesk([&] {
            std::unique_ptr<jet::FileHold> hold = jet::FileHold::take(database());
            held = true;
            while (!answered) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (c.then == Then::BackupPutInPlace) {
                QFile::copy(backup(), database() + QStringLiteral(".yeni"));
                sys::files().moveFile(database() + QStringLiteral(".yeni"), database());
                QFile::remove(database() + QStringLiteral(".hasarli"));
            }
            hold.reset();
            if (c.then == Then::NoAndStillRunning) stillRunning = jet::Connection::open(database(), TestDatabase::sharedOptions());
            done = true;
        });
        while (!held) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        QString waitShown;
        const auto whenWaiting = beklemeGörününce(waitShown, [&](BeklemeFormu* wait) {
            if (wait && c.then == Then::GivenUpHere) wait->VazgeçDüğmesi->click();
            else answered = true;
        });
        ScriptedMessageBoxes asked;

        EXPECT_EQ(startUpToTheDatabase(true), c.goesOn);

        answered = true;
        otherDesk.join();
        EXPECT_EQ(waitShown, hasar::kBaşkaMasaBekleniyor);
        EXPECT_EQ(asked.texts(), c.boxes);
        EXPECT_EQ(bool(Veritabanı), c.goesOn);
        Veritabanı.reset();
        stillRunning.reset();
        EXPECT_EQ(contentOf(database()), c.then == Then::BackupPutInPlace ? backupBefore : damaged);
        EXPECT_EQ(marked(), c.then != Then::BackupPutInPlace) << "the mark goes only with a sound file in place";
    }
}

// Two desks start together on the first start of a day: the one that looks at the file first may
// find the damage and put it right, which it can only while no other desk has the file open. The
// other waits, saying so, and opens the file only once that desk is done with it: its refresh of
// the backup, where the two share one, or its start's look at the file, where each desk keeps
// backups of its own.
TEST_F(DamageMetWhileRunning, AStartWaitsForAnotherDesksStartOrRefreshUnderWayAndLeavesTheFileToIt)
{
    const struct {
        const char* what;
        QString lockedFolder;
    } cases[] = {
        {"the refresh of the backup the desks share", backupFolder()},
        {"the start of a desk that keeps its own backups", programFolder()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::atomic<bool> locked{false};
        std::atomic<bool> seen{false};
        std::atomic<bool> fileFree{false};
        std::thread otherDesk([&] {
            std::unique_ptr<sys::FolderLock> underWay = sys::FolderLock::take(c.lockedFolder);
            locked = true;
            while (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            try {
                jet::FileHold::take(database());
                fileFree = true;
            } catch (const jet::Error&) {
            }
        });
        while (!locked) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        QString waitShown;
        const auto whenWaiting = beklemeGörününce(waitShown, [&](BeklemeFormu*) { seen = true; });
        ScriptedMessageBoxes asked;

        EXPECT_TRUE(startUpToTheDatabase(true));

        otherDesk.join();
        EXPECT_EQ(waitShown, hasar::kBaşkaMasaBekleniyor);
        EXPECT_TRUE(fileFree) << "the other desk could hold the file whole";
        EXPECT_TRUE(asked.texts().isEmpty());
        EXPECT_TRUE(Veritabanı);
        Veritabanı.reset();
    }
}

// A refresh that fails for a reason other than damage (here the new backup cannot take the old
// one's place) tells why and keeps the mark: the next start looks again, and the mark goes once a
// refresh finds the database sound.
TEST_F(DamageMetWhileRunning, ARefreshThatFailsForAnotherReasonKeepsTheMark)
{
    // Moves no file.
    class NoMoves : public ForwardingFiles {
    public:
        bool moveFile(const QString&, const QString&) override { return false; }
    };
    damage::writeContent(database(), backupBefore);
    setWritten(database(), todayEarly());
    QFile(database() + QStringLiteral(".hasarli")).open(QIODevice::WriteOnly);
    {
        const NoMoves files;
        ScriptedMessageBoxes asked;

        EXPECT_TRUE(startUpToTheDatabase(true));

        ASSERT_EQ(asked.texts().size(), 1);
        EXPECT_TRUE(asked.texts()[0].endsWith(QStringLiteral("Veritabanınızın yedeği yenilenemedi; önceki yedek korundu.")))
            << asked.texts()[0].toStdString();
        Veritabanı.reset();
    }
    EXPECT_TRUE(marked());
    ScriptedMessageBoxes next;

    EXPECT_TRUE(startUpToTheDatabase(true));

    EXPECT_TRUE(next.texts().isEmpty());
    EXPECT_FALSE(marked());
    Veritabanı.reset();
}

}  // namespace
