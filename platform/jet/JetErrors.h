#pragma once
// Building the layer's errors: the engine's number with its Turkish text, and the translation of
// SQLite's result codes into those numbers. Internal to the layer.
#include "platform/jet/Jet.h"

struct sqlite3;

namespace jet::detail {

// The error with the text of its number; %1 in the text is replaced by the detail.
Error makeError(int number, const QString& detail = {});
[[noreturn]] void fail(int number, const QString& detail = {});

// The error for a failed SQLite call on the connection (its extended code and message).
Error sqliteError(sqlite3* db, int resultCode);
[[noreturn]] void failSqlite(sqlite3* db, int resultCode);

// The error for an extended result code and message given apart from a connection.
Error errorFor(int extendedCode, const QString& message);

}  // namespace jet::detail
