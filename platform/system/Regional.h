#pragma once
// The one regional convention of the whole program: decimal comma, grouping dot and dd.MM.yyyy
// dates, whatever the host's own locale says (the splash only warns about the host).
#include <QDate>
#include <QString>
#include <optional>

namespace regional {

inline constexpr QChar kDecimal = u',';
inline constexpr QChar kGrouping = u'.';

// 1234.5 -> "1.234,50" with two decimals; decimals = 0 gives "1.235". Halves round away from zero.
QString formatNumber(double value, int decimals = 2);

// Reads a number written the regional way: "1.234,50", "1234,5", ",5", "1," and "-5,00" are
// numbers; "", ",", "1,2,3" and letters are not. Grouping dots are skipped wherever they stand.
std::optional<double> parseNumber(QStringView text);

// Stock figures and quantities in whole hundredths, as they are shown with two decimals. They are
// compared in these and never as binary fractions: entries of 0,10 and 0,20 make a stock of 30
// hundredths, equal to a level of 0,30. cents rounds as formatNumber does; parseCents reads a
// regional text; formatCents shows a count of hundredths with two decimals.
qint64 cents(double value);
std::optional<qint64> parseCents(const QString& text);
QString formatCents(qint64 hundredths);
// A count of hundredths as plain regional number text: decimal comma, no grouping, no trailing
// zeros (750 -> "7,5", 1200 -> "12", 5 -> "0,05").
QString formatCentsPlain(qint64 hundredths);

// "05.03.2026" (also "5.3.2026") <-> 5 March 2026.
QString formatDate(const QDate& date);
std::optional<QDate> parseDate(QStringView text);

}  // namespace regional
