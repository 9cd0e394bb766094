#include "platform/jet/ConnectionImpl.h"
#include "platform/jet/JetErrors.h"
#include "platform/jet/Password.h"
#include "platform/system/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <sqlite3.h>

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
        else if (count != rows) detail::fail(errors::kCannotOpenFile, path);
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

}  // namespace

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
