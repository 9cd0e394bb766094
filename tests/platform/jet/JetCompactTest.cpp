// Compacting a database file into a new copy: what the copy carries and when it is refused.
#include "platform/jet/JetSchema.h"
#include "tests/platform/jet/JetErrorNumber.h"
#include "tests/support/FileDamage.h"
#include "tests/support/StockRows.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

using jet::Value;

namespace {

const QString kLocale = QStringLiteral(";LANGID=0x041F;CP=1254;COUNTRY=0");

jet::OpenOptions withConnect(const QString& connect)
{
    jet::OpenOptions options;
    options.connect = connect;
    return options;
}

class JetCompact : public ::testing::Test {
protected:
    void SetUp() override
    {
        StockRows stock(db);
        const qint64 depot = stock.warehouse(QStringLiteral("MERKEZ"));
        const qint64 product = stock.product(QStringLiteral("V1"), QStringLiteral("VİDA"), QStringLiteral("2"));
        stock.entry(product, depot, 10, QDate(2024, 1, 1));
        stock.criticalLevel(depot, product, 20);
        backup = QDir(db.folder()).filePath(QStringLiteral("Qlm.ydk"));
    }
    void compact(const QString& destination, const QString& destinationPassword, const QString& sourceConnect)
    {
        jet::compactDatabase(db.path(), destination, kLocale + QStringLiteral(";Pwd=") + destinationPassword, sourceConnect);
    }
    QString password() const { return TestDatabase::connectText().mid(QStringLiteral(";Pwd=").size()); }

    TestDatabase db;
    QString backup;
};

TEST_F(JetCompact, TheCopyCarriesDataQueriesRelationsAndThePassword)
{
    compact(backup, password(), kLocale + TestDatabase::connectText());
    const auto copy = jet::Connection::open(backup, withConnect(TestDatabase::connectText()));
    EXPECT_TRUE(copy->checkIntegrity());
    EXPECT_EQ(copy->relationCount(), 6);
    EXPECT_EQ(copy->queryDef(QStringLiteral("MevcutStokSorgusu")).parameterCount(), 5);
    EXPECT_EQ(copy->openRecordset(QStringLiteral("SELECT * FROM KritikStokSorgusu WHERE KritikStokBilgisi<=0"))
                  .field(QStringLiteral("MevcutMiktari"))
                  .toDouble(),
              10.0);
    EXPECT_EQ(errorOf([&] { copy->execute(QStringLiteral("DELETE * FROM UrunBilgileriTablosu")); }), jet::errors::kRelatedRecordsExist);
    EXPECT_EQ(errorOf([&] { jet::Connection::open(backup, withConnect(QStringLiteral(";Pwd=yanlis"))); }), jet::errors::kNotValidPassword);
    EXPECT_EQ(errorOf([&] { jet::Connection::open(backup, withConnect(QString())); }), jet::errors::kNotValidPassword);
    // No unfinished copy is left behind.
    EXPECT_TRUE(QDir(db.folder()).entryList({QStringLiteral("*.tmp")}, QDir::Files).isEmpty());
}

TEST_F(JetCompact, AnExistingDestinationIsRefusedAndLeftAsItWas)
{
    QFile old(backup);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("eski yedek");
    old.close();
    EXPECT_EQ(errorOf([&] { compact(backup, password(), kLocale + TestDatabase::connectText()); }), jet::errors::kDatabaseExists);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("eski yedek"));
}

TEST_F(JetCompact, FailuresAreReportedAndLeaveNoCopy)
{
    EXPECT_EQ(errorOf([&] { compact(backup, password(), kLocale + QStringLiteral(";Pwd=yanlis")); }), jet::errors::kNotValidPassword);
    EXPECT_EQ(errorOf([&] { compact(QDir(db.folder()).filePath(QStringLiteral("yok/Qlm.ydk")), password(), kLocale + TestDatabase::connectText()); }),
              jet::errors::kPathNotValid);
    EXPECT_EQ(errorOf([&] {
                  jet::compactDatabase(QDir(db.folder()).filePath(QStringLiteral("yok.vtb")), backup, kLocale, kLocale + TestDatabase::connectText());
              }),
              jet::errors::kFileNotFound);
    {
        jet::OpenOptions exclusive = withConnect(TestDatabase::connectText());
        exclusive.exclusive = true;
        db.close();
        const auto holder = db.openAnother(exclusive);
        EXPECT_EQ(errorOf([&] { compact(backup, password(), kLocale + TestDatabase::connectText()); }), jet::errors::kExclusivelyLocked);
    }
    EXPECT_FALSE(QFile::exists(backup));
}

