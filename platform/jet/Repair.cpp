#include "platform/jet/ConnectionImpl.h"
#include "platform/jet/JetErrors.h"
#include "platform/jet/Storage.h"
#include "platform/system/Files.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>
#include <limits>
#include <optional>
#include <sqlite3.h>

namespace jet {

namespace {

// The names under which the damaged file, and an earlier copy of it whose counters of the keys
// serve where the damaged file's no longer read, are read beside the new one.
const QString kDamaged = QStringLiteral("damaged");
const QString kEarlier = QStringLiteral("earlier");

QStringList textsOf(sqlite3* db, const QString& sql, const std::vector<Value>& parameters = {})
{
    const detail::StatementPtr statement = detail::prepare(db, sql);
    for (size_t i = 0; i < parameters.size(); ++i) detail::bind(statement.get(), static_cast<int>(i) + 1, parameters[i]);
    const detail::RowReader reader(statement.get());
    QStringList texts;
    while (detail::step(db, statement.get())) texts.append(reader.value(statement.get(), 0).toText());
    return texts;
}

// The tables that hold rows of their own, but SQLite's: the counters of the keys are carried on
// their own, and its statistics are no rows of the program.
QStringList tablesOf(sqlite3* db, const QString& schema)
{
    return textsOf(db, QStringLiteral("SELECT name FROM %1.sqlite_schema WHERE type = 'table' AND rootpage > 0 "
                                      "AND substr(name, 1, 7) <> 'sqlite_' ORDER BY rowid")
                           .arg(sql::quoteIdentifier(schema)));
}

// The pages that SQLite's own check of the file finds claimed a second time, by another tree or
// by the free list, as a JSON array. The check gives what it finds in the pages first; a table
// whose pages no longer read (the counters of the keys among them) then stops it, and its rows are
// met again where they are copied.
QString pagesClaimedTwice(sqlite3* db)
{
    static const QRegularExpression claim(QStringLiteral("2nd reference to page (\\d+)"));
    QStringList pages;
    try {
        detail::eachCheckFinding(db, QStringLiteral("PRAGMA quick_check(%1)").arg(std::numeric_limits<int>::max()), [&](const QString& finding) {
            for (const QRegularExpressionMatch& found : claim.globalMatch(finding)) pages.append(found.captured(1));
        });
    } catch (const Error& error) {
        if (error.number() != errors::kDatabaseDamaged) throw;
    }
    return u'[' + pages.join(u',') + u']';
}

// Whether every page that a row is read from belongs to its table alone, as SQLite's own walk of
// every tree finds their pages: a page past the end of the file, or one that another table or an
// index claims too, gives the row what is not its own (a long text running through another
// table's rows reads without an error). A page that only indexes claim holds no row. A leaf or an
// interior page that the free list claims too still holds its rows (the new file has a list of its
// own). A page of a long text that the free list claims too may be a free page that a broken
// chain runs into, the text then ending in whatever that page holds; as that cannot be told from
// a page of the text that the free list was pointed at, it is not counted as the row's own.
bool rowsOwnTheirPages(sqlite3* db)
{
    return detail::queryValue(db,
                              QStringLiteral("SELECT NOT EXISTS (SELECT 1 FROM (SELECT pageno, count(*) AS claims, "
                                             "min(name IN (SELECT name FROM sqlite_schema WHERE type = 'index')) AS indexOnly, "
                                             "max(pagetype = 'overflow') AS longText FROM dbstat GROUP BY pageno) "
                                             "WHERE NOT indexOnly AND (claims > 1 OR pageno > (SELECT page_count FROM pragma_page_count) "
                                             "OR (longText AND pageno IN (SELECT value FROM json_each(?1)))))"),
                              {Value(pagesClaimedTwice(db))})
               .toInteger() == 1;
}

// Whether every index that still reads holds the values of its table's rows. Where one that reads
// holds others, either side may be the one changed, and the rows cannot be trusted; an index that
// no longer reads is damaged itself, and is made afresh from the rows.
bool indexesAgreeWithRows(sqlite3* db)
{
    for (const QString& table : tablesOf(db, QStringLiteral("main"))) {
        bool plain = true;
        const std::vector<detail::IndexFields> indexes = detail::indexesOf(db, table, plain);
        if (indexes.empty()) continue;
        const QString quoted = sql::quoteIdentifier(table);
        QStringList digests;
        for (const detail::IndexFields& index : indexes) digests.append(QStringLiteral("jet_digest(%1)").arg(index.fields));
        const detail::StatementPtr rows =
            detail::prepare(db, QStringLiteral("SELECT %1 FROM %2 NOT INDEXED").arg(digests.join(QStringLiteral(", ")), quoted));
        detail::step(db, rows.get());
        for (size_t i = 0; i < indexes.size(); ++i) {
            Value entries;
            try {
                entries = detail::queryValue(db, QStringLiteral("SELECT jet_digest(%1) FROM %2 INDEXED BY %3")
                                                     .arg(indexes[i].fields, quoted, sql::quoteIdentifier(indexes[i].name)));
            } catch (const Error& error) {
                if (error.number() == errors::kDatabaseDamaged) continue;
                throw;
            }
            if (entries.toInteger() != sqlite3_column_int64(rows.get(), static_cast<int>(i))) return false;
        }
    }
    return true;
}

// The statement that copies a table's rows with their keys, reading the table itself and none of
// its indexes.
QString rowCopy(sqlite3* db, const QString& table)
{
    const QString source = sql::quoteIdentifier(kDamaged) + u'.' + sql::quoteIdentifier(table);
    const QString target = QStringLiteral("main.") + sql::quoteIdentifier(table);
    const bool ownKey =
        detail::queryValue(db, QStringLiteral("SELECT wr FROM pragma_table_list WHERE schema = ?1 AND name = ?2"), {Value(kDamaged), Value(table)})
            .toInteger() == 1 ||
        detail::queryValue(db, QStringLiteral("SELECT count(*) = 1 AND max(pk = 1 AND upper(type) = 'INTEGER') FROM pragma_table_info(?1, ?2) "
                                              "WHERE pk > 0"),
                           {Value(table), Value(kDamaged)})
                .toInteger() == 1;
    if (ownKey) return QStringLiteral("INSERT INTO %1 SELECT * FROM %2 NOT INDEXED").arg(target, source);
    QStringList fields{QStringLiteral("rowid")};
    for (const QString& field : textsOf(db, QStringLiteral("SELECT name FROM pragma_table_info(?1, ?2) ORDER BY cid"), {Value(table), Value(kDamaged)}))
        fields.append(sql::quoteIdentifier(field));
    const QString list = fields.join(QStringLiteral(", "));
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 NOT INDEXED").arg(target, list, source);
}

void attach(sqlite3* db, const QString& file, const QString& schema)
{
    const QString attached = QString::fromLatin1(QUrl::fromLocalFile(file).toEncoded()) + QStringLiteral("?mode=ro");
    detail::runScript(db, QStringLiteral("ATTACH %1 AS %2").arg(storage::sqliteLiteral(Value(attached)), sql::quoteIdentifier(schema)));
}

bool hasCounters(sqlite3* db, const QString& schema)
{
    return detail::queryValue(db, QStringLiteral("SELECT count(*) FROM %1.sqlite_schema WHERE name = 'sqlite_sequence'").arg(schema)).toInteger() > 0;
}

// Whether every counter of the keys still reads in the file read under the schema.
bool countersRead(sqlite3* db, const QString& schema)
{
    try {
        const detail::StatementPtr counters = detail::prepare(db, QStringLiteral("SELECT name, seq FROM %1.sqlite_sequence").arg(schema));
        while (detail::step(db, counters.get())) {
        }
        return true;
    } catch (const Error& error) {
        if (error.number() == errors::kDatabaseDamaged) return false;
        throw;
    }
}

// The file whose counters of the keys the new file carries: the damaged one where they still
// read; where they do not, the first earlier copy that passes the whole check, read beside it; none
// when no copy does, the counters then being the largest keys alone. A copy that cannot be read
// tells nothing of the counters, and is passed over.
std::optional<QString> counterSource(sqlite3* db, const QStringList& earlierCopies, const QString& connect)
{
    if (!hasCounters(db, kDamaged)) return std::nullopt;
    if (countersRead(db, kDamaged)) return kDamaged;
    for (const QString& copy : earlierCopies) {
        try {
            if (examineDatabaseFile(copy, connect, Connection::Check::Whole) == Soundness::Damaged) continue;
        } catch (const Error&) {
            continue;
        }
        attach(db, copy, kEarlier);
        if (hasCounters(db, kEarlier) && countersRead(db, kEarlier)) return kEarlier;
        detail::runScript(db, QStringLiteral("DETACH %1").arg(kEarlier));
    }
    return std::nullopt;
}

// Makes the counters of the keys in the file opened as main no lower than those of the file read
// under the schema, for every table that main has.
void raiseCountersTo(sqlite3* db, const QString& schema)
{
    detail::runScript(db, QStringLiteral("UPDATE main.sqlite_sequence SET seq = max(seq, coalesce((SELECT max(kept.seq) FROM %1.sqlite_sequence "
                                         "AS kept WHERE kept.name = sqlite_sequence.name), seq));"
                                         "INSERT INTO main.sqlite_sequence (name, seq) SELECT name, max(seq) FROM %1.sqlite_sequence "
                                         "WHERE name NOT IN (SELECT name FROM main.sqlite_sequence) "
                                         "AND name IN (SELECT name FROM main.sqlite_schema WHERE type = 'table') GROUP BY name;"
                                         "DELETE FROM main.sqlite_sequence WHERE seq = 0 AND name NOT IN (SELECT name FROM %1.sqlite_sequence)")
                              .arg(schema));
}

// Whether a counter of the keys of a table that the file opened as main has is lower there than in
// the file read under the schema.
bool countersBelow(sqlite3* db, const QString& schema)
{
    return detail::queryValue(db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1.sqlite_sequence AS kept WHERE kept.name IN "
                                                 "(SELECT name FROM main.sqlite_schema WHERE type = 'table') AND kept.seq > "
                                                 "coalesce((SELECT max(seq) FROM main.sqlite_sequence WHERE name = kept.name), 0))")
                                      .arg(schema))
               .toInteger() == 1;
}

// A number read from a file that may be damaged: none where it no longer reads.
std::optional<qint64> numberWhereItReads(sqlite3* db, const QString& query)
{
    try {
        return detail::queryValue(db, query).toInteger();
    } catch (const Error& error) {
        if (error.number() == errors::kDatabaseDamaged) return std::nullopt;
        throw;
    }
}

bool hasTable(sqlite3* db, const QString& schema, const QString& table)
{
    return detail::queryValue(db, QStringLiteral("SELECT count(*) FROM %1.sqlite_schema WHERE type = 'table' AND name = ?1").arg(schema),
                              {Value(table)})
               .toInteger() > 0;
}

// The largest number that a field of another table ("table.field") holds in the file read under
// the schema; none where the file lacks the table or the field, or where it no longer reads.
std::optional<qint64> largestNamed(sqlite3* db, const QString& schema, const QString& namingField)
{
    const QString holder = namingField.section(u'.', 0, 0);
    const QString field = namingField.section(u'.', 1);
    if (!hasTable(db, schema, holder) ||
        detail::queryValue(db, QStringLiteral("SELECT count(*) FROM pragma_table_info(?1, ?2) WHERE name = ?3"), {Value(holder), Value(schema), Value(field)})
                .toInteger() == 0)
        return std::nullopt;
    return numberWhereItReads(db, QStringLiteral("SELECT max(%1) FROM %2.%3").arg(sql::quoteIdentifier(field), schema, sql::quoteIdentifier(holder)));
}

// Makes the counter of a table's keys in the file opened as main no lower than the number, where
// there is one and main has the table.
void raiseCounter(sqlite3* db, const QString& table, std::optional<qint64> number)
{
    if (!number || *number <= 0 || !hasTable(db, QStringLiteral("main"), table)) return;
    const QString name = storage::sqliteLiteral(Value(table));
    detail::runScript(db, QStringLiteral("INSERT INTO main.sqlite_sequence (name, seq) SELECT %1, %2 "
                                         "WHERE %1 NOT IN (SELECT name FROM main.sqlite_sequence);"
                                         "UPDATE main.sqlite_sequence SET seq = %2 WHERE name = %1 AND seq < %2")
                              .arg(name)
                              .arg(*number));
}

// Makes the counters of the keys in the file opened as main no lower than any number that a field
// of another table names a table's keys by in the file read under the schema.
void raiseToNamedNumbers(sqlite3* db, const QString& schema, const std::map<QString, QStringList>& namingFields)
{
    for (const auto& [table, fields] : namingFields)
        for (const QString& field : fields) raiseCounter(db, table, largestNamed(db, schema, field));
}

// Writes the new file from the damaged one: its settings, its tables, their rows, the counters of
// the keys (the larger of the kept one, or the earlier copy's where the kept ones no longer read,
// and the largest key, so that no number is handed out twice; none for a table that had none and
// still has no row, as copying no row leaves one; where the kept ones no longer read, also no
// lower than the numbers the naming fields hold), then
// its indexes, made afresh from the rows, the triggers that keep its relations, and its views. The saved queries, the relations and the password are rows of the file's own tables.
void copyRows(sqlite3* db, const QString& source, const QStringList& earlierCopies, const QString& connect,
              const std::map<QString, QStringList>& namingFields)
{
    attach(db, source, kDamaged);
    const std::optional<QString> counters = counterSource(db, earlierCopies, connect);
    for (const char* setting : {"page_size", "auto_vacuum", "user_version", "application_id"}) {
        const qint64 value = detail::queryValue(db, QStringLiteral("PRAGMA %1.%2").arg(kDamaged, QLatin1String(setting))).toInteger();
        detail::runScript(db, QStringLiteral("PRAGMA main.%1 = %2").arg(QLatin1String(setting)).arg(value));
    }
    detail::runScript(db, QStringLiteral("BEGIN"));
    const QString schema = QStringLiteral("SELECT sql FROM %1.sqlite_schema WHERE sql IS NOT NULL AND substr(name, 1, 7) <> 'sqlite_' "
                                          "AND %2 ORDER BY rowid")
                               .arg(sql::quoteIdentifier(kDamaged));
    for (const QString& create : textsOf(db, schema.arg(QStringLiteral("type = 'table'")))) detail::runScript(db, create);
    for (const QString& table : tablesOf(db, kDamaged)) detail::runScript(db, rowCopy(db, table));
    if (counters && hasCounters(db, QStringLiteral("main"))) raiseCountersTo(db, *counters);
    if (counters != kDamaged && hasCounters(db, QStringLiteral("main"))) raiseToNamedNumbers(db, QStringLiteral("main"), namingFields);
    for (const QString& create : textsOf(db, schema.arg(QStringLiteral("type <> 'table'")))) detail::runScript(db, create);
    detail::runScript(db, QStringLiteral("COMMIT"));
    if (counters == kEarlier) detail::runScript(db, QStringLiteral("DETACH %1").arg(kEarlier));
    detail::runScript(db, QStringLiteral("DETACH %1").arg(kDamaged));
}

// What keeps the new file from being written is the machine's; anything else is the rows'.
bool rowsFailed(const Error& error)
{
    switch (error.number()) {
    case errors::kDiskFull:
    case errors::kDiskOrNetwork:
    case errors::kOutOfMemory:
    case errors::kCannotOpenFile:
    case errors::kReadOnly:
    case errors::kCurrentlyLocked: return false;
    default: return true;
    }
}

}  // namespace

