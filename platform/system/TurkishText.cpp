/*
 * Changes letter case by the Turkish rules and orders texts on the result. compare() upper-cases
 * both texts one character at a time, turns each character into a weight and stops at the first
 * difference. The two IgnoringCase tests rest on it, so a change to weight() changes equality and
 * prefix matching as well as sorting.
 */
#include "platform/system/TurkishText.h"

#include <algorithm>

namespace turkish {

namespace {

constexpr char16_t kDottedCapitalI = u'\u0130';
constexpr char16_t kDotlessSmallI = u'\u0131';

// A sort weight per upper-cased character: the Turkish letters that follow a Latin base letter
// sit right after it; letters with other marks follow their base too; everything else keeps
// its code order.
quint32 weight(QChar upperChar)
{
    const char16_t c = upperChar.unicode();
    // Multiplying by 4 leaves three free places after each code: C weighs 268, Ç 269 and D 272.
    // These letters must be caught before the decomposition below, which would give Ç 270.
    switch (c) {
    case u'\u00C7': return u'C' * 4u + 1;  // Ç
    case u'\u011E': return u'G' * 4u + 1;  // Ğ
    case kDottedCapitalI: return u'I' * 4u + 1;
    case u'\u00D6': return u'O' * 4u + 1;  // Ö
    case u'\u015E': return u'S' * 4u + 1;  // Ş
    case u'\u00DC': return u'U' * 4u + 1;  // Ü
    default: break;
    }
    if (c >= 0x00C0 && upperChar.isLetter()) {
        const QString decomposed = upperChar.decomposition();
        // Â weighs 262, just after A at 260. Á gets 262 too, so compare() takes the two as equal.
        if (!decomposed.isEmpty() && decomposed.at(0).unicode() < 0x80)
            return decomposed.at(0).unicode() * 4u + 2;
    }
    return c * 4u;
}

}  // namespace

QChar upper(QChar c)
{
    if (c == u'i') return QChar(kDottedCapitalI);
    if (c == QChar(kDotlessSmallI)) return QChar(u'I');
    return c.toUpper();
}

QString upper(const QString& text)
{
    QString result = text;
    for (QChar& c : result) c = upper(c);
    return result;
}

QChar lower(QChar c)
{
    if (c == u'I') return QChar(kDotlessSmallI);
    if (c == QChar(kDottedCapitalI)) return QChar(u'i');
    return c.toLower();
}

QString lower(const QString& text)
{
    QString result = text;
    for (QChar& c : result) c = lower(c);
    return result;
}

int compare(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const quint32 wa = weight(upper(a.at(i)));
        const quint32 wb = weight(upper(b.at(i)));
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    // All shared positions weigh the same here, so the shorter text comes first: "KAR" before
    // "KARE".
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool equalIgnoringCase(const QString& a, const QString& b)
{
    return a.size() == b.size() && compare(a, b) == 0;
}

bool startsWithIgnoringCase(const QString& text, const QString& prefix)
{
    // An empty prefix matches any text, since two empty texts compare as equal.
    return text.size() >= prefix.size() && compare(text.left(prefix.size()), prefix) == 0;
}

}  // namespace turkish
