#pragma once
// How values are kept in the file: whole numbers, numbers with decimals, text, and dates as ISO
// text 'YYYY-MM-DD' (which compares by date). Writing a value into a field converts it to the
// field's kind the way the engine does under the regional settings; a value that does not fit
// is a type mismatch. Internal to the layer.
#include "platform/jet/Jet.h"

#include <QString>
#include <optional>

namespace jet::storage {

enum class ColumnKind { Integer, Real, Text, Date };

// The kind of a column from its declared type.
ColumnKind kindOfDeclaredType(const QString& declaredType);

// The value as it is stored in a field of that kind, or nullopt when it does not fit: text read
// as a regional number ("1.234,50") for number fields, as dd.MM.yyyy or YYYY-MM-DD for date
// fields; a fraction written into a whole-number field is rounded. Null stays Null.
std::optional<Value> toStored(const Value& value, ColumnKind kind);

// SQL literal text (SQLite dialect) of a stored value.
QString sqliteLiteral(const Value& value);

QString isoDate(const QDate& date);
// A date read from the file: ISO text 'YYYY-MM-DD'; anything else gives nullopt.
std::optional<QDate> fromIsoDate(const QString& text);

}  // namespace jet::storage
