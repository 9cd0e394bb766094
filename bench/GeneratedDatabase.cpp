/*
 * Builds a SQLite file with a large random stock for benchmarks, and keeps it for later calls
 * while it still matches the delivered file. The delivered file is copied, the movement tables'
 * indexes are dropped, master rows and then movement rows go in, and the indexes are remade from
 * their saved SQL. Both row makers draw from one seeded generator, so the order of the draws
 * shapes the data. SQL failures travel as exceptions, which reportingFailures turns into a printed
 * line and an exit code.
 */
#include "GeneratedDatabase.h"

#include "platform/jet/Jet.h"
#include "platform/jet/TextRules.h"

#include <QDate>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <random>
#include <sqlite3.h>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

constexpr int kSuppliers = 200;
constexpr int kCustomers = 200;
constexpr int kPersons = 20;
constexpr int kTransfers = 100000;  // two rows each
constexpr int kExits = 300000;
// What is left after exits and transfers: 1,000,000 - 300,000 - 2 * 100,000 = 500,000. With the
// transfer halves the entry table gets 600,000 rows and the exit table 400,000.
constexpr int kEntries = kMovementRows - kExits - 2 * kTransfers;

class Database {
public:
    explicit Database(const QString& path)
    {
        // Without the create flag a missing file is an error, not a new empty database.
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + path.toStdString());
        jet::registerTextRules(db_);
    }
    ~Database() { sqlite3_close_v2(db_); }
    void run(const std::string& sql)
    {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            const std::string text = message ? message : "?";
            sqlite3_free(message);
            throw std::runtime_error(text + " in " + sql);
        }
    }
    // The caller owns the statement and must finalize it.
    sqlite3_stmt* prepare(const std::string& sql)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sqlite3_errmsg(db_)) + " in " + sql);
        return statement;
    }
    // For statements that give no rows, since a returned row counts as a failure here. The reset
    // readies the statement for the next round but keeps the old bindings, so callers bind each
    // parameter anew.
    void finish(sqlite3_stmt* statement)
    {
        if (sqlite3_step(statement) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
        sqlite3_reset(statement);
    }
    // Gives the first column of the first row, or -1 when the step yields no row.
    long long count(const std::string& sql)
    {
        sqlite3_stmt* statement = prepare(sql);
        const long long result = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
        sqlite3_finalize(statement);
        return result;
    }
    long long lastKey() const { return sqlite3_last_insert_rowid(db_); }
    // The tables, indexes, triggers and saved queries, as one text.
    std::string schema()
    {
        // The sort makes the text independent of the order in the file, which changes when indexes
        // are dropped and remade. Automatic indexes have a null sql, which would turn their whole
        // line null without ifnull.
        sqlite3_stmt* statement = prepare("SELECT type || ' ' || name || ' ' || ifnull(sql, '') FROM sqlite_schema UNION ALL "
                                          "SELECT 'query ' || name || ' ' || sql FROM jet_queries ORDER BY 1");
        std::string text;
        while (sqlite3_step(statement) == SQLITE_ROW) text += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)) + std::string("\n");
        sqlite3_finalize(statement);
        return text;
    }

private:
    sqlite3* db_ = nullptr;
};

