/*
 * Opens a database file through SQLite and runs dialect text on it. An open takes the side-file
 * lock, then the SQLite connection, its settings and the password check, and the Connection object
 * is made last. Statements are translated against the tables and saved queries of the file, then
 * run to their end or handed on as a recordset. The table list is cached by schema version, while
 * saved queries are read at each use. Closing detaches the recordsets, closes SQLite and lets go
 * of the lock, in that order; handle() fails from then on.
 */
#include "platform/jet/ConnectionImpl.h"
#include "platform/jet/JetErrors.h"
#include "platform/jet/Password.h"
#include "platform/jet/RecordsetImpl.h"
#include "platform/jet/TextRules.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <sqlite3.h>

namespace jet {

namespace {

// Reads the password record, which also proves the file is a database of ours: pages that do not
// read, or a file without the record's table, are damage. Every other failure (a lock, a read-only
// file, a journal left to roll back, a full disk, a lack of memory) is raised as what it is. The
// record is read from its table, which holds a row or two, not through the table's index: damage to
// that index is damage like any other index's, found by the checks and repaired from the rows, and
// keeps no file from opening.
QString storedPasswordRecord(sqlite3* db, const QString& path)
{
    try {
        return detail::queryValue(db, QStringLiteral("SELECT value FROM jet_properties NOT INDEXED WHERE name = 'password'")).toText();
    } catch (const Error& error) {
        const int number = error.number();
        // The statement is fixed, so an unknown table or a name left without a value comes from
        // the file's own tables, not from the caller. These count as damage and are reported with
        // the path.
        if (number != errors::kDatabaseDamaged && number != errors::kUnknownTableOrQuery && number != errors::kTooFewParameters) throw;
        detail::fail(errors::kDatabaseDamaged, path);
    }
}

}  // namespace

namespace detail {

void configureConnection(sqlite3* db, int busyTimeoutMilliseconds)
{
    // The extended code keeps the primary one in its low byte, so a test for a kind of error has
    // to mask it with 0xff.
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMilliseconds);
    // With both switches off, a double-quoted name that matches no column is an error and is not
    // quietly read as text. Queries and schema statements have a switch each.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    const int rc = registerTextRules(db);
    if (rc != SQLITE_OK) failSqlite(db, rc);
    // SQLite does not store this setting in the file, so each connection has to set it again.
    runScript(db, QStringLiteral("PRAGMA synchronous=FULL"));
}

void eachCheckFinding(sqlite3* db, const QString& pragma, const std::function<void(const QString&)>& take)
{
    // A page of a tree: "Page 12: unable to get the page. error code=10"; a page of the free list
    // or of a long text's chain: "failed to get page 12", which gives no code.
    static const QRegularExpression notGot(QStringLiteral("unable to get the page\\. error code=(\\d+)|failed to get page \\d+"));
    const StatementPtr check = prepare(db, pragma);
    while (step(db, check.get())) {
        const QString finding = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0)));
        const QRegularExpressionMatch found = notGot.match(finding);
        if (found.hasMatch()) {
            // A message without a code counts as a read error. A code of 266 gives 266 & 0xff =
            // 10, SQLITE_IOERR, and is raised; a code of 11 is SQLITE_CORRUPT, which does tell of
            // the file, and goes on to take as a finding.
            const int code = found.hasCaptured(1) ? found.captured(1).toInt() : SQLITE_IOERR;
            if ((code & 0xff) == SQLITE_IOERR || (code & 0xff) == SQLITE_NOMEM) throw errorFor(code, finding);
        }
        take(finding);
    }
}

QStringList checkFindings(sqlite3* db, const QString& pragma)
{
    QStringList findings;
    eachCheckFinding(db, pragma, [&](const QString& finding) { findings.append(finding); });
    // SQLite answers a check that found nothing with the single row "ok". It is turned into an
    // empty list, so that callers need only test for emptiness.
    if (findings == QStringList{QStringLiteral("ok")}) return {};
    return findings;
}

}  // namespace detail

Connection::Connection(std::unique_ptr<Impl> impl) : impl_(std::move(impl))
{
    detail::registerConnection(this, true);
}

Connection::~Connection()
{
    // The body runs before impl_ is destroyed, so the connection leaves the list while its members
    // still exist.
    detail::registerConnection(this, false);
}

