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

}  // namespace