void rebuildDatabase(FileHold& held, const QString& destination, const QString& connect, const QStringList& earlierCopies,
                     const std::map<QString, QStringList>& namingFields)
{
    const QString& source = held.impl().path;
    const QFileInfo target(destination);
    if (target.exists()) detail::fail(errors::kDatabaseExists);
    if (destination.isEmpty() || !target.absoluteDir().exists()) detail::fail(errors::kPathNotValid, destination);

    // The rows are read by a connection of this program under the hold, which another program's
    // write waits out, and the file is closed to every other user again once they are read.
    held.impl().shareWithReaders();
    OpenOptions options;
    options.readOnly = true;
    options.connect = connect;
    Connection::Impl damaged;
    damaged.path = source;
    detail::openLocked(damaged, source, options);
    sqlite3* old = damaged.handle();
    detail::registerCheckFunctions(old);
    if (!rowsOwnTheirPages(old) || !indexesAgreeWithRows(old)) detail::fail(errors::kDatabaseDamaged, source);

    detail::TemporaryFile copy{detail::temporaryBeside(target)};
    try {
        sqlite3* db = nullptr;
        const int rc = sqlite3_open_v2(QFile::encodeName(copy.path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI,
                                       nullptr);
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> guard(db, sqlite3_close_v2);
        if (rc != SQLITE_OK) detail::failSqlite(db, rc);
        detail::configureConnection(db);
        copyRows(db, source, earlierCopies, connect, namingFields);
    } catch (const Error& error) {
        if (rowsFailed(error)) detail::fail(errors::kDatabaseDamaged, source);
        throw;
    }
    damaged.close();
    held.impl().keepEveryoneOut();
    if (examineDatabaseFile(copy.path, connect, Connection::Check::Compacted) == Soundness::Damaged)
        detail::fail(errors::kDatabaseDamaged, source);
    if (QFileInfo::exists(destination)) detail::fail(errors::kDatabaseExists);
    if (!sys::moveDurably(copy.path, destination)) detail::fail(errors::kDiskOrNetwork);
    copy.path.clear();
}

void carryCounters(FileHold& held, const QString& destination, const std::map<QString, QStringList>& namingFields)
{
    // The held file is read by a connection of this program, as a rebuild reads it, and closed to
    // every other user again once it is read.
    held.impl().shareWithReaders();
    {
        sqlite3* db = nullptr;
        const int rc = sqlite3_open_v2(QFile::encodeName(destination).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, nullptr);
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> guard(db, sqlite3_close_v2);
        if (rc != SQLITE_OK) detail::failSqlite(db, rc);
        detail::configureConnection(db);
        // A held file that no longer reads as a database has nothing to carry.
        bool attached = false;
        bool countersReadThere = false;
        try {
            attach(db, held.impl().path, kDamaged);
            attached = true;
            countersReadThere = hasCounters(db, kDamaged) && countersRead(db, kDamaged);
        } catch (const Error&) {
        }
        // A file whose counters are already as high is left as it is, byte for byte.
        if (attached && hasCounters(db, QStringLiteral("main")) && (!countersReadThere || countersBelow(db, kDamaged))) {
            detail::runScript(db, QStringLiteral("BEGIN"));
            if (countersReadThere) {
                raiseCountersTo(db, kDamaged);
            } else {
                // Where the counters no longer read, the numbers handed out are those still standing:
                // the largest key of each table that counts its keys, and the numbers that other
                // tables name.
                for (const QString& table : textsOf(db, QStringLiteral("SELECT name FROM main.sqlite_schema WHERE type = 'table' "
                                                                       "AND sql LIKE '%AUTOINCREMENT%'")))
                    if (hasTable(db, kDamaged, table))
                        raiseCounter(db, table,
                                     numberWhereItReads(db, QStringLiteral("SELECT max(rowid) FROM %1.%2").arg(kDamaged, sql::quoteIdentifier(table))));
                raiseToNamedNumbers(db, kDamaged, namingFields);
            }
            detail::runScript(db, QStringLiteral("COMMIT"));
        }
    }
    held.impl().keepEveryoneOut();
}

void rebuildDatabase(const QString& source, const QString& destination, const QString& connect, const QStringList& earlierCopies,
                     const std::map<QString, QStringList>& namingFields)
{
    const std::unique_ptr<FileHold> held = FileHold::take(source);
    rebuildDatabase(*held, destination, connect, earlierCopies, namingFields);
}

}  // namespace jet
