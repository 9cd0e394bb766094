#pragma once
// Small helpers over the SQLite C API shared by the layer's parts. Internal to the layer.
#include "platform/jet/Jet.h"

#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace jet::detail {

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Prepares SQLite text; a failure raises the engine's error.
StatementPtr prepare(sqlite3* db, const QString& sql);
void bind(sqlite3_stmt* statement, int index, const Value& value);
// Steps once: true for a row, false at the end; a failure raises the engine's error.
bool step(sqlite3* db, sqlite3_stmt* statement);
// Runs SQLite text to its end (several statements allowed); a failure raises the engine's error.
void runScript(sqlite3* db, const QString& sql);
// The first column of the first row of a query, or Null.
Value queryValue(sqlite3* db, const QString& sql, const std::vector<Value>& parameters = {});

// Reads the fields of a statement's rows as values: dates come back as dates (ISO text in a date
// column, or in an expression such as Max(IslemTarihi) whose type SQLite does not carry).
class RowReader {
public:
    explicit RowReader(sqlite3_stmt* statement);
    Value value(sqlite3_stmt* statement, int column) const;

private:
    enum class Kind { Unknown, Date, Other };
    std::vector<Kind> kinds_;
};

}  // namespace jet::detail
