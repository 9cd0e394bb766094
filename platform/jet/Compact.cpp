#include "platform/jet/ConnectionImpl.h"
#include "platform/jet/JetErrors.h"
#include "platform/jet/Password.h"
#include "platform/system/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <iterator>
#include <mutex>
#include <sqlite3.h>
#include <thread>
#include <vector>

namespace jet {

namespace {

// Removes the unfinished copy unless it was handed over.
struct TemporaryFile {
    QString path;
    ~TemporaryFile()
    {
        if (!path.isEmpty()) QFile::remove(path);
    }
};

QString temporaryBeside(const QFileInfo& target)
{
    for (;;) {
        const QString candidate = target.absoluteFilePath() +
                                  QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        if (!QFileInfo::exists(candidate)) return candidate;
    }
}

bool sameProtection(const QString& record, const QString& password)
{
    return password.isEmpty() ? record.isEmpty() : !record.isEmpty() && detail::passwordMatches(record, password);
}

// A quick check of a fresh copy: the file holds every page it should, every table and index reads
// from its first page to its last, and every index has as many entries as its table has rows.
void checkCopy(sqlite3* db, const QString& path)
{
    const qint64 pages = detail::queryValue(db, QStringLiteral("PRAGMA page_count")).toInteger();
    const qint64 pageSize = detail::queryValue(db, QStringLiteral("PRAGMA page_size")).toInteger();
    if (pages * pageSize != QFileInfo(path).size()) detail::fail(errors::kDiskOrNetwork);
    std::vector<std::pair<QString, QString>> trees;  // table, index (empty for the table itself)
    const detail::StatementPtr schema = detail::prepare(
        db, QStringLiteral("SELECT tbl_name, CASE type WHEN 'index' THEN name ELSE '' END FROM sqlite_schema "
                           "WHERE type IN ('table', 'index') AND rootpage > 0 ORDER BY tbl_name, type DESC"));
    const detail::RowReader reader(schema.get());
    while (detail::step(db, schema.get()))
        trees.emplace_back(reader.value(schema.get(), 0).toText(), reader.value(schema.get(), 1).toText());
    qint64 rows = 0;
    for (const auto& [table, index] : trees) {
        const QString how = index.isEmpty() ? QStringLiteral("NOT INDEXED") : QStringLiteral("INDEXED BY ") + sql::quoteIdentifier(index);
        const qint64 count =
            detail::queryValue(db, QStringLiteral("SELECT count(*) FROM %1 %2").arg(sql::quoteIdentifier(table), how)).toInteger();
        if (index.isEmpty()) rows = count;
        else if (count != rows) detail::fail(errors::kDatabaseDamaged, path);
    }
}

// Gives the copy its password and checks it before it may stand as the destination.
void finishCopy(const QString& path, const QString& sourceRecord, const QString& password)
{
    sqlite3* db = nullptr;
    const QByteArray file = QFile::encodeName(path);
    const int rc = sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> guard(db, sqlite3_close_v2);
    if (rc != SQLITE_OK) detail::failSqlite(db, rc);
    detail::configureConnection(db);
    if (!sameProtection(sourceRecord, password)) {
        const detail::StatementPtr statement =
            detail::prepare(db, QStringLiteral("UPDATE jet_properties SET value = ?1 WHERE name = 'password'"));
        detail::bind(statement.get(), 1, Value(detail::passwordRecord(password)));
        detail::step(db, statement.get());
    }
    checkCopy(db, path);
}

// A digest of a set of rows: the sum of a 64-bit hash of each row, which does not depend on the
// order in which the rows are read. The rows of a table and the entries of one of its indexes give
// the same digest when they hold the same values, and, but for a chance of one in 2^64, only then.
quint64 mixed(quint64 x)
{
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

quint64 hashOf(sqlite3_value* value)
{
    const int type = sqlite3_value_type(value);
    switch (type) {
    case SQLITE_NULL:
        return mixed(SQLITE_NULL);
    case SQLITE_INTEGER:
        return mixed(static_cast<quint64>(sqlite3_value_int64(value)) + SQLITE_INTEGER);
    case SQLITE_FLOAT: {
        const double number = sqlite3_value_double(value);
        quint64 bits = 0;
        std::memcpy(&bits, &number, sizeof bits);
        return mixed(bits + SQLITE_FLOAT);
    }
    default: {
        // Text and blobs by their bytes as stored.
        const auto* bytes = static_cast<const unsigned char*>(sqlite3_value_blob(value));
        const int size = sqlite3_value_bytes(value);
        quint64 hash = 0xcbf29ce484222325ULL ^ static_cast<quint64>(type);
        for (int i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3ULL;
        return mixed(hash + static_cast<quint64>(size));
    }
    }
}

void digestStep(sqlite3_context* context, int count, sqlite3_value** values)
{
    auto* digest = static_cast<quint64*>(sqlite3_aggregate_context(context, sizeof(quint64)));
    if (!digest) {
        sqlite3_result_error_nomem(context);
        return;
    }
    quint64 row = 0;
    for (int i = 0; i < count; ++i) row = mixed(row * 31 + hashOf(values[i]));
    *digest += row;
}

void digestFinal(sqlite3_context* context)
{
    const auto* digest = static_cast<const quint64*>(sqlite3_aggregate_context(context, 0));
    sqlite3_result_int64(context, digest ? static_cast<sqlite3_int64>(*digest) : 0);
}

QString textOf(sqlite3_stmt* statement, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
}

void registerDigest(sqlite3* db)
{
    const int rc = sqlite3_create_function(db, "jet_digest", -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr, digestStep,
                                           digestFinal);
    if (rc != SQLITE_OK) detail::failSqlite(db, rc);
}

// A query of one row, and the whole numbers it gives.
struct Read {
    QString sql;
    std::vector<qint64> values;
};

// Runs the reads on the file in their order, each on one of a few connections of their own that
// read at once. The first failure is raised once all have ended.
void readAtOnce(const QString& path, std::vector<Read>& reads)
{
    std::atomic<size_t> next = 0;
    std::mutex guard;
    std::exception_ptr failure;
    const auto work = [&] {
        try {
            sqlite3* db = nullptr;
            const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
            const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closing(db, sqlite3_close_v2);
            if (rc != SQLITE_OK) detail::failSqlite(db, rc);
            detail::configureConnection(db);
            registerDigest(db);
            for (size_t i = next++; i < reads.size(); i = next++) {
                const detail::StatementPtr statement = detail::prepare(db, reads[i].sql);
                if (!detail::step(db, statement.get())) continue;
                for (int column = 0; column < sqlite3_column_count(statement.get()); ++column)
                    reads[i].values.push_back(sqlite3_column_int64(statement.get(), column));
            }
        } catch (...) {
            const std::lock_guard lock(guard);
            if (!failure) failure = std::current_exception();
        }
    };
    std::vector<std::thread> others;
    const size_t count = std::min<size_t>({std::max(std::thread::hardware_concurrency(), 1u), 4, reads.size()});
    for (size_t i = 1; i < count; ++i) others.emplace_back(work);
    work();
    for (std::thread& other : others) other.join();
    if (failure) std::rethrow_exception(failure);
}

struct IndexFields {
    QString name;
    QString fields;  // its key fields and the row's key, as a select list
};

// The indexes of a table, each with the fields a read of it gives; nothing, with plain false, when
// the table has a key of its own in place of the row's key, or an index on an expression or on
// some of its rows only.
std::vector<IndexFields> indexesOf(sqlite3* db, const QString& table, bool& plain)
{
    plain = detail::queryValue(db, QStringLiteral("SELECT wr FROM pragma_table_list(?1)"), {Value(table)}).toInteger() == 0;
    std::vector<IndexFields> indexes;
    const detail::StatementPtr list = detail::prepare(db, QStringLiteral("SELECT name, partial FROM pragma_index_list(?1)"));
    detail::bind(list.get(), 1, Value(table));
    while (plain && detail::step(db, list.get())) {
        IndexFields index{textOf(list.get(), 0), QString()};
        plain = sqlite3_column_int(list.get(), 1) == 0;
        const detail::StatementPtr fields =
            detail::prepare(db, QStringLiteral("SELECT cid, name FROM pragma_index_xinfo(?1) WHERE key ORDER BY seqno"));
        detail::bind(fields.get(), 1, Value(index.name));
        while (plain && detail::step(db, fields.get())) {
            plain = sqlite3_column_int(fields.get(), 0) >= 0;
            index.fields += sql::quoteIdentifier(textOf(fields.get(), 1)) + QStringLiteral(", ");
        }
        index.fields += QStringLiteral("rowid");
        indexes.push_back(std::move(index));
    }
    if (!plain) indexes.clear();
    return indexes;
}

}  // namespace

namespace detail {

// A compaction copies every row and every index entry as it is, damage and all, into pages it
// writes afresh. What it carries over shows in two reads: each table read once, every row to its
// last field, which makes the row's head (where it tells the size of each field) read whole, and
// each index read once, its entries against the rows of its table by their digest. A row that no
// longer matches an index entry, an entry too many or too few, a head that does not fit its row:
// each is found as the whole check finds it, without the whole check's search of every index for
// every row. The reads of the tables and indexes run a few at once.
bool rowsMatchTheirIndexes(sqlite3* db)
{
    struct Table {
        size_t rows;                  // the read of its rows: the count, then one digest per index
        std::vector<size_t> entries;  // the read of each index, after those of the rows: its digest
    };
    std::vector<Table> tables;
    std::vector<Read> reads;  // of the rows of each table, the longest reads
    std::vector<Read> indexReads;
    std::vector<QString> names;
    const StatementPtr schema =
        prepare(db, QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND rootpage > 0 ORDER BY name"));
    while (step(db, schema.get())) names.push_back(textOf(schema.get(), 0));
    for (const QString& name : names) {
        const QString quoted = sql::quoteIdentifier(name);
        bool plain = true;
        const std::vector<IndexFields> indexes = indexesOf(db, name, plain);
        // A table of another shape is looked at by the whole check, itself and its indexes.
        if (!plain) {
            if (queryValue(db, QStringLiteral("PRAGMA integrity_check(%1)").arg(quoted)).toText() != QLatin1String("ok")) return false;
            continue;
        }
        const Value last = queryValue(db, QStringLiteral("SELECT name FROM pragma_table_info(?1) ORDER BY cid DESC"), {Value(name)});
        QString rows = QStringLiteral("count(%1)").arg(sql::quoteIdentifier(last.toText()));
        for (const IndexFields& index : indexes) rows += QStringLiteral(", jet_digest(%1)").arg(index.fields);
        Table table{reads.size(), {}};
        reads.push_back({QStringLiteral("SELECT %1 FROM %2 NOT INDEXED").arg(rows, quoted), {}});
        for (const IndexFields& index : indexes) {
            table.entries.push_back(indexReads.size());
            indexReads.push_back(
                {QStringLiteral("SELECT jet_digest(%1) FROM %2 INDEXED BY %3").arg(index.fields, quoted, sql::quoteIdentifier(index.name)), {}});
        }
        tables.push_back(std::move(table));
    }
    const size_t firstIndexRead = reads.size();
    std::move(indexReads.begin(), indexReads.end(), std::back_inserter(reads));
    readAtOnce(QString::fromUtf8(sqlite3_db_filename(db, "main")), reads);
    for (const Table& table : tables)
        for (size_t i = 0; i < table.entries.size(); ++i)
            if (reads[firstIndexRead + table.entries[i]].values.at(0) != reads[table.rows].values.at(i + 1)) return false;
    return true;
}

}  // namespace detail

void compactDatabase(const QString& source, const QString& destination, const QString& destinationLocale,
                     const QString& sourceConnect)
{
    const QFileInfo target(destination);
    if (target.exists()) detail::fail(errors::kDatabaseExists);
    if (destination.isEmpty() || !target.absoluteDir().exists()) detail::fail(errors::kPathNotValid, destination);

    OpenOptions options;
    options.connect = sourceConnect;
    const std::unique_ptr<Connection> connection = Connection::open(source, options);
    sqlite3* db = connection->impl().handle();
    const QString sourceRecord =
        detail::queryValue(db, QStringLiteral("SELECT value FROM jet_properties WHERE name = 'password'")).toText();

    TemporaryFile copy{temporaryBeside(target)};
    const detail::StatementPtr vacuum = detail::prepare(db, QStringLiteral("VACUUM INTO ?1"));
    detail::bind(vacuum.get(), 1, Value(copy.path));
    detail::step(db, vacuum.get());
    connection->close();

    finishCopy(copy.path, sourceRecord, detail::passwordOf(destinationLocale));
    if (QFileInfo::exists(destination)) detail::fail(errors::kDatabaseExists);
    if (!sys::moveDurably(copy.path, destination)) detail::fail(errors::kDiskOrNetwork);
    copy.path.clear();
}

}  // namespace jet
