#include "app/shared/TelefonMaskesi.h"

#include <gtest/gtest.h>

namespace {

TEST(TelefonMaskesi, DigitsFillTheElevenPlacesFromTheRightAndTenDigitsAreKeptAtMost)
{
    const struct {
        const char* metin;
        const char* maske;
    } durumlar[] = {
        {"3125551234", "0312 555 12 34"},      // ten digits
        {"03125551234", "0312 555 12 34"},     // eleven with the leading zero
        {"31255512349", "0312 555 12 34"},     // eleven without it: the last one is dropped
        {"5551234", "0 555 12 34"},            // seven digits
        {"212555123", "021 255 51 23"},        // nine
        {"0312 555 12 34", "0312 555 12 34"},  // a masked text reads back as its digits
        {"0 555 12 34", "0 555 12 34"},
        {"00000000000", ""},                   // all zeros is no number
        {"0", ""},
        {"", ""},
        {"(0312) 555", ""},                    // a text that does not begin with a digit
        {"312-555", "0  3 12"},                // reading stops at the first other character
    };
    for (const auto& d : durumlar) {
        const QString maske = TelefonMaskesi(QString::fromUtf8(d.metin));
        EXPECT_EQ(maske, QString::fromUtf8(d.maske)) << d.metin;
        EXPECT_LE(maske.size(), 14) << d.metin;
        EXPECT_EQ(TelefonMaskesi(maske), maske) << "masking twice changes nothing: " << d.metin;
    }
}

TEST(TelefonMaskesi, TheNumberOfATextIsItsLeadingDigitsWithoutBlanksOrLeadingZeros)
{
    EXPECT_EQ(TelefonNumarası(QStringLiteral("0312 555 12 34")), QStringLiteral("3125551234"));
    EXPECT_EQ(TelefonNumarası(QStringLiteral(" 0 0 7x9")), QStringLiteral("7"));
    EXPECT_EQ(TelefonNumarası(QStringLiteral("000")), QString());
    EXPECT_EQ(TelefonNumarası(QStringLiteral("x12")), QString());
}

// A pasted number keeps its digits in order: the separators people write go, what is left is
// masked as typed digits are, and what the mask could not show digit for digit is refused.
const struct {
    const char* yapıştırılan;
    const char* saklanan;  // the mask after leaving; nullptr: refused
} kYapıştırılanlar[] = {
    {"0212 555 12 34", "0212 555 12 34"},
    {"0212 555 12 34\r\n", "0212 555 12 34"},  // a spreadsheet cell's line break
    {"(0212) 555-12-34", "0212 555 12 34"},
    {"0212.555.12.34", "0212 555 12 34"},
    {"212/555 12 34", "0212 555 12 34"},
    {"0212\u00A0555\t12 34", "0212 555 12 34"},
    {"0212\u2013555\u201312\u201334", "0212 555 12 34"},  // en dashes
    {"555 12 34", "0 555 12 34"},
    {"05321234567", "0532 123 45 67"},
    {"0000", ""},
    {"", ""},
    {"21255512345", nullptr},      // eleven digits without the leading zero: the mask drops one
    {"002125551234", nullptr},     // twelve digits
    {"+90 212 555 12 34", nullptr},
    {"0212 555 12 34 dahili 5", nullptr},
    {"TEL: 0212 555 12 34", nullptr},
    {"0212 555 12 3\u0664", nullptr},  // a digit of another script
};

TEST(TelefonMaskesi, APastedNumberKeepsItsDigitsOrIsRefused)
{
    for (const auto& d : kYapıştırılanlar) {
        SCOPED_TRACE(d.yapıştırılan);
        const std::optional<QString> rakamlar = YapıştırılanTelefon(QString::fromUtf8(d.yapıştırılan));
        ASSERT_EQ(rakamlar.has_value(), d.saklanan != nullptr);
        if (!rakamlar) continue;
        EXPECT_LE(rakamlar->size(), 11);
        EXPECT_EQ(TelefonMaskesi(*rakamlar), QString::fromUtf8(d.saklanan));
    }
}

}  // namespace
