#include "platform/system/Regional.h"

#include <QStringList>
#include <cmath>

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
    const qint64 whole = scaled / scale;
    const qint64 fraction = scaled % scale;

    QString digits = QString::number(whole);
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += kGrouping;
        grouped += digits.at(i);
    }
    QString result = negative ? QStringLiteral("-") + grouped : grouped;
    if (decimals > 0)
        result += kDecimal + QStringLiteral("%1").arg(fraction, decimals, 10, QChar(u'0'));
    return result;
}

std::optional<double> parseNumber(const QString& text)
{
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith(u'-')) {
        negative = true;
        t.remove(0, 1);
    }
    QString integerPart;
    QString fractionPart;
    bool seenDecimal = false;
    for (const QChar c : t) {
        if (c == kGrouping && !seenDecimal) continue;
        if (c == kDecimal) {
            if (seenDecimal) return std::nullopt;
            seenDecimal = true;
            continue;
        }
        if (!c.isDigit() || c.unicode() > 0x7F) return std::nullopt;
        (seenDecimal ? fractionPart : integerPart) += c;
    }
    if (integerPart.isEmpty() && fractionPart.isEmpty()) return std::nullopt;
    const QString canonical = (integerPart.isEmpty() ? QStringLiteral("0") : integerPart) +
                              QStringLiteral(".") + (fractionPart.isEmpty() ? QStringLiteral("0") : fractionPart);
    bool ok = false;
    const double value = canonical.toDouble(&ok);
    if (!ok) return std::nullopt;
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
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

std::optional<QDate> parseDate(const QString& text)
{
    const QStringList parts = text.trimmed().split(u'.');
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
