#include "platform/system/Regional.h"

#include <gtest/gtest.h>

namespace {

TEST(Regional, FormatsNumbersWithDecimalCommaAndGroupingDot)
{
    const struct { double value; int decimals; const char* text; } cases[] = {
        {1234.5, 2, "1.234,50"}, {0.5, 2, "0,50"}, {0, 2, "0,00"}, {-5, 2, "-5,00"},
        {1234567.891, 2, "1.234.567,89"}, {2.675, 2, "2,68"}, {1234, 0, "1.234"}, {999.5, 0, "1.000"},
        {-0.001, 2, "0,00"}, {12.5 + 7.25 + 3, 2, "22,75"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(regional::formatNumber(c.value, c.decimals), QString::fromUtf8(c.text)) << c.text;
}

TEST(Regional, ParsesRegionalNumbersAndRefusesTheRest)
{
    const struct { const char* text; std::optional<double> value; } cases[] = {
        {"1.234,50", 1234.5}, {"1234,5", 1234.5}, {",5", 0.5}, {"1,", 1.0}, {"-5,00", -5.0},
        {"1.234", 1234.0}, {"0", 0.0}, {" 7,5 ", 7.5}, {"", std::nullopt}, {",", std::nullopt},
        {"1,2,3", std::nullopt}, {"12a", std::nullopt}, {"3,5 MM", std::nullopt}, {"-", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(regional::parseNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

// Figures made of binary fractions compare as the hundredths they show.
TEST(Regional, FiguresCompareInTheHundredthsTheyShow)
{
    const struct { const char* what; double value; qint64 hundredths; } cases[] = {
        {"0,10 + 0,20", 0.1 + 0.2, 30}, {"0,30", 0.3, 30}, {"10 - 9,70", 10 - 9.7, 30},
        {"2,675 as shown", 2.675, 268}, {"below zero", 4 - 8.01, -401}, {"nought", 0.3 - (0.1 + 0.2), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(regional::cents(c.value), c.hundredths) << c.what;
    EXPECT_NE(0.1 + 0.2, 0.3);  // what the hundredths are for

    EXPECT_EQ(regional::parseCents(QStringLiteral("1.234,56")), 123456);
    EXPECT_EQ(regional::parseCents(QStringLiteral("0,3")), 30);
    EXPECT_EQ(regional::parseCents(QStringLiteral("3,5 MM")), std::nullopt);
    EXPECT_EQ(regional::formatCents(123456), QStringLiteral("1.234,56"));
    EXPECT_EQ(regional::formatCents(-401), QStringLiteral("-4,01"));
}

TEST(Regional, WritesHundredthsAsPlainTextWithoutTrailingZeros)
{
    const struct {
        qint64 hundredths;
        const char* text;
    } cases[] = {
        {750, "7,5"}, {1200, "12"}, {5, "0,05"}, {10, "0,1"}, {0, "0"}, {123456, "1234,56"}, {-310, "-3,1"},
    };
    for (const auto& c : cases) EXPECT_EQ(regional::formatCentsPlain(c.hundredths), QString::fromUtf8(c.text)) << c.hundredths;
}

TEST(Regional, FormatsAndParsesDates)
{
    EXPECT_EQ(regional::formatDate(QDate(2026, 3, 5)), QStringLiteral("05.03.2026"));
    EXPECT_EQ(regional::parseDate(QStringLiteral("05.03.2026")), QDate(2026, 3, 5));
    EXPECT_EQ(regional::parseDate(QStringLiteral("5.3.2026")), QDate(2026, 3, 5));
    EXPECT_EQ(regional::parseDate(QStringLiteral("31.02.2026")), std::nullopt);
    EXPECT_EQ(regional::parseDate(QStringLiteral("2026-03-05")), std::nullopt);
}

}  // namespace
