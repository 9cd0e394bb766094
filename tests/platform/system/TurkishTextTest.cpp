#include "platform/system/TurkishText.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(TurkishText, UpperCasesByTurkishRulesWhateverTheHostLocale)
{
    // An English default locale would turn i into I, so a function relying on the default fails
    // the first case.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const struct { const char16_t* in; const char16_t* out; } cases[] = {
        {u"i", u"\u0130"}, {u"\u0131", u"I"}, {u"\u00e7", u"\u00c7"}, {u"\u011f", u"\u011e"},
        {u"\u00f6", u"\u00d6"}, {u"\u015f", u"\u015e"}, {u"\u00fc", u"\u00dc"}, {u"\u00e9", u"\u00c9"},
        {u"istanbul k\u0131l\u0131\u00e7", u"\u0130STANBUL KILI\u00c7"}, {u"3,5 mm", u"3,5 MM"},
        {u"\u00df", u"\u00df"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(turkish::upper(QString::fromUtf16(c.in)), QString::fromUtf16(c.out)) << QString::fromUtf16(c.in).toStdString();
    EXPECT_EQ(turkish::lower(QStringLiteral("I\u0130")), QStringLiteral("\u0131i"));
}

TEST(TurkishText, ComparesIgnoringCaseInTheTurkishAlphabet)
{
    EXPECT_TRUE(turkish::equalIgnoringCase(QStringLiteral("\u0130stanbul"), QStringLiteral("istanbul")));
    EXPECT_TRUE(turkish::equalIgnoringCase(QStringLiteral("IRMAK"), QStringLiteral("\u0131rmak")));
    EXPECT_FALSE(turkish::equalIgnoringCase(QStringLiteral("IRMAK"), QStringLiteral("irmak")));
    EXPECT_TRUE(turkish::startsWithIgnoringCase(QStringLiteral("\u015eEKER"), QStringLiteral("\u015fe")));
    // The text comes first and the prefix second; a prefix longer than the text does not match.
    EXPECT_FALSE(turkish::startsWithIgnoringCase(QStringLiteral("SE"), QStringLiteral("SEKER")));

    QStringList words = {QStringLiteral("\u00fcz\u00fcm"), QStringLiteral("Dut"), QStringLiteral("\u00e7ay"),
                         QStringLiteral("cam"), QStringLiteral("\u0131hlamur"), QStringLiteral("incir"),
                         QStringLiteral("\u015feker"), QStringLiteral("su"), QStringLiteral("Ha\u011f"),
                         QStringLiteral("hag"), QStringLiteral("\u00f6rdek"), QStringLiteral("ot"),
                         QStringLiteral("uzum"), QStringLiteral("10"), QStringLiteral("2")};
    std::sort(words.begin(), words.end(), turkish::Less{});
    const QStringList expected = {QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("cam"),
                                  QStringLiteral("\u00e7ay"), QStringLiteral("Dut"), QStringLiteral("hag"),
                                  QStringLiteral("Ha\u011f"), QStringLiteral("\u0131hlamur"), QStringLiteral("incir"),
                                  QStringLiteral("ot"), QStringLiteral("\u00f6rdek"), QStringLiteral("su"),
                                  QStringLiteral("\u015feker"), QStringLiteral("uzum"), QStringLiteral("\u00fcz\u00fcm")};
    EXPECT_EQ(words, expected);
    // When one text is the beginning of the other, the shorter sorts first.
    EXPECT_LT(turkish::compare(QStringLiteral("AB"), QStringLiteral("ABC")), 0);
}

}  // namespace