std::unique_ptr<Connection> Connection::open(const QString& path, const OpenOptions& options)
{
    const QFileInfo info(path);
    // The folder is tested before the file, so that a path into a missing folder gives
    // kPathNotValid and a missing file in an existing folder gives kFileNotFound.
    if (path.isEmpty() || !info.absoluteDir().exists()) detail::fail(errors::kPathNotValid, path);
    if (!info.exists()) detail::fail(errors::kFileNotFound, path);
    if (!info.isFile() || !info.isReadable()) detail::fail(errors::kCannotOpenFile, path);
    if (!options.readOnly && !info.isWritable()) detail::fail(errors::kCannotOpenFile, path);

    auto impl = std::make_unique<Impl>();
    impl->path = info.absoluteFilePath();
    impl->lock = detail::FileLock::acquire(impl->path, options.exclusive, options.readOnly);
    // If this throws, impl is destroyed on the way out, and its close() shuts the SQLite handle
    // and releases the lock just taken.
    detail::openLocked(*impl, path, options);
    return std::unique_ptr<Connection>(new Connection(std::move(impl)));
}

void detail::openLocked(Connection::Impl& connection, const QString& path, const OpenOptions& options)
{
    connection.readOnly = options.readOnly;
    const QByteArray file = QFile::encodeName(connection.path);
    const int flags = options.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    const int rc = sqlite3_open_v2(file.constData(), &connection.db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite can hand back a handle even when the open fails. The error is built from it
        // first, since closing it discards its message.
        const Error error = detail::sqliteError(connection.db, rc);
        connection.close();
        if (error.number() == errors::kDiskOrNetwork) throw error;
        detail::fail(error.number() == errors::kDatabaseDamaged ? errors::kDatabaseDamaged : errors::kCannotOpenFile, path);
    }
    // SQLite falls back to reading alone when the system refuses to open the file for writing, and
    // still returns SQLITE_OK. Without this test the first write would be the one to fail.
    if (!options.readOnly && sqlite3_db_readonly(connection.db, "main") == 1) detail::fail(errors::kCannotOpenFile, path);
    // The settings come before the first read, so that reading the password record already waits
    // out another connection's lock.
    detail::configureConnection(connection.db, options.busyTimeoutMilliseconds);
    const QString record = storedPasswordRecord(connection.db, path);
    // Tested before the match, so that a spoilt record is reported as damage and not as a wrong
    // password.
    if (!detail::passwordRecordReads(record)) detail::fail(errors::kDatabaseDamaged, path);
    if (!detail::passwordMatches(record, detail::passwordOf(options.connect))) detail::fail(errors::kNotValidPassword);
}

void Connection::close()
{
    impl_->close();
}

void Connection::execute(const QString& sql)
{
    const sql::Translation translation = impl_->translate(sql);
    if (translation.kind == sql::StatementKind::Select) detail::fail(errors::kCannotExecuteSelect);
    // There are no values to bind here, so a text with parameters is refused before anything runs,
    // with their number as the detail.
    if (!translation.parameters.isEmpty()) detail::fail(errors::kTooFewParameters, QString::number(translation.parameters.size()));
    impl_->run(translation, {});
}

Recordset Connection::openRecordset(const QString& sqlOrQueryName, RecordsetType type)
{
    // A text without a space is looked up as a name first: "Orders" becomes SELECT * FROM [Orders]
    // when such a table or saved query exists. Anything else is translated as it stands.
    QString text = sqlOrQueryName.trimmed();
    // A table or saved query named alone opens all its rows.
    if (!text.contains(u' ') && (impl_->table(text) || impl_->savedQuery(text)))
        text = QStringLiteral("SELECT * FROM [%1]").arg(text);
    const sql::Translation translation = impl_->translate(text, type == RecordsetType::Dynaset);
    if (translation.kind != sql::StatementKind::Select) detail::fail(errors::kNotSupported);
    if (!translation.parameters.isEmpty()) detail::fail(errors::kTooFewParameters, QString::number(translation.parameters.size()));
    return openTranslated(*impl_, translation, {}, type);
}

QueryDef Connection::queryDef(const QString& name)
{
    if (!impl_->savedQuery(name)) detail::fail(errors::kItemNotFound, name);
    return QueryDef(*this, name);
}

void Connection::refreshQueryDefs()
{
    // Saved queries are read from the file at each use, so there is nothing kept to refresh.
    impl_->handle();
}

int Connection::relationCount()
{
    return static_cast<int>(detail::queryValue(impl_->handle(), QStringLiteral("SELECT count(*) FROM jet_relations")).toInteger());
}