TEST_F(JetCompact, TheDestinationLocaleGivesTheCopyItsPassword)
{
    compact(backup, QStringLiteral("yeni12"), kLocale + TestDatabase::connectText());
    EXPECT_EQ(errorOf([&] { jet::Connection::open(backup, withConnect(TestDatabase::connectText())); }), jet::errors::kNotValidPassword);
    EXPECT_NO_THROW(jet::Connection::open(backup, withConnect(QStringLiteral(";Pwd=yeni12"))));
    EXPECT_NO_THROW(db.openAnother());  // the source keeps its own
}

TEST_F(JetCompact, ACopyRestoredOverTheDatabaseOpensLikeIt)
{
    compact(backup, password(), kLocale + TestDatabase::connectText());
    db.close();
    ASSERT_TRUE(QFile::remove(db.path()));
    ASSERT_TRUE(QFile::copy(backup, db.path()));
    EXPECT_EQ(db.value(QStringLiteral("SELECT UrunAdi FROM UrunBilgileriTablosu")), Value(QStringLiteral("VİDA")));
}

TEST_F(JetCompact, TheCheckOfACompactedCopyFindsTheDamageTheCompactionCarriesOver)
{
    // Rows enough to fill pages, and a table of another shape: an index on some of its rows only.
    jet::Transaction together(db.connection());
    for (int i = 1; i <= 200; ++i)
        db.execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi, DepoYeri) VALUES ('D%1', 'DEPO %1', "
                                  "'YER %1 KORİDOR B RAF 12 GÖZ 4')")
                       .arg(i, 3, 10, QLatin1Char('0')));
    together.commit();
    jet::executeNative(db.connection(), QStringLiteral("CREATE TABLE Notlar (Metin TEXT); "
                                                       "CREATE INDEX NotlarDizini ON Notlar (Metin) WHERE Metin IS NOT NULL; "
                                                       "INSERT INTO Notlar VALUES ('KISMİ DİZİN'), (NULL)"));
    db.close();
    const struct {
        const char* what;
        std::function<void(const QString&)> damage;
        jet::Soundness copy;
    } cases[] = {
        {"no damage", [](const QString&) {}, jet::Soundness::Sound},
        {"two bytes of a row's text", [](const QString& file) { damage::changeText(file, QStringLiteral("UrunBilgileriTablosu"), "VİDA"); },
         jet::Soundness::Damaged},
        {"two bytes of an index entry", [](const QString& file) { damage::changeText(file, QStringLiteral("UrunAdiDizini"), "VİDA"); },
         jet::Soundness::Damaged},
        {"two bytes of an entry of an index on some rows",
         [](const QString& file) { damage::changeText(file, QStringLiteral("NotlarDizini"), "KISMİ"); }, jet::Soundness::Damaged},
        {"3,000 bytes of garbage over the rows", [](const QString& file) { damage::garbleRowsAround(file, "YER 020", 3000); },
         jet::Soundness::Damaged},
        {"garbage over the head of a row, which the compaction copies as it is",
         [](const QString& file) { damage::garbleBefore(file, "D020DEPO 020", 7); }, jet::Soundness::Damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString source = QDir(db.folder()).filePath(QStringLiteral("Kaynak.vtb"));
        QFile::remove(source);
        QFile::remove(backup);
        ASSERT_TRUE(QFile::copy(db.path(), source));
        c.damage(source);
        int number = 0;
        try {
            jet::compactDatabase(source, backup, kLocale + TestDatabase::connectText(), kLocale + TestDatabase::connectText());
        } catch (const jet::Error& error) {
            number = error.number();
        }
        if (number != 0) {
            // Damage that the compaction itself cannot read past leaves no copy to check.
            EXPECT_EQ(number, jet::errors::kDatabaseDamaged);
            EXPECT_EQ(c.copy, jet::Soundness::Damaged);
            continue;
        }
        EXPECT_EQ(jet::examineDatabaseFile(backup, TestDatabase::connectText(), jet::Connection::Check::Compacted), c.copy);
        EXPECT_EQ(jet::examineDatabaseFile(backup, TestDatabase::connectText(), jet::Connection::Check::Whole), c.copy)
            << "the whole check agrees";
    }
}

}  // namespace
