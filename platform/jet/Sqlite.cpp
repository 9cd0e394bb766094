/*
 * Turns SQLite's C calls into calls that throw the engine's error on failure, and carries values
 * across in both directions. A statement goes through prepare(), bind() for its parameters and
 * step() until that returns false; a RowReader made from the prepared statement turns the fields
 * of each row back into values. queryValue() walks this whole path once. StatementPtr owns the
 * statement and finalizes it when an exception passes too, while the other functions only borrow
 * the raw pointer.
 */
#include "platform/jet/Sqlite.h"

#include "platform/jet/JetErrors.h"
#include "platform/jet/Storage.h"

#include <sqlite3.h>

namespace jet::detail {

void StatementDeleter::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

StatementPtr prepare(sqlite3* db, const QString& sql)
{
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), static_cast<int>(utf8.size()), &statement, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        failSqlite(db, rc);
    }
    return StatementPtr(statement);
}

void bind(sqlite3_stmt* statement, int index, const Value& value)
{
    int rc = SQLITE_OK;
    if (value.isNull()) {
        rc = sqlite3_bind_null(statement, index);
    } else if (value.isDate()) {
        const QByteArray text = storage::isoDate(value.toDate()).toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, since text is destroyed at the end of this
        // branch, before the statement runs.
        rc = sqlite3_bind_text(statement, index, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    } else if (value.isText()) {
        const QByteArray text = value.toText().toUtf8();
        rc = sqlite3_bind_text(statement, index, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    } else if (value == Value(value.toInteger())) {
        // A number equal to its rounded form goes in as an integer; 2.5 rounds to 2, differs from
        // it and is bound as a double below.
        rc = sqlite3_bind_int64(statement, index, value.toInteger());
    } else {
        rc = sqlite3_bind_double(statement, index, value.toDouble());
    }
    if (rc != SQLITE_OK) failSqlite(sqlite3_db_handle(statement), rc);
}

bool step(sqlite3* db, sqlite3_stmt* statement)
{
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // The error is taken before the reset, because the connection's message belongs to its latest
    // call.
    const Error error = sqliteError(db, rc);
    sqlite3_reset(statement);
    throw error;
}

void runScript(sqlite3* db, const QString& sql)
{
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_exec(db, utf8.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) failSqlite(db, rc);
}

Value queryValue(sqlite3* db, const QString& sql, const std::vector<Value>& parameters)
{
    const StatementPtr statement = prepare(db, sql);
    for (size_t i = 0; i < parameters.size(); ++i) bind(statement.get(), static_cast<int>(i) + 1, parameters[i]);
    // No row and a NULL in the first column both give Null, so a caller cannot tell them apart.
    if (!step(db, statement.get())) return Value();
    return RowReader(statement.get()).value(statement.get(), 0);
}

RowReader::RowReader(sqlite3_stmt* statement)
{
    const int count = sqlite3_column_count(statement);
    kinds_.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const char* declared = sqlite3_column_decltype(statement, i);
        // SQLite reports no declared type for an expression, only for a plain column.
        if (!declared) kinds_.push_back(Kind::Unknown);
        else if (storage::kindOfDeclaredType(QString::fromUtf8(declared)) == storage::ColumnKind::Date) kinds_.push_back(Kind::Date);
        else kinds_.push_back(Kind::Other);
    }
}

Value RowReader::value(sqlite3_stmt* statement, int column) const
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return Value();
    case SQLITE_INTEGER:
        return Value(static_cast<qint64>(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(statement, column));
    default:
        break;
    }
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const QString text = QString::fromUtf8(bytes, sqlite3_column_bytes(statement, column));
    // The text 2024-01-05 becomes a date in a Date or Unknown column, but stays text in a column
    // declared as text.
    if (kinds_[static_cast<size_t>(column)] != Kind::Other) {
        if (auto date = storage::fromIsoDate(text)) return Value(*date);
    }
    return Value(text);
}

}  // namespace jet::detail