void Connection::deleteRelation(const QString& name)
{
    sqlite3* db = impl_->handle();
    // The triggers are named after the relation as it is stored, so the stored spelling is used
    // from here on in place of the argument.
    const Value found = detail::queryValue(db, QStringLiteral("SELECT name FROM jet_relations WHERE name = ?1"), {Value(name)});
    if (found.isNull()) detail::fail(errors::kItemNotFound, name);
    const QString stored = found.toText();
    Transaction transaction(*this);
    // For a relation Sales the first trigger is jet_relation_Sales_child_insert. IF EXISTS lets a
    // relation lack some of the four. Both parts go into the name in one arg call, so a "%2"
    // inside the relation's name is not replaced.
    for (const char* suffix : {"child_insert", "child_update", "parent_delete", "parent_update"})
        detail::runScript(db, QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(sql::quoteIdentifier(QStringLiteral("jet_relation_%1_%2").arg(stored, QLatin1String(suffix)))));
    const detail::StatementPtr remove = detail::prepare(db, QStringLiteral("DELETE FROM jet_relations WHERE name = ?1"));
    detail::bind(remove.get(), 1, Value(stored));
    detail::step(db, remove.get());
    transaction.commit();
}

void Connection::refreshRelations()
{
    // Relations are read from the file at each use, so there is nothing kept to refresh.
    impl_->handle();
}

void Connection::setWriteCheck(std::function<void()> check)
{
    // An empty function takes the check away. The check runs before the statement is prepared, so
    // an exception from it stops the write.
    impl_->writeCheck = std::move(check);
}

qint64 Connection::lastInsertedKey() const
{
    return impl_->lastKey;
}

bool Connection::checkIntegrity(Check how)
{
    if (how == Check::Compacted) return detail::compactedCopyIsSound(impl_->handle());
    if (how == Check::InPlace) return detail::soundInPlace(impl_->handle());
    sqlite3* db = impl_->handle();
    // The limit of 1 stops the check at its first finding, which is enough for a yes or no.
    const QString pragma = how == Check::Whole ? QStringLiteral("PRAGMA integrity_check(1)") : QStringLiteral("PRAGMA quick_check(1)");
    if (!detail::checkFindings(db, pragma).isEmpty()) return false;
    // Reached when SQLite found nothing. A quick check ends true at the first term and a whole
    // check on a writable connection at the second; a whole check on a read-only one still has to
    // test the CHECK constraints.
    return how != Check::Whole || sqlite3_db_readonly(db, "main") != 1 || detail::checkConstraintsHold(db);
}

Soundness examineDatabaseFile(const QString& path, const QString& connect, std::optional<Connection::Check> check)
{
    const QFileInfo info(path);
    if (!info.exists()) detail::fail(errors::kFileNotFound, path);
    if (!info.isFile() || !info.isReadable()) detail::fail(errors::kCannotOpenFile, path);
    // The file is there and readable: what still keeps it from opening, or from being read to its
    // end, lies in its content.
    try {
        OpenOptions options;
        options.readOnly = true;
        options.connect = connect;
        const std::unique_ptr<Connection> connection = Connection::open(path, options);
        // The condition groups as (!check || checkIntegrity): with no check asked for, a file that
        // opened counts as sound.
        return !check || connection->checkIntegrity(*check) ? Soundness::Sound : Soundness::Damaged;
    } catch (const Error& error) {
        // Damage is an answer here, whether met in opening or in checking. Other errors, a wrong
        // password or a lock among them, say nothing of the content and go to the caller.
        if (error.number() == errors::kDatabaseDamaged) return Soundness::Damaged;
        throw;
    }
}

bool readsAsDatabase(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists()) detail::fail(errors::kFileNotFound, path);
    if (!info.isFile() || !info.isReadable()) detail::fail(errors::kCannotOpenFile, path);
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(info.absoluteFilePath()).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    // The guard is made before rc is looked at, since a failed open can leave a handle that needs
    // closing too.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> guard(db, sqlite3_close_v2);
    if (rc != SQLITE_OK) detail::failSqlite(db, rc);
    try {
        // Opening reads nothing of the file; this first query makes SQLite read its header and
        // schema, which is where a foreign file fails.
        detail::queryValue(db, QStringLiteral("SELECT count(*) FROM sqlite_schema"));
        // An empty file passes the query above as a database without tables, but has 0 pages, so
        // it gives false.
        return detail::queryValue(db, QStringLiteral("PRAGMA page_count")).toInteger() > 0;
    } catch (const Error& error) {
        if (error.number() == errors::kDatabaseDamaged) return false;
        throw;
    }
}

// --- Connection::Impl --------------------------------------------------------------------------

Connection::Impl::~Impl()
{
    close();
}

void Connection::Impl::close()
{
    // The loop runs over a copy, so that a detach which takes its recordset out of the set cannot
    // upset the iteration.
    for (Recordset::Impl* recordset : std::set<Recordset::Impl*>(recordsets)) recordset->detach();
    recordsets.clear();
    if (db) sqlite3_close_v2(db);
    // The null handle makes later calls fail in handle() and lets close() run again from the
    // destructor without effect.
    db = nullptr;
    // The lock goes last: released earlier, it would let another program open the file exclusively
    // while this handle was still open.
    lock.reset();
}

