#pragma once
// The Turkish text rules of every connection to a database file: the collation TURKISH, which the
// delivered text columns declare (comparison, ORDER BY and GROUP BY ignore letter case and follow
// the Turkish alphabet), the dialect's LIKE, and the small functions the translated SQL calls.
#include <optional>

class QString;
struct sqlite3;

namespace jet {

inline constexpr const char* kTurkishCollation = "TURKISH";

// The orders of text that a column or an index may declare: SQLite's own three and the Turkish one.
enum class TextOrder { Binary, NoCase, RTrim, Turkish };

// The order a collation name declares, in any letter case; nothing for a collation of another kind.
std::optional<TextOrder> textOrderNamed(const QString& collation);

// Compares two UTF-8 texts of the given lengths in bytes as the order sorts them, with SQLite's
// own rules for its three: below 0, 0 or above 0.
int compareText(TextOrder order, const char* text1, int length1, const char* text2, int length2);

// Registers the rules on a SQLite connection; returns SQLite's result code.
int registerTextRules(sqlite3* db);

}  // namespace jet
