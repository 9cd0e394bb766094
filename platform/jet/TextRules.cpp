/*
 * Gives SQLite its text order and extra SQL functions through callbacks that registerTextRules()
 * installs on one connection. This has to happen on each connection before it prepares statements
 * that use TURKISH or the jet_ functions, or SQLite reports them as unknown. The TURKISH callback
 * goes through compareText(), so code that calls compareText() directly sorts as the database
 * does. The callbacks keep no state except the compiled LIKE pattern, which SQLite holds for them.
 */
#include "platform/jet/TextRules.h"

#include "platform/jet/LikePattern.h"
#include "platform/system/TurkishText.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <sqlite3.h>

namespace jet {

namespace {

int turkishCompare(void*, int length1, const void* text1, int length2, const void* text2)
{
    return compareText(TextOrder::Turkish, static_cast<const char*>(text1), length1, static_cast<const char*>(text2), length2);
}

// The length of a text without its trailing spaces.
int trimmedLength(const char* text, int length)
{
    while (length > 0 && text[length - 1] == ' ') --length;
    return length;
}

// SQLite converts a number to text here, so LIKE also works on numeric fields.
QString textArgument(sqlite3_value* value)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
}

// SQLite calls this when it drops the cached pattern, which it owns from sqlite3_set_auxdata() on.
void deletePattern(void* pattern)
{
    delete static_cast<like::Pattern*>(pattern);
}

// like(pattern, text): the LIKE operator of every statement on the connection.
void likeFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    // A Null on either side makes the result Null, so such a row passes neither LIKE nor NOT LIKE.
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL || sqlite3_value_type(arguments[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    // SQLite calls x LIKE p as like(p, x), so the pattern is argument 0 and the cache is tied to
    // that argument. A pattern that varies by row is not found here and is compiled again.
    auto* pattern = static_cast<like::Pattern*>(sqlite3_get_auxdata(context, 0));
    if (!pattern) {
        const QString text = textArgument(arguments[0]);
        auto compiled = like::Pattern::compile(text);
        if (!compiled) {
            const QByteArray message = "jet_invalid_pattern:" + text.toUtf8();
            sqlite3_result_error(context, message.constData(), static_cast<int>(message.size()));
            return;
        }
        // Matched before the pattern is handed over: the move empties compiled, and SQLite may
        // delete what it is given at once.
        const bool hit = compiled->matches(textArgument(arguments[1]));
        // Kept for the next rows of the statement while the pattern argument stays the same.
        sqlite3_set_auxdata(context, 0, new like::Pattern(std::move(*compiled)), deletePattern);
        sqlite3_result_int(context, hit ? 1 : 0);
        return;
    }
    sqlite3_result_int(context, pattern->matches(textArgument(arguments[1])) ? 1 : 0);
}

// jet_isnull(x): the dialect's IsNull(x).
void isNullFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    sqlite3_result_int(context, sqlite3_value_type(arguments[0]) == SQLITE_NULL ? 1 : 0);
}

// jet_round(x[, digits]): the dialect's Round, which takes a half to the even neighbour
// (Round(2.5) is 2, Round(0.125, 2) is 0.12); Null stays Null, and fewer than no digits is refused.
void roundFunction(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const int digits = count > 1 ? sqlite3_value_int(arguments[1]) : 0;
    if (digits < 0) {
        sqlite3_result_error(context, "jet_type_mismatch", -1);
        return;
    }
    const double scale = std::pow(10.0, digits);
    // Round(0.375, 2) scales to 37.5, goes to the even 38 and returns 0.38.
    sqlite3_result_double(context, std::nearbyint(sqlite3_value_double(arguments[0]) * scale) / scale);
}

}  // namespace

std::optional<TextOrder> textOrderNamed(const QString& collation)
{
    const QString name = collation.toUpper();
    if (name == QLatin1String("BINARY")) return TextOrder::Binary;
    if (name == QLatin1String("NOCASE")) return TextOrder::NoCase;
    if (name == QLatin1String("RTRIM")) return TextOrder::RTrim;
    if (name == QLatin1String(kTurkishCollation)) return TextOrder::Turkish;
    return std::nullopt;
}

int compareText(TextOrder order, const char* text1, int length1, const char* text2, int length2)
{
    switch (order) {
    case TextOrder::NoCase: {
        // Only the ASCII letters fold, as in SQLite.
        const int folded = sqlite3_strnicmp(text1, text2, std::min(length1, length2));
        // When the shared part is equal the shorter text sorts first: abc against ABCD gives 3 - 4
        // = -1.
        return folded != 0 ? folded : length1 - length2;
    }
    case TextOrder::Turkish:
        // Equal bytes are equal texts; grouping compares many of those, so they skip the decoding.
        if (length1 == length2 && std::memcmp(text1, text2, static_cast<size_t>(length1)) == 0) return 0;
        return turkish::compare(QString::fromUtf8(text1, length1), QString::fromUtf8(text2, length2));
    case TextOrder::RTrim:
        length1 = trimmedLength(text1, length1);
        length2 = trimmedLength(text2, length2);
        break;
    case TextOrder::Binary:
        break;
    }
    // RTrim arrives with its lengths already cut, so texts that differ only in trailing spaces
    // compare as equal.
    const int common = std::min(length1, length2);
    const int bytes = common > 0 ? std::memcmp(text1, text2, static_cast<size_t>(common)) : 0;
    return bytes != 0 ? bytes : length1 - length2;
}

int registerTextRules(sqlite3* db)
{
    int rc = sqlite3_create_collation(db, kTurkishCollation, SQLITE_UTF8, nullptr, turkishCompare);
    // The two-argument form replaces the function behind SQLite's LIKE operator; LIKE with ESCAPE
    // calls the three-argument form, which stays SQLite's own.
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, likeFunction, nullptr,
                                     nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "jet_isnull", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, isNullFunction,
                                     nullptr, nullptr);
    // SQLite registers a function by its argument count, so the optional digits need two entries.
    for (int count : {1, 2})
        if (rc == SQLITE_OK)
            rc = sqlite3_create_function(db, "jet_round", count, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, roundFunction,
                                         nullptr, nullptr);
    return rc;
}

}  // namespace jet