sqlite3* Connection::Impl::handle() const
{
    if (!db) detail::fail(errors::kObjectInvalid);
    return db;
}

sql::Translation Connection::Impl::translate(const QString& jetSql, bool withRowid)
{
    // Called for its check alone, so that a closed connection fails whatever the text is.
    handle();
    return sql::translate(jetSql, *this, withRowid);
}

void Connection::Impl::releaseReads()
{
    // SQLite reports 0 while a transaction is open, and the reads are then left as they are.
    if (sqlite3_get_autocommit(handle()) == 0) return;
    // The set itself is walked, not a copy as in close(), so pauseReading must not add or remove
    // members.
    for (Recordset::Impl* recordset : recordsets) recordset->pauseReading();
}

void Connection::Impl::beforeWrite()
{
    releaseReads();
    if (writeCheck) writeCheck();
}

void Connection::Impl::run(const sql::Translation& translation, const std::vector<Value>& parameters)
{
    sqlite3* connection = handle();
    if (translation.kind != sql::StatementKind::Select) beforeWrite();
    const detail::StatementPtr statement = detail::prepare(connection, translation.sql);
    // SQLite numbers parameters from 1, so parameters[0] goes to ?1.
    for (size_t i = 0; i < parameters.size(); ++i) detail::bind(statement.get(), static_cast<int>(i) + 1, parameters[i]);
    while (detail::step(connection, statement.get())) {
    }
    // An INSERT that added no row, such as one from an empty SELECT, keeps the earlier lastKey.
    // After one that added several rows it is the key of the last.
    if (translation.kind == sql::StatementKind::Insert && sqlite3_changes(connection) > 0)
        lastKey = sqlite3_last_insert_rowid(connection);
}

void Connection::Impl::loadTables()
{
    sqlite3* connection = handle();
    // SQLite changes this number whenever a connection in any program alters the schema, so tables
    // made elsewhere are noticed as well.
    const qint64 version = detail::queryValue(connection, QStringLiteral("PRAGMA schema_version")).toInteger();
    if (version == schemaVersion_) return;
    // Pointers handed out by table() point into this map, so they must not be kept past a schema
    // change.
    tables_.clear();
    // The names are compared with substr because LIKE takes "_" for any character: 'jet_%' would
    // also leave out a table named jetsam.
    const detail::StatementPtr names = detail::prepare(
        connection, QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND substr(name, 1, 4) <> 'jet_' "
                                   "AND substr(name, 1, 7) <> 'sqlite_'"));
    while (detail::step(connection, names.get())) {
        sql::Table table;
        table.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(names.get(), 0)));
        const detail::StatementPtr columns =
            detail::prepare(connection, QStringLiteral("PRAGMA table_info(%1)").arg(sql::quoteIdentifier(table.name)));
        while (detail::step(connection, columns.get())) {
            sql::Column column;
            column.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 1)));
            const QString declared = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 2)));
            column.kind = storage::kindOfDeclaredType(declared);
            // Field 5 of table_info is the column's place in the primary key, counted from 1, and
            // 0 for a column outside it.
            column.autoKey = sqlite3_column_int(columns.get(), 5) == 1 && column.kind == storage::ColumnKind::Integer;
            table.columns.push_back(column);
        }
        tables_.emplace(table.name.toLower(), std::move(table));
    }
    // Set last, so that a load cut short by an error is done again at the next call.
    schemaVersion_ = version;
}

const sql::Table* Connection::Impl::table(const QString& name)
{
    loadTables();
    const auto it = tables_.find(name.toLower());
    return it == tables_.end() ? nullptr : &it->second;
}

std::optional<QString> Connection::Impl::savedQuery(const QString& name)
{
    const Value text = detail::queryValue(handle(), QStringLiteral("SELECT sql FROM jet_queries WHERE name = ?1"), {Value(name)});
    if (text.isNull()) return std::nullopt;
    return text.toText();
}

QStringList Connection::Impl::savedQueryFields(const QString& name)
{
    const auto text = savedQuery(name);
    if (!text) return {};
    const sql::Translation translation = translate(*text);
    // The statement is prepared but never stepped: SQLite knows the column names without running
    // the query.
    const detail::StatementPtr statement = detail::prepare(handle(), translation.sql);
    QStringList fields;
    for (int i = 0; i < sqlite3_column_count(statement.get()); ++i)
        fields.append(QString::fromUtf8(sqlite3_column_name(statement.get(), i)));
    return fields;
}

}  // namespace jet
