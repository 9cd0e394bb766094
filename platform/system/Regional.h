#pragma once
// The one regional convention of the whole program: decimal comma, grouping dot and dd.MM.yyyy
// dates, whatever the host's own locale says (the splash only warns about the host).
#include <QDate>
#include <QString>
#include <optional>

namespace regional {

inline constexpr QChar kDecimal = u',';
inline constexpr QChar kGrouping = u'.';

// 1234.5 -> "1.234,50" with two decimals; decimals = 0 gives "1.235". Halves round away from zero,
// as the figure is written: below 10^13 a double is read to the 15 significant digits it carries
// for sure (0,5 x 4,35 is 2,1749999999999998 in binary, read 2,175, shown 2,18); from there on,
// where 15 digits would fall short of the hundredths, as the binary value it holds. Any finite
// value is written whole, however large.
QString formatNumber(double value, int decimals = 2);

// Reads a number written the regional way: "1.234,50", "1234,5", "1.234.567", ",5", "1," and
// "-5,00" are numbers; "", ",", "1,2,3" and letters are not. A dot is a grouping dot only where one
// can stand: in the whole part, after a first group of one to three digits that does not begin
// with a nought, and before exactly three digits up to the next dot, the decimal comma or the end.
// A text with any other dot ("1.5", "1234.50", "1234.567", "0.500", "1,5.000") is no number:
// pasted from elsewhere, its dot may be a decimal point, and a figure ten or a thousand times what
// was meant would be read.
std::optional<double> parseNumber(QStringView text);

// A regional number text written anew with so many decimals and the digit grouping, digit by digit
// from the text itself, however many digits it has ("1234567,5" -> "1.234.567,50"); nullopt when
// the text is no number.
std::optional<QString> rewriteNumber(QStringView text, int decimals);

// Stock figures and quantities in whole hundredths, as they are shown with two decimals. They are
// compared in these and never as binary fractions: entries of 0,10 and 0,20 make a stock of 30
// hundredths, equal to a level of 0,30. cents rounds a double as formatNumber does (beyond what 64
// bits of hundredths hold, it gives the largest they hold, with the sign); parseCents reads a
// regional text exactly, digit by digit, its third decimal rounding half away from zero (nullopt
// when the text is no number or beyond 64 bits of hundredths); formatCents shows a count of
// hundredths with two decimals, exactly.
qint64 cents(double value);
std::optional<qint64> parseCents(QStringView text);
QString formatCents(qint64 hundredths);
// A count of hundredths as plain regional number text: decimal comma, no grouping, no trailing
// zeros (750 -> "7,5", 1200 -> "12", 5 -> "0,05").
QString formatCentsPlain(qint64 hundredths);

// The largest quantity, weight or count the program takes from a box: 9.999.999.999.999,99. It has
// 15 significant digits, all a double is sure to keep, so a quantity up to it is stored, read back
// and shown to the hundredth as it was typed; and its hundredths, below 2^53, are whole numbers a
// double holds exactly.
inline constexpr qint64 kLargestCents = 999'999'999'999'999;
// Whether a text is a number beyond the largest, either way from nought; a text that is no number
// is not.
bool beyondLargest(QStringView text);

// A total of figures shown with two decimals (list cells), kept in hundredths and so exact to the
// last shown digit while it stays within 64 bits of them (92.233.720.368.547.758,07 either way);
// a total beyond that goes on as the nearest double and is shown as formatNumber shows it.
class Total {
public:
    // Adds (or, with a sign of -1, takes away) the figure a text shows; a text that is no number
    // counts as nought.
    void add(QStringView figure, int sign = 1);
    QString text() const;
    double value() const;

private:
    qint64 cents_ = 0;
    double beyond_ = 0;
    bool exact_ = true;
};

// "05.03.2026" (also "5.3.2026") <-> 5 March 2026.
QString formatDate(const QDate& date);
std::optional<QDate> parseDate(QStringView text);

}  // namespace regional
