/*
 * Converts values between their form in memory and the kinds of column in the file.
 * kindOfDeclaredType() picks the kind, toStored() fits a value to it on the way in and
 * sqliteLiteral() writes a value as SQL, while fromIsoDate() reads dates back. The functions share
 * no state. A refused value gives nullopt, which stays distinct from Null, because Null is itself
 * a value that can be stored.
 */
#include "platform/jet/Storage.h"

#include "platform/system/Regional.h"

#include <cmath>

namespace jet::storage {

ColumnKind kindOfDeclaredType(const QString& declaredType)
{
    const QString t = declaredType.toUpper();
    // The first match wins, so the order matters: FLOATING POINT contains INT and becomes Integer
    // before FLOA is looked for, as in SQLite's own affinity rules. A type with none of these
    // parts, or an empty one, is Text.
    if (t.contains(QStringLiteral("DATE")) || t.contains(QStringLiteral("TIME"))) return ColumnKind::Date;
    if (t.contains(QStringLiteral("INT"))) return ColumnKind::Integer;
    if (t.contains(QStringLiteral("REAL")) || t.contains(QStringLiteral("DOUB")) || t.contains(QStringLiteral("FLOA")) ||
        t.contains(QStringLiteral("NUM")) || t.contains(QStringLiteral("DEC")) || t.contains(QStringLiteral("CURR")))
        return ColumnKind::Real;
    return ColumnKind::Text;
}

QString isoDate(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

std::optional<QDate> fromIsoDate(const QString& text)
{
    if (text.size() != 10 || text.at(4) != u'-' || text.at(7) != u'-') return std::nullopt;
    // Read digit by digit: every date field of every row read passes here.
    const auto number = [&](qsizetype from, qsizetype to) -> std::optional<int> {
        int value = 0;
        for (qsizetype i = from; i < to; ++i) {
            const char16_t c = text.at(i).unicode();
            if (c < u'0' || c > u'9') return std::nullopt;
            value = value * 10 + (c - u'0');
        }
        return value;
    };
    const auto year = number(0, 4), month = number(5, 7), day = number(8, 10);
    if (!year || !month || !day) return std::nullopt;
    const QDate date(*year, *month, *day);
    // Digits in the right places do not make a date: 2024-02-30 gets this far and is refused here.
    if (!date.isValid()) return std::nullopt;
    return date;
}

namespace {

std::optional<Value> numberFrom(double value, ColumnKind kind)
{
    if (!std::isfinite(value)) return std::nullopt;
    if (kind == ColumnKind::Real) return Value(value);
    // Whole-number fields round a fraction to the nearest whole number, halves to even.
    const double rounded = std::nearbyint(value);
    // The limit lies just below 2^63, about 9.22e18, from where the cast to qint64 is undefined.
    if (std::abs(rounded) > 9.2e18) return std::nullopt;
    return Value(static_cast<qint64>(rounded));
}

std::optional<QDate> dateFromText(const QString& text)
{
    // fromIsoDate() wants exactly ten characters, so surrounding blanks have to go first.
    const QString t = text.trimmed();
    if (auto iso = fromIsoDate(t)) return iso;
    return regional::parseDate(t);
}

}  // namespace

std::optional<Value> toStored(const Value& value, ColumnKind kind)
{
    if (value.isNull()) return value;
    switch (kind) {
    case ColumnKind::Integer:
    case ColumnKind::Real:
        if (value.isNumber()) return numberFrom(value.toDouble(), kind);
        if (value.isText()) {
            const auto parsed = regional::parseNumber(value.toText());
            if (!parsed) return std::nullopt;
            return numberFrom(*parsed, kind);
        }
        return std::nullopt;
    case ColumnKind::Date:
        if (value.isDate()) return value.toDate().isValid() ? std::optional<Value>(value) : std::nullopt;
        if (value.isText()) {
            const auto date = dateFromText(value.toText());
            if (!date) return std::nullopt;
            return Value(*date);
        }
        return std::nullopt;
    case ColumnKind::Text:
        if (value.isText()) return value;
        // A number or a date becomes its regional text: 1234.5 is stored as 1234,5.
        return Value(value.toText());
    }
    return std::nullopt;
}

QString sqliteLiteral(const Value& value)
{
    if (value.isNull()) return QStringLiteral("NULL");
    if (value.isDate()) return QLatin1Char('\'') + isoDate(value.toDate()) + QLatin1Char('\'');
    if (value.isText()) return textLiteral(value.toText());
    const Value& v = value;
    if (v == Value(v.toInteger())) return QString::number(v.toInteger());
    // Seventeen significant digits are enough to bring a double back unchanged when the text is
    // parsed.
    return QString::number(v.toDouble(), 'g', 17);
}

}  // namespace jet::storage
