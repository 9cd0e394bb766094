// Field values as the program reads them, and the literals it writes into SQL texts.
#include "platform/jet/Jet.h"

#include <gtest/gtest.h>

using jet::Value;

namespace {

TEST(JetValue, TextOfAValueIsThePlainRegionalForm)
{
    // As doubles, 0.1 + 0.2 is 0.30000000000000004, yet the text must be 0,3; 7.0 loses its
    // fraction and 1e15 is written out without an exponent. No thousands separators are written,
    // though reading accepts them, as in 1.234,50 below.
    const std::pair<Value, const char*> cases[] = {
        {Value(1234.5), "1234,5"},     {Value(7.0), "7"},           {Value(0.1 + 0.2), "0,3"}, {Value(-2.25), "-2,25"},
        {Value(qint64(12)), "12"},     {Value(12.0 - 4.5), "7,5"},  {Value(1e15), "1000000000000000"},
        {Value(QDate(2026, 3, 5)), "05.03.2026"}, {Value(), ""},    {Value(QStringLiteral("3,5 MM")), "3,5 MM"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.toText().toStdString(), text);
}

TEST(JetValue, ConversionsReadTextTheRegionalWay)
{
    EXPECT_EQ(Value(QStringLiteral("1.234,50")).toDouble(), 1234.5);
    // Text that is no number gives 0 instead of an error.
    EXPECT_EQ(Value(QStringLiteral("abc")).toDouble(), 0.0);
    EXPECT_EQ(Value(2.5).toInteger(), 2);  // halves to even, as the engine rounds
    EXPECT_EQ(Value(3.5).toInteger(), 4);
    EXPECT_EQ(Value(QStringLiteral("05.03.2026")).toDate(), QDate(2026, 3, 5));
    EXPECT_FALSE(Value().toDate().isValid());
    EXPECT_TRUE(Value().isNull());
    EXPECT_TRUE(Value(0).isNumber());
    // A null QString still makes a text value. Only a Value made from nothing is Null, and the two
    // are not equal.
    EXPECT_FALSE(Value(QString()).isNull());
    EXPECT_NE(Value(QString()), Value());
}

TEST(JetValue, LiteralsForSqlTexts)
{
    EXPECT_EQ(jet::textLiteral(QStringLiteral("O'NEIL'IN")), QStringLiteral("'O''NEIL''IN'"));
    EXPECT_EQ(jet::textLiteral(QString()), QStringLiteral("''"));
    EXPECT_EQ(jet::dateLiteral(QDate(2024, 3, 5)), QStringLiteral("#3/5/2024#"));
    EXPECT_EQ(jet::dateLiteral(QDate(2024, 12, 31)), QStringLiteral("#12/31/2024#"));
    // Only the characters that open a wildcard are put in brackets; a lone ], % and _ stay as they
    // are.
    EXPECT_EQ(jet::likeLiteralText(QStringLiteral("A*B?C#D[E]%_")), QStringLiteral("A[*]B[?]C[#]D[[]E]%_"));
}

}  // namespace