void bindText(sqlite3_stmt* statement, int index, const std::string& text)
{
    // SQLITE_TRANSIENT makes SQLite take its own copy, so callers may pass temporary strings.
    sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// No keys are given here, while movementRows draws its references from 1 up to the same counts.
// The two agree as long as the tables number these rows from 1.
void masterRows(Database& db, std::mt19937& random)
{
    sqlite3_stmt* product = db.prepare("INSERT INTO UrunBilgileriTablosu (UrunKodu, UreticiKodu, UrunAdi, BirimTuru, BirimAgirligi, "
                                       "PaketlemeAdedi, AskilamaSayisi, UrunFotografi, Aciklama) VALUES (?1, '', ?2, 'ADET', ?3, 1, 0, '', '')");
    const char* const words[] = {"VİDA", "SOMUN", "PUL", "CIVATA", "ÇİVİ", "KELEPÇE", "DÜBEL", "MENTEŞE", "ŞERİT", "IŞIK"};
    std::uniform_real_distribution<double> weight(0.01, 25.0);
    for (int i = 1; i <= kProducts; ++i) {
        bindText(product, 1, "U-" + std::to_string(100000 + i));
        // For i = 123 the name is "CIVATA 26 MM 123" (123 % 10 = 3, 123 % 97 = 26) and the code
        // U-100123. The trailing i keeps the names distinct.
        bindText(product, 2, std::string(words[i % 10]) + " " + std::to_string(i % 97) + " MM " + std::to_string(i));
        sqlite3_bind_double(product, 3, weight(random));
        db.finish(product);
    }
    sqlite3_finalize(product);
    sqlite3_stmt* warehouse = db.prepare("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi, DepoYeri, Aciklama) VALUES (?1, ?2, '', '')");
    for (int i = 1; i <= kWarehouses; ++i) {
        bindText(warehouse, 1, "D" + std::to_string(i));
        bindText(warehouse, 2, "DEPO " + std::to_string(i));
        db.finish(warehouse);
    }
    sqlite3_finalize(warehouse);
    for (const char* table : {"SaticiFirmaBilgileriTablosu", "AliciFirmaBilgileriTablosu"}) {
        sqlite3_stmt* firm = db.prepare(std::string("INSERT INTO ") + table + " (FirmaAdi) VALUES (?1)");
        for (int i = 1; i <= (std::string(table).starts_with("Satici") ? kSuppliers : kCustomers); ++i) {
            bindText(firm, 1, "FİRMA " + std::to_string(i));
            db.finish(firm);
        }
        sqlite3_finalize(firm);
    }
    sqlite3_stmt* person = db.prepare("INSERT INTO GirisCikisYapanlarTablosu (GirisCikisYapanAdi) VALUES (?1)");
    for (int i = 1; i <= kPersons; ++i) {
        bindText(person, 1, "KİŞİ " + std::to_string(i));
        db.finish(person);
    }
    sqlite3_finalize(person);
}

void movementRows(Database& db, std::mt19937& random)
{
    const QDate first(2020, 1, 1);
    // Both end days count: 1826 days lie between them, so 1827 dates are possible and the offset
    // runs from 0 to 1826.
    const int days = static_cast<int>(first.daysTo(QDate(2024, 12, 31))) + 1;
    std::uniform_int_distribution<int> product(1, kProducts), warehouse(1, kWarehouses), day(0, days - 1), person(1, kPersons),
        supplier(1, kSuppliers), customer(1, kCustomers), reason(0, 6);
    std::uniform_real_distribution<double> quantity(1.0, 500.0);
    // Year first with fixed widths, so comparing the texts also compares the dates.
    const auto date = [&] { return first.addDays(day(random)).toString(QStringLiteral("yyyy-MM-dd")).toStdString(); };
    sqlite3_stmt* entry = db.prepare("INSERT INTO GirisIslemleriTablosu (SaticiFirmaNo, UrunNo, DepoNo, GirisiYapan, GirisNedeni, "
                                     "IslemTarihi, GirisMiktari) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    sqlite3_stmt* exit = db.prepare("INSERT INTO CikisIslemleriTablosu (AliciFirmaNo, UrunNo, DepoNo, CikisiYapan, CikisNedeni, "
                                    "IslemTarihi, CikisMiktari, GirisIslemNo) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    const auto addEntry = [&](int firm, int p, int w, int r, const std::string& d, double q) {
        sqlite3_bind_int(entry, 1, firm);
        sqlite3_bind_int(entry, 2, p);
        sqlite3_bind_int(entry, 3, w);
        sqlite3_bind_int(entry, 4, person(random));
        sqlite3_bind_int(entry, 5, r);
        bindText(entry, 6, d);
        sqlite3_bind_double(entry, 7, q);
        db.finish(entry);
    };
    const auto addExit = [&](int firm, int p, int w, int r, const std::string& d, double q, long long pair) {
        sqlite3_bind_int(exit, 1, firm);
        sqlite3_bind_int(exit, 2, p);
        sqlite3_bind_int(exit, 3, w);
        sqlite3_bind_int(exit, 4, person(random));
        sqlite3_bind_int(exit, 5, r);
        bindText(exit, 6, d);
        sqlite3_bind_double(exit, 7, q);
        // Zero stands for an exit without a partner entry and is stored as null.
        if (pair > 0) sqlite3_bind_int64(exit, 8, pair);
        else sqlite3_bind_null(exit, 8);
        db.finish(exit);
    };
    // Reason 1 marks an ordinary entry; the list benchmark's raw query leaves out reasons from 99
    // up, which only the transfers use here.
    for (int i = 0; i < kEntries; ++i) addEntry(supplier(random), product(random), warehouse(random), 1, date(), quantity(random));
    // Exits are a quarter of the drawn quantity, 0.25 to 125, so that on the whole far more comes
    // in than goes out.
    for (int i = 0; i < kExits; ++i) addExit(customer(random), product(random), warehouse(random), reason(random), date(), quantity(random) / 4, 0);
    for (int i = 0; i < kTransfers; ++i) {
        const int from = warehouse(random);
        // The next warehouse, wrapping at the end: 7 gives 8 and 50 gives 1. It is never the same
        // as the source.
        const int to = from % kWarehouses + 1;
        const int p = product(random);
        const std::string d = date();
        const double q = quantity(random) / 10;
        // In a transfer the firm column holds the other warehouse: the source on the entry, the
        // destination on the exit.
        addEntry(from, p, to, 99, d, q);
        // The key is read before the exit is inserted, so it is still that of the entry just made,
        // and it ties the pair together.
        addExit(to, p, from, 99, d, q, db.lastKey());
    }
    sqlite3_finalize(entry);
    sqlite3_finalize(exit);
}

}  // namespace

bool ensureGeneratedDatabase(const QString& deliveredFile, const QString& path)
{
    // A file made from an older schema (another index, say) would time something else: made again.
    if (QFile::exists(path)) {
        // This connection lives only inside the block, so it is closed before the file is removed
        // below.
        Database existing(path);
        // The schema also differs if an earlier run stopped after dropping indexes, because the
        // drops are committed before the transaction begins.
        if (existing.schema() == Database(deliveredFile).schema() &&
            existing.count("SELECT (SELECT count(*) FROM GirisIslemleriTablosu) + (SELECT count(*) FROM CikisIslemleriTablosu)") ==
                kMovementRows)
            return false;
    }
    // QFile::copy does not overwrite, so an old file has to go first.
    QFile::remove(path);
    if (!QFile::copy(deliveredFile, path)) throw std::runtime_error("cannot copy " + deliveredFile.toStdString());
    // The copy takes over the source's permissions, which may be read-only.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
    Database db(path);
    // The movement indexes are made once after the rows, which is much faster than keeping them up.
    QStringList names;
    QStringList indexes;
    // Indexes with a null sql belong to UNIQUE or PRIMARY KEY constraints; SQLite refuses to drop
    // them and there is no text to remake them from.
    sqlite3_stmt* found = db.prepare("SELECT name, sql FROM sqlite_schema WHERE type = 'index' AND sql IS NOT NULL AND "
                                     "tbl_name IN ('GirisIslemleriTablosu', 'CikisIslemleriTablosu')");
    while (sqlite3_step(found) == SQLITE_ROW) {
        names.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(found, 0))));
        indexes.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(found, 1))));
    }
    // The query must be finished before the drops, as SQLite will not drop an index while a read
    // is still open on the connection. That is why the names are collected first.
    sqlite3_finalize(found);
    for (const QString& name : names) db.run("DROP INDEX \"" + name.toStdString() + "\"");
    // The fixed seed lets the same build generate the same stock again, so timings stay
    // comparable. An added or moved draw changes the data drawn after it.
    std::mt19937 random(20240101);
    // One transaction for all rows spares a commit per insert, and a failure before COMMIT leaves
    // none of them in the file.
    db.run("BEGIN");
    masterRows(db, random);
    movementRows(db, random);
    // Running the saved text unchanged is what lets the schema comparison succeed on the next
    // call.
    for (const QString& index : indexes) db.run(index.toStdString());
    db.run("COMMIT");
    return true;
}

int reportingFailures(const std::function<int()>& body)
{
    // The jet::Error handler comes first so that the error number is printed too. Both handlers
    // fall through to the return of 1, and exceptions of other kinds pass on to the caller.
    try {
        return body();
    } catch (const jet::Error& error) {
        std::printf("database error %d: %s\n", error.number(), error.what());
    } catch (const std::exception& error) {
        std::printf("error: %s\n", error.what());
    }
    return 1;
}

}  // namespace bench
