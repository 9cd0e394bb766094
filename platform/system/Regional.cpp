#include "platform/system/Regional.h"

#include <QList>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>

namespace regional {

namespace {

// A decimal number as its digits: the decimal point stands after the first `point` digits (before
// them, with zeros filling in, when point is 0 or less; after them, with zeros, when it is more).
struct Decimal {
    bool negative = false;
    std::string digits;
    long point = 0;
};

// The digits of a double as formatNumber reads them. Below 10^13, 15 significant digits; from there
// on the binary value itself, whose last digit stands at most 9 places after the point (the double's
// step there is at least 2^-9), so that nothing is rounded before the hundredths are.
std::optional<Decimal> decimalOf(double value)
{
    if (!std::isfinite(value)) return std::nullopt;
    char buffer[400];
    char* const last = buffer + sizeof buffer;
    const std::to_chars_result result = std::abs(value) < 1e13
                                            ? std::to_chars(buffer, last, value, std::chars_format::scientific, 14)
                                            : std::to_chars(buffer, last, value, std::chars_format::fixed, 9);
    // "-d.ddde+xx" or "-ddd.ddddddddd"
    Decimal d;
    const char* c = buffer;
    if (*c == '-') {
        d.negative = true;
        ++c;
    }
    bool seenPoint = false;
    for (; c != result.ptr && *c != 'e'; ++c) {
        if (*c == '.') {
            seenPoint = true;
            d.point = static_cast<long>(d.digits.size());
        } else {
            d.digits += *c;
        }
    }
    if (!seenPoint) d.point = static_cast<long>(d.digits.size());
    if (c != result.ptr) {
        if (*++c == '+') ++c;
        int exponent = 0;
        std::from_chars(c, result.ptr, exponent);
        d.point += exponent;
    }
    return d;
}

std::optional<Decimal> readDecimal(QStringView text)
{
    QStringView t = text.trimmed();
    Decimal d;
    if (t.startsWith(u'-')) {
        d.negative = true;
        t = t.mid(1);
    }
    d.digits.reserve(static_cast<size_t>(t.size()));
    bool seenDecimal = false;
    // Digits since the last grouping dot, or -1 before the first one.
    qsizetype grouped = -1;
    for (const QChar c : t) {
        if (c == kGrouping) {
            // A grouping dot stands in the whole part between groups of three digits, the first
            // group one to three digits that do not begin with a nought.
            const bool firstGroup = d.digits.size() >= 1 && d.digits.size() <= 3 && d.digits.front() != '0';
            if (seenDecimal || (grouped < 0 ? !firstGroup : grouped != 3)) return std::nullopt;
            grouped = 0;
            continue;
        }
        if (c == kDecimal) {
            if (grouped >= 0 && grouped != 3) return std::nullopt;
            grouped = -1;
            if (seenDecimal) return std::nullopt;
            seenDecimal = true;
            d.point = static_cast<long>(d.digits.size());
            continue;
        }
        if (c < u'0' || c > u'9') return std::nullopt;
        d.digits += static_cast<char>(c.unicode());
        if (grouped >= 0) ++grouped;
    }
    if (d.digits.empty() || (grouped >= 0 && grouped != 3)) return std::nullopt;
    if (!seenDecimal) d.point = static_cast<long>(d.digits.size());
    return d;
}

// The digits of the magnitude times 10^decimals, the first digit dropped rounding half away from
// nought; no leading zeros, "0" for nought.
std::string scaledDigits(const Decimal& d, int decimals)
{
    const long size = static_cast<long>(d.digits.size());
    const long keep = d.point + decimals;
    std::string whole;
    if (keep > 0)
        whole = keep >= size ? d.digits + std::string(static_cast<size_t>(keep - size), '0')
                             : d.digits.substr(0, static_cast<size_t>(keep));
    if (keep >= 0 && keep < size && d.digits[static_cast<size_t>(keep)] >= '5') {
        auto digit = whole.rbegin();
        for (; digit != whole.rend() && *digit == '9'; ++digit) *digit = '0';
        if (digit != whole.rend()) ++*digit;
        else whole.insert(whole.begin(), '1');
    }
    const size_t first = whole.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : whole.substr(first);
}

// Scaled digits written with the decimal comma before the last `decimals` of them and the grouping
// dot between thousands; the minus sign only when they are not nought.
QString written(bool negative, std::string scaled, int decimals)
{
    const bool nought = scaled == "0";
    const size_t least = static_cast<size_t>(decimals) + 1;
    if (scaled.size() < least) scaled.insert(0, least - scaled.size(), '0');
    const size_t integerDigits = scaled.size() - static_cast<size_t>(decimals);
    QString text;
    text.reserve(static_cast<qsizetype>(scaled.size() + integerDigits / 3 + 2));
    if (negative && !nought) text += u'-';
    for (size_t i = 0; i < integerDigits; ++i) {
        if (i > 0 && (integerDigits - i) % 3 == 0) text += kGrouping;
        text += QLatin1Char(scaled[i]);
    }
    if (decimals > 0) {
        text += kDecimal;
        for (size_t i = integerDigits; i < scaled.size(); ++i) text += QLatin1Char(scaled[i]);
    }
    return text;
}

// Below 10^13 with at most two decimals, the same scaled magnitude as decimalOf and scaledDigits
// give, without a text of its own: a list shows a figure in every row it builds.
std::optional<quint64> smallScaled(double value, int decimals)
{
    if (!(std::abs(value) < 1e13) || decimals < 0 || decimals > 2) return std::nullopt;
    // Away from a half, the nearest whole number is the figure at once: reading the value to 15
    // digits moves it by less than that distance.
    const double scaled = std::abs(value) * (decimals == 0 ? 1.0 : decimals == 1 ? 10.0 : 100.0);
    if (std::abs(scaled - std::floor(scaled) - 0.5) > scaled * 6e-15 + 1e-9) return static_cast<quint64>(std::llround(scaled));
    char buffer[32];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    // "-d.dddddddddddddde±xx": the value is the fifteen digits times 10^(xx - 14), xx at most 13
    // (a value just below 10^13 read as 1.00000000000000e+13).
    quint64 mantissa = 0;
    const char* c = buffer;
    if (*c == '-') ++c;
    for (; *c != 'e'; ++c)
        if (*c != '.') mantissa = mantissa * 10 + static_cast<quint64>(*c - '0');
    if (*++c == '+') ++c;
    int exponent = 0;
    std::from_chars(c, result.ptr, exponent);
    const int dropped = 14 - exponent - decimals;
    if (dropped > 15) return 0;
    for (int i = dropped; i < 0; ++i) mantissa *= 10;
    quint64 power = 1;
    for (int i = 0; i < dropped; ++i) power *= 10;
    return mantissa / power + (2 * (mantissa % power) >= power ? 1 : 0);
}

// A scaled magnitude of at most two decimals written as `written` writes it, from the right into
// a buffer.
QString writtenWhole(bool negative, quint64 scaled, int decimals)
{
    const bool nought = scaled == 0;
    char16_t buffer[40];
    char16_t* const end = buffer + std::size(buffer);
    char16_t* c = end;
    for (int i = 0; i < decimals; ++i, scaled /= 10) *--c = static_cast<char16_t>(u'0' + scaled % 10);
    if (decimals > 0) *--c = kDecimal.unicode();
    for (int i = 0; i == 0 || scaled > 0; ++i, scaled /= 10) {
        if (i > 0 && i % 3 == 0) *--c = kGrouping.unicode();
        *--c = static_cast<char16_t>(u'0' + scaled % 10);
    }
    if (negative && !nought) *--c = u'-';
    return QString(reinterpret_cast<const QChar*>(c), end - c);
}

// Scaled digits as a whole number; nullopt when 64 bits do not hold it.
std::optional<qint64> wholeNumber(bool negative, const std::string& scaled)
{
    qint64 magnitude = 0;
    const auto [end, error] = std::from_chars(scaled.data(), scaled.data() + scaled.size(), magnitude);
    if (error != std::errc()) return std::nullopt;
    return negative ? -magnitude : magnitude;
}

}  // namespace

QString formatNumber(double value, int decimals)
{
    if (const std::optional<quint64> scaled = smallScaled(value, decimals)) return writtenWhole(value < 0, *scaled, decimals);
    const std::optional<Decimal> d = decimalOf(value);
    if (!d) return QString::number(value);
    return written(d->negative, scaledDigits(*d, decimals), decimals);
}

std::optional<double> parseNumber(QStringView text)
{
    const std::optional<Decimal> d = readDecimal(text);
    if (!d) return std::nullopt;
    // The digits with their power of ten, read without a text of their own: sorting a long list
    // reads every figure of a column.
    std::string canonical = d->digits;
    canonical += 'e';
    canonical += std::to_string(d->point - static_cast<long>(d->digits.size()));
    double value = 0;
    const auto [end, error] = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    if (error != std::errc() || end != canonical.data() + canonical.size()) return std::nullopt;
    return d->negative ? -value : value;
}

std::optional<QString> rewriteNumber(QStringView text, int decimals)
{
    const std::optional<Decimal> d = readDecimal(text);
    if (!d) return std::nullopt;
    return written(d->negative, scaledDigits(*d, decimals), decimals);
}

qint64 cents(double value)
{
    if (const std::optional<quint64> scaled = smallScaled(value, 2))
        return value < 0 ? -static_cast<qint64>(*scaled) : static_cast<qint64>(*scaled);
    if (std::isnan(value)) return 0;
    const std::optional<Decimal> d = decimalOf(value);
    const std::optional<qint64> hundredths = d ? wholeNumber(d->negative, scaledDigits(*d, 2)) : std::nullopt;
    if (hundredths) return *hundredths;
    return value < 0 ? -std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::max();
}

std::optional<qint64> parseCents(QStringView text)
{
    const std::optional<Decimal> d = readDecimal(text);
    if (!d) return std::nullopt;
    return wholeNumber(d->negative, scaledDigits(*d, 2));
}

QString formatCents(qint64 hundredths)
{
    // The magnitude unsigned: the most negative count has none as a signed number.
    const quint64 magnitude = hundredths < 0 ? 0 - static_cast<quint64>(hundredths) : static_cast<quint64>(hundredths);
    return writtenWhole(hundredths < 0, magnitude, 2);
}

bool beyondLargest(QStringView text)
{
    const std::optional<Decimal> d = readDecimal(text);
    if (!d) return false;
    const std::optional<qint64> hundredths = wholeNumber(false, scaledDigits(*d, 2));
    return !hundredths || *hundredths > kLargestCents;
}

void Total::add(QStringView figure, int sign)
{
    if (exact_) {
        const std::optional<qint64> hundredths = parseCents(figure);
        if (!hundredths && !parseNumber(figure)) return;
        // Kept within the largest magnitude either way, so that every total can change its sign.
        constexpr qint64 largest = std::numeric_limits<qint64>::max();
        const qint64 added = hundredths ? sign * *hundredths : 0;
        if (hundredths && (added > 0 ? cents_ <= largest - added : cents_ >= -largest - added)) {
            cents_ += added;
            return;
        }
        exact_ = false;
        beyond_ = static_cast<double>(cents_) / 100.0;
    }
    beyond_ += sign * parseNumber(figure).value_or(0);
}

QString Total::text() const
{
    return exact_ ? formatCents(cents_) : formatNumber(beyond_);
}

double Total::value() const
{
    return exact_ ? static_cast<double>(cents_) / 100.0 : beyond_;
}

QString formatCentsPlain(qint64 hundredths)
{
    const qint64 magnitude = hundredths < 0 ? -hundredths : hundredths;
    QString text = QString::number(magnitude / 100);
    const qint64 fraction = magnitude % 100;
    if (fraction != 0) {
        text += kDecimal + QStringLiteral("%1").arg(fraction, 2, 10, QChar(u'0'));
        if (text.endsWith(u'0')) text.chop(1);
    }
    return hundredths < 0 ? QStringLiteral("-") + text : text;
}

QString formatDate(const QDate& date)
{
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    if (!date.isValid() || year < 1 || year > 9999) return date.toString(QStringLiteral("dd.MM.yyyy"));
    // Written digit by digit: a list shows a date in every row it builds.
    QString text(10, Qt::Uninitialized);
    QChar* c = text.data();
    const auto digits = [&](int value, int count, int at) {
        for (int i = count - 1; i >= 0; --i, value /= 10) c[at + i] = QChar(u'0' + value % 10);
    };
    digits(day, 2, 0);
    c[2] = u'.';
    digits(month, 2, 3);
    c[5] = u'.';
    digits(year, 4, 6);
    return text;
}

std::optional<QDate> parseDate(QStringView text)
{
    const QList<QStringView> parts = text.trimmed().split(u'.');
    if (parts.size() != 3) return std::nullopt;
    bool okDay = false, okMonth = false, okYear = false;
    const int day = parts[0].toInt(&okDay);
    const int month = parts[1].toInt(&okMonth);
    const int year = parts[2].toInt(&okYear);
    if (!okDay || !okMonth || !okYear || parts[2].size() != 4) return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid()) return std::nullopt;
    return date;
}

}  // namespace regional
