/*
 * Creates a database file and adds saved queries and relations to an open one, recording them in
 * three jet_ catalogue tables. createDatabase works on a raw SQLite handle of its own; the other
 * functions take a Connection and check names and fields through its Impl before they write. A
 * relation is enforced by triggers whose abort texts carry markers that constraintError in
 * JetErrors.cpp reads back, so the two must stay in step.
 */
#include "platform/jet/JetSchema.h"

#include "platform/jet/ConnectionImpl.h"
#include "platform/jet/JetErrors.h"
#include "platform/jet/Password.h"

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

namespace jet {

namespace {

// NOCASE on the query and relation names makes their primary keys unique regardless of the case of
// ASCII letters.
const char* const kCatalogue =
    "CREATE TABLE jet_properties (name TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "CREATE TABLE jet_queries (name TEXT PRIMARY KEY COLLATE NOCASE, sql TEXT NOT NULL);"
    "CREATE TABLE jet_relations (name TEXT PRIMARY KEY COLLATE NOCASE, parent_table TEXT NOT NULL, "
    "parent_field TEXT NOT NULL, child_table TEXT NOT NULL, child_field TEXT NOT NULL);";

// Relations, tables and saved queries share one set of names, so a name taken by any of them is
// refused.
void requireNewName(Connection& connection, const QString& name)
{
    Connection::Impl& impl = connection.impl();
    const bool relation = !detail::queryValue(impl.handle(), QStringLiteral("SELECT 1 FROM jet_relations WHERE name = ?1"), {Value(name)}).isNull();
    if (relation || impl.table(name) || impl.savedQuery(name)) detail::fail(errors::kObjectExists, name);
}

void requireField(Connection& connection, const QString& table, const QString& field)
{
    const sql::Table* found = connection.impl().table(table);
    // fail throws, so found is not null on the next line.
    if (!found) detail::fail(errors::kUnknownTableOrQuery, table);
    if (!found->column(field)) detail::fail(errors::kItemNotFound, field);
}

// For "parent" and Orders this yields SELECT RAISE(ABORT, 'jet_relation_parent:Orders');. ABORT
// undoes the failing statement but leaves an enclosing transaction open.
QString raiseText(const char* kind, const QString& table)
{
    return QStringLiteral("SELECT RAISE(ABORT, %1);").arg(textLiteral(QStringLiteral("jet_relation_%1:%2").arg(QLatin1String(kind), table)));
}

}  // namespace

void createDatabase(const QString& path, const QString& connect)
{
    const QFileInfo info(path);
    // This test must come before the open, because SQLITE_OPEN_CREATE also opens a file that
    // already exists.
    if (info.exists()) detail::fail(errors::kDatabaseExists);
    if (path.isEmpty() || !info.absoluteDir().exists()) detail::fail(errors::kPathNotValid, path);
    sqlite3* db = nullptr;
    const QByteArray file = QFile::encodeName(info.absoluteFilePath());
    const int rc = sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands out a handle even when opening fails, so the guard takes it before rc
    // is tested. Any later exception closes it too.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> guard(db, sqlite3_close_v2);
    if (rc != SQLITE_OK) detail::failSqlite(db, rc);
    detail::configureConnection(db);
    detail::runScript(db, QString::fromLatin1(kCatalogue));
    detail::queryValue(db, QStringLiteral("INSERT INTO jet_properties (name, value) VALUES ('password', ?1)"),
                       {Value(detail::passwordRecord(detail::passwordOf(connect)))});
}

void executeNative(Connection& connection, const QString& statements)
{
    detail::runScript(connection.impl().handle(), statements);
}

void createQueryDef(Connection& connection, const QString& name, const QString& jetSql)
{
    requireNewName(connection, name);
    // Translated only for its errors; the result is dropped. The Jet text itself is stored, and is
    // translated again whenever a statement names the query.
    connection.impl().translate(jetSql);
    detail::queryValue(connection.impl().handle(), QStringLiteral("INSERT INTO jet_queries (name, sql) VALUES (?1, ?2)"),
                       {Value(name), Value(jetSql)});
}

void createRelation(Connection& connection, const RelationDefinition& r)
{
    requireNewName(connection, r.name);
    requireField(connection, r.parentTable, r.parentField);
    requireField(connection, r.childTable, r.childField);
    const auto q = [](const QString& identifier) { return sql::quoteIdentifier(identifier); };
    const auto trigger = [&](const char* suffix) { return q(QStringLiteral("jet_relation_%1_%2").arg(r.name, QLatin1String(suffix))); };
    // Looks for the key that a new child row refers to; childHas below looks for rows that refer
    // to the parent's old key.
    const QString parentHas = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = NEW.%3").arg(q(r.parentTable), q(r.parentField), q(r.childField));
    const QString childHas = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = OLD.%3").arg(q(r.childTable), q(r.childField), q(r.parentField));
    // The marker kind names the side being written, while the table is the one on the other side.
    const QString refused = raiseText("child", r.parentTable);
    const QString blocked = raiseText("parent", r.childTable);
    QStringList statements;
    // A null child field refers to nothing and is let through. On the parent, IS NOT compares
    // nulls as values, so writing back an unchanged key is not blocked. Each arg call fills its
    // places in one pass, so a name that itself contains %1 is not expanded again.
    statements << QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2 WHEN NEW.%3 IS NOT NULL AND NOT EXISTS (%4) BEGIN %5 END")
                      .arg(trigger("child_insert"), q(r.childTable), q(r.childField), parentHas, refused)
               << QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE OF %3 ON %2 WHEN NEW.%3 IS NOT NULL AND NOT EXISTS (%4) BEGIN %5 END")
                      .arg(trigger("child_update"), q(r.childTable), q(r.childField), parentHas, refused)
               << QStringLiteral("CREATE TRIGGER %1 BEFORE DELETE ON %2 WHEN EXISTS (%3) BEGIN %4 END")
                      .arg(trigger("parent_delete"), q(r.parentTable), childHas, blocked)
               << QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE OF %3 ON %2 WHEN NEW.%3 IS NOT OLD.%3 AND EXISTS (%4) BEGIN %5 END")
                      .arg(trigger("parent_update"), q(r.parentTable), q(r.parentField), childHas, blocked);
    // commit is reached only after the triggers and the catalogue row have gone in, so an
    // exception on the way skips it.
    Transaction transaction(connection);
    for (const QString& statement : statements) detail::runScript(connection.impl().handle(), statement);
    detail::queryValue(connection.impl().handle(),
                       QStringLiteral("INSERT INTO jet_relations (name, parent_table, parent_field, child_table, child_field) "
                                      "VALUES (?1, ?2, ?3, ?4, ?5)"),
                       {Value(r.name), Value(r.parentTable), Value(r.parentField), Value(r.childTable), Value(r.childField)});
    transaction.commit();
}

}  // namespace jet
