// A database file found damaged while the program runs: the user is told that the file is damaged,
// not that it cannot be reached, and offered the backup in its place at once where the file can be
// replaced, otherwise at the next start, whatever the date. Nothing stored is lost on the way: the
// damaged file is kept aside.
#include "app/shared/HataMesaji.h"
#include "platform/jet/JetSchema.h"
#include "tests/app/HasarMetinleri.h"
#include "tests/app/StartupFixture.h"
#include "tests/support/FileDamage.h"

#include <QFileInfo>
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

}  // namespace
