#include "platform/system/Regional.h"

#include <gtest/gtest.h>
#include <limits>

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

// A dot is a grouping dot only where one can stand, between groups of three digits of the whole
// part: any other dot (a decimal point pasted from elsewhere) makes the text no number, never a
// figure ten or a thousand times what it meant. Every reading of a text agrees.
TEST(Regional, ADotThatCannotGroupDigitsMakesTheTextNoNumber)
{
    const struct { const char* text; std::optional<qint64> hundredths; const char* written; } cases[] = {
        {"1.234,50", 123450, "1.234,50"},
        {"1.234.567", 123456700, "1.234.567,00"},
        {"12.345.678,9", 1234567890, "12.345.678,90"},
        {"-1.234", -123400, "-1.234,00"},
        {"999.999", 99999900, "999.999,00"},
        {"1.5", std::nullopt, nullptr},
        {"1234.50", std::nullopt, nullptr},
        {"1234.567", std::nullopt, nullptr},
        {"12.34", std::nullopt, nullptr},
        {"1.2345", std::nullopt, nullptr},
        {"1.23,50", std::nullopt, nullptr},
        {"1,5.000", std::nullopt, nullptr},
        {"1.234,567.890", std::nullopt, nullptr},
        {"1..234", std::nullopt, nullptr},
        {"1.234.", std::nullopt, nullptr},
        {"1.234.56", std::nullopt, nullptr},
        {".500", std::nullopt, nullptr},
        {"0.500", std::nullopt, nullptr},
        {"-.500", std::nullopt, nullptr},
        {".", std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(regional::parseCents(text), c.hundredths) << c.text;
        EXPECT_EQ(regional::parseNumber(text).has_value(), c.hundredths.has_value()) << c.text;
        EXPECT_EQ(regional::rewriteNumber(text, 2), c.written ? std::optional<QString>(QString::fromUtf8(c.written)) : std::nullopt)
            << c.text;
        EXPECT_FALSE(regional::beyondLargest(text)) << c.text;
    }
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

// A double is shown as the figure it stands for, however large: no nudge adds a hundredth to large
// figures, a product's half still rounds up as written, and 64 bits of hundredths bound nothing.
TEST(Regional, ShowsLargeFiguresAsTheyAreStored)
{
    const struct { double value; int decimals; const char* text; } cases[] = {
        {100000000000.01, 2, "100.000.000.000,01"},
        {123456789012.34, 2, "123.456.789.012,34"},
        {9999999999999.99, 2, "9.999.999.999.999,99"},
        {-9999999999999.99, 2, "-9.999.999.999.999,99"},
        {9999999999999.99 + 9999999999999.99, 2, "19.999.999.999.999,98"},
        {1e15, 2, "1.000.000.000.000.000,00"},
        {1e17, 2, "100.000.000.000.000.000,00"},
        {1e17 + 16, 2, "100.000.000.000.000.016,00"},
        {1e20, 0, "100.000.000.000.000.000.000"},
        {0.5 * 4.35, 2, "2,18"},  // 2,1749999999999998 in binary: the weight of 0,50 at 4,35
        {2.675, 2, "2,68"},
        {1234567.5, 2, "1.234.567,50"},
        {9999999999999.999, 2, "10.000.000.000.000,00"},  // read to 15 digits as 10^13
        {9999999999999.999, 0, "10.000.000.000.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(regional::formatNumber(c.value, c.decimals), QString::fromUtf8(c.text)) << c.text;

    EXPECT_EQ(regional::cents(100000000000.01), 10000000000001);
    EXPECT_EQ(regional::cents(9999999999999.99), regional::kLargestCents);
    EXPECT_EQ(regional::cents(1e17), std::numeric_limits<qint64>::max());  // beyond 64 bits: the largest
    EXPECT_EQ(regional::cents(-1e17), -std::numeric_limits<qint64>::max());
    EXPECT_EQ(regional::formatCents(std::numeric_limits<qint64>::max()), QStringLiteral("92.233.720.368.547.758,07"));
    EXPECT_EQ(regional::formatCents(std::numeric_limits<qint64>::min()), QStringLiteral("-92.233.720.368.547.758,08"));
}

// A typed quantity is read digit by digit: exactly, however many digits it has.
TEST(Regional, ReadsAndRewritesNumberTextsDigitByDigit)
{
    const struct { const char* text; std::optional<qint64> hundredths; const char* two; const char* none; } cases[] = {
        {"100000000000", 10000000000000, "100.000.000.000,00", "100.000.000.000"},
        {"100000000000,01", 10000000000001, "100.000.000.000,01", "100.000.000.000"},
        {"9.999.999.999.999,99", 999999999999999, "9.999.999.999.999,99", "10.000.000.000.000"},
        {"1000000000000000", 100000000000000000, "1.000.000.000.000.000,00", "1.000.000.000.000.000"},
        {"92233720368547758,07", std::numeric_limits<qint64>::max(), "92.233.720.368.547.758,07", "92.233.720.368.547.758"},
        {"92233720368547758,08", std::nullopt, "92.233.720.368.547.758,08", "92.233.720.368.547.758"},
        {"123456789012345678901234567890", std::nullopt, "123.456.789.012.345.678.901.234.567.890,00",
         "123.456.789.012.345.678.901.234.567.890"},
        {"2,675", 268, "2,68", "3"},
        {"2,6749", 267, "2,67", "3"},
        {"0,005", 1, "0,01", "0"},
        {"0,0049", 0, "0,00", "0"},
        {"-0,005", -1, "-0,01", "0"},
        {"99,995", 10000, "100,00", "100"},
        {"0012,5", 1250, "12,50", "13"},
        {",5", 50, "0,50", "1"},
        {"1,", 100, "1,00", "1"},
        {"12 kg", std::nullopt, nullptr, nullptr},
        {"", std::nullopt, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(regional::parseCents(text), c.hundredths) << c.text;
        const auto written = [](const char* t) { return t ? std::optional<QString>(QString::fromUtf8(t)) : std::nullopt; };
        EXPECT_EQ(regional::rewriteNumber(text, 2), written(c.two)) << c.text;
        EXPECT_EQ(regional::rewriteNumber(text, 0), written(c.none)) << c.text;
    }
}

// Up to the largest quantity, what is typed is what the database keeps (the nearest double, as it
// converts a regional text) and what is shown of it again; beyond it, the boxes refuse.
TEST(Regional, EveryQuantityUpToTheLargestComesBackAsTyped)
{
    const struct { const char* text; bool beyond; } cases[] = {
        {"0,01", false},
        {"1.234.567,50", false},
        {"100.000.000.000,01", false},
        {"999.999.999.999,99", false},
        {"8.765.432.109.876,54", false},
        {"9.999.999.999.999,98", false},
        {"9.999.999.999.999,99", false},
        {"9999999999999,994", false},  // shown 9.999.999.999.999,99
        {"9999999999999,995", true},   // shown 10.000.000.000.000,00
        {"10.000.000.000.000,00", true},
        {"-10.000.000.000.000,00", true},
        {"1.000.000.000.000.000,00", true},
        {"123456789012345678901234567890", true},
        {"12 kg", false},
        {"", false},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(regional::beyondLargest(text), c.beyond) << c.text;
        if (c.beyond || !regional::parseNumber(text)) continue;
        const double stored = *regional::parseNumber(text);
        EXPECT_EQ(regional::formatNumber(stored), *regional::rewriteNumber(text, 2)) << c.text;
        EXPECT_EQ(regional::cents(stored), *regional::parseCents(text)) << c.text;
    }
    // Every hundredth near the largest is a double of its own, read back as the same hundredth.
    for (qint64 hundredths = regional::kLargestCents - 2000; hundredths <= regional::kLargestCents; ++hundredths) {
        const QString text = regional::formatCents(hundredths);
        ASSERT_EQ(regional::cents(*regional::parseNumber(text)), hundredths) << text.toStdString();
        ASSERT_EQ(regional::formatNumber(*regional::parseNumber(text)), text);
    }
}

// A list's total is exact to the hundredth as far as 64 bits of them go, and beyond that still a
// figure, never a broken text.
TEST(Regional, TotalsStayExactAndNeverBreak)
{
    regional::Total tenLargest;
    for (int i = 0; i < 10; ++i) tenLargest.add(QStringLiteral("9.999.999.999.999,99"));
    EXPECT_EQ(tenLargest.text(), QStringLiteral("99.999.999.999.999,90"));

    regional::Total difference;
    difference.add(QStringLiteral("10.000.000.000.000,01"));
    difference.add(QStringLiteral("9.999.999.999.999,99"), -1);
    difference.add(QStringLiteral("0"));
    difference.add(QStringLiteral("no number"));
    EXPECT_EQ(difference.text(), QStringLiteral("0,02"));
    EXPECT_DOUBLE_EQ(difference.value(), 0.02);

    // Past 92.233.720.368.547.758,07 the total goes on as a double.
    regional::Total huge;
    for (int i = 0; i < 10; ++i) huge.add(QStringLiteral("10.000.000.000.000.000,00"));
    EXPECT_EQ(huge.text(), QStringLiteral("100.000.000.000.000.000,00"));
    huge.add(QStringLiteral("123.456.789.012.345.678.901.234,56"), -1);
    EXPECT_EQ(huge.text(), regional::formatNumber(1e17 - 123456789012345678901234.56));
    for (const QChar c : huge.text()) EXPECT_TRUE(c.isDigit() || c == u'.' || c == u',' || c == u'-') << huge.text().toStdString();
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
