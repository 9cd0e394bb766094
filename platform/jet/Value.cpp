#include "platform/jet/Jet.h"
#include "platform/jet/Storage.h"
#include "platform/system/Regional.h"

#include <algorithm>
#include <cmath>

namespace jet {

bool Value::isNumber() const
{
    return std::holds_alternative<qint64>(data_) || std::holds_alternative<double>(data_);
}

qint64 Value::toInteger() const
{
    if (const auto* i = std::get_if<qint64>(&data_)) return *i;
    const double d = toDouble();
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return std::isfinite(d) ? static_cast<qint64>(std::nearbyint(d)) : 0;
}

double Value::toDouble() const
{
    if (const auto* i = std::get_if<qint64>(&data_)) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&data_)) return *d;
    if (const auto* s = std::get_if<QString>(&data_)) return regional::parseNumber(*s).value_or(0.0);
    return 0.0;
}

QDate Value::toDate() const
{
    if (const auto* d = std::get_if<QDate>(&data_)) return *d;
    if (const auto* s = std::get_if<QString>(&data_)) {
        if (auto iso = storage::fromIsoDate(*s)) return *iso;
        return regional::parseDate(*s).value_or(QDate());
    }
    return QDate();
}

namespace {

// Plain regional form: decimal comma, no grouping, at most 15 significant digits, no trailing zeros.
QString plainNumber(double value)
{
    if (!std::isfinite(value)) return QString::number(value);
    // Zero is answered first because its logarithm is minus infinity.
    if (value == 0.0) return QStringLiteral("0");
    const int integerDigits = static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1;
    // 1234.5 has 4 integer digits, so it is written with 11 decimals and trimmed to 1234,5; 0.05
    // counts as -1 digits and gets 16. From 15 integer digits on there are no decimals.
    const int decimals = std::clamp(15 - integerDigits, 0, 300);
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0')) text.chop(1);
        if (text.endsWith(u'.')) text.chop(1);
    }
    // A negative number too small to show in 300 decimals has been trimmed to -0.
    if (text == QStringLiteral("-0")) text = QStringLiteral("0");
    text.replace(u'.', regional::kDecimal);
    return text;
}

}  // namespace

QString Value::toText() const
{
    if (const auto* i = std::get_if<qint64>(&data_)) return QString::number(*i);
    if (const auto* d = std::get_if<double>(&data_)) return plainNumber(*d);
    if (const auto* s = std::get_if<QString>(&data_)) return *s;
    if (const auto* d = std::get_if<QDate>(&data_)) return regional::formatDate(*d);
    return QString();
}

QString textLiteral(const QString& value)
{
    QString doubled = value;
    doubled.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

QString dateLiteral(const QDate& date)
{
    // The month comes first whatever the regional settings: 5 March 2024 is #3/5/2024#.
    return QStringLiteral("#%1/%2/%3#").arg(date.month()).arg(date.day()).arg(date.year());
}

QString likeLiteralText(const QString& value)
{
    QString pattern;
    pattern.reserve(value.size());
    for (const QChar c : value) {
        // 50* becomes 50[*], which matches the star itself. The result still needs textLiteral()
        // before it goes into a statement.
        if (c == u'*' || c == u'?' || c == u'#' || c == u'[')
            pattern += QLatin1Char('[') + c + QLatin1Char(']');
        else
            pattern += c;
    }
    return pattern;
}

}  // namespace jet
