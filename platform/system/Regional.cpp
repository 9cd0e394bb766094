#include "platform/system/Regional.h"

#include <QList>
#include <charconv>
#include <cmath>
#include <string>
#include <iterator>

namespace regional {

namespace {

// |value| in units of 1/scale. The small nudge keeps values such as 2.675 (stored as 2.67499...)
// rounding as written.
qint64 scaledMagnitude(double value, qint64 scale)
{
    return std::llround(std::abs(value) * static_cast<double>(scale) * (1.0 + 1e-13));
}

}  // namespace

QString formatNumber(double value, int decimals)
{
    qint64 scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const qint64 scaled = scaledMagnitude(value, scale);
    const bool negative = value < 0 && scaled != 0;
    qint64 whole = scaled / scale;
    qint64 fraction = scaled % scale;

    // Written from the right into a buffer: a list shows a figure in every row it builds.
    char16_t buffer[64];
    char16_t* end = buffer + std::size(buffer);
    char16_t* c = end;
    for (int i = 0; i < decimals; ++i, fraction /= 10) *--c = static_cast<char16_t>(u'0' + fraction % 10);
    if (decimals > 0) *--c = kDecimal.unicode();
    for (int i = 0; i == 0 || whole > 0; ++i, whole /= 10) {
        if (i > 0 && i % 3 == 0) *--c = kGrouping.unicode();
        *--c = static_cast<char16_t>(u'0' + whole % 10);
    }
    if (negative) *--c = u'-';
    return QString(reinterpret_cast<const QChar*>(c), end - c);
}

std::optional<double> parseNumber(QStringView text)
{
    QStringView t = text.trimmed();
    bool negative = false;
    if (t.startsWith(u'-')) {
        negative = true;
        t = t.mid(1);
    }
    // The digits in the plain form "123.45", read without a text of their own: sorting a long list
    // reads every figure of a column.
    std::string canonical;
    canonical.reserve(static_cast<size_t>(t.size()) + 3);
    bool seenDecimal = false;
    bool digits = false;
    for (const QChar c : t) {
        if (c == kGrouping && !seenDecimal) continue;
        if (c == kDecimal) {
            if (seenDecimal) return std::nullopt;
            seenDecimal = true;
            if (!digits) canonical += '0';
            canonical += '.';
            continue;
        }
        if (c < u'0' || c > u'9') return std::nullopt;
        canonical += static_cast<char>(c.unicode());
        digits = true;
    }
    if (!digits) return std::nullopt;
    if (canonical.back() == '.') canonical += '0';
    double value = 0;
    const auto [end, error] = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    if (error != std::errc() || end != canonical.data() + canonical.size()) return std::nullopt;
    return negative ? -value : value;
}

qint64 cents(double value)
{
    const qint64 magnitude = scaledMagnitude(value, 100);
    return value < 0 ? -magnitude : magnitude;
}

std::optional<qint64> parseCents(const QString& text)
{
    const std::optional<double> value = parseNumber(text);
    if (!value) return std::nullopt;
    return cents(*value);
}

QString formatCents(qint64 hundredths)
{
    return formatNumber(static_cast<double>(hundredths) / 100.0);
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
