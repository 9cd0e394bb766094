#pragma once
// The Turkish text rules of every connection to a database file: the collation TURKISH, which the
// delivered text columns declare (comparison, ORDER BY and GROUP BY ignore letter case and follow
// the Turkish alphabet), the dialect's LIKE, and the small functions the translated SQL calls.
struct sqlite3;

namespace jet {

inline constexpr const char* kTurkishCollation = "TURKISH";

// Registers the rules on a SQLite connection; returns SQLite's result code.
int registerTextRules(sqlite3* db);

}  // namespace jet
