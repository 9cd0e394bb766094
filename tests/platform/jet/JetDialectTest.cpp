// The dialect's rules with real rows behind them, on a copy of the delivered database.
#include "tests/platform/jet/JetErrorNumber.h"
#include "tests/support/StockRows.h"

#include <gtest/gtest.h>

using jet::RecordsetType;
using jet::Value;

namespace {

// Runs statements of the dialect against a real database and compares the rows, values and error
// numbers that come back. googletest builds the fixture anew for each test, so a test starts
// without the rows another one wrote. Rows go in through stock, products or a plain db.execute;
// they come back through db.value where one value is enough, through texts for one field of
// several rows, and through an open recordset where position or field names matter. Statements
// that must fail run inside errorOf, which turns the thrown jet::Error into its number and gives 0
// when nothing was thrown.
class JetDialect : public ::testing::Test {
protected:
    // Reads the query once from front to back and keeps the rows' order, so a caller that compares
    // several rows needs an ORDER BY. Values pass through toText: a count arrives as digits, and a
    // Null compares equal to an empty text.
    QStringList texts(const QString& sql, const QString& field)
    {
        QStringList result;
        // The recordset lives in the loop's own scope, so the read is over before the caller runs
        // its next statement.
        for (jet::Recordset rows = db.connection().openRecordset(sql, RecordsetType::ForwardOnly); !rows.eof(); rows.moveNext())
            result.append(rows.field(field).toText());
        return result;
    }
    void products(std::initializer_list<const char*> names)
    {
        // Codes follow the list, K1 for the first name, K2 for the second. Numbering starts again
        // at K1 on each call, so a second call in one test would repeat codes.
        int code = 0;
        for (const char* name : names) stock.product(QStringLiteral("K%1").arg(++code), QString::fromUtf8(name));
    }

    TestDatabase db;
    // Built from db, so it must stay declared after it: members are constructed in the order they
    // are declared and destroyed in reverse.
    StockRows stock{db};
};

TEST_F(JetDialect, DateLiteralsInBetweenCountBothEnds)
{
    const qint64 depot = stock.warehouse(QStringLiteral("MERKEZ"));
    const qint64 product = stock.product(QStringLiteral("V1"), QStringLiteral("VİDA"));
    // Two dates stand on the ends of March, one inside it and one just outside each end, so a
    // range that lost or gained an end would not count 3.
    for (const QDate date : {QDate(2024, 2, 29), QDate(2024, 3, 1), QDate(2024, 3, 9), QDate(2024, 3, 31), QDate(2024, 4, 1)})
        stock.entry(product, depot, 1, date);
    // Date literals put the month first: #3/1/2024# is 1 March. Of the five entries, 1, 9 and 31
    // March fall in the range; 29 February and 1 April do not.
    EXPECT_EQ(db.value(QStringLiteral("SELECT Count(IslemNo) AS Sayi FROM GirisIslemleriTablosu "
                                      "WHERE IslemTarihi Between #3/1/2024# And #3/31/2024#")),
              Value(3));
    EXPECT_EQ(db.value(QStringLiteral("SELECT Min(IslemTarihi) AS EnKucukTarih FROM GirisIslemleriTablosu")), Value(QDate(2024, 2, 29)));
    EXPECT_EQ(db.value(QStringLiteral("SELECT Max(IslemTarihi) AS EnBuyukTarih FROM GirisIslemleriTablosu")), Value(QDate(2024, 4, 1)));
    // A date assigned as regional text is the same date.
    db.execute(QStringLiteral("UPDATE GirisIslemleriTablosu SET IslemTarihi= '05.03.2026' WHERE IslemTarihi = #4/1/2024#"));
    // The quoted text puts the day first, unlike a literal between # signs: '05.03.2026' is 5
    // March. The update moved the entry of 1 April 2024, which makes it the latest date; read
    // month first it would have been 3 May.
    EXPECT_EQ(db.value(QStringLiteral("SELECT Max(IslemTarihi) AS M FROM GirisIslemleriTablosu")), Value(QDate(2026, 3, 5)));
}

TEST_F(JetDialect, DeleteStarFromRemovesOnlyTheNamedRowsAndNoRowIsNoError)
{
    products({"A", "B", "C"});
    // K2 is the code products gave to the second name, B.
    db.execute(QStringLiteral("DELETE * FROM UrunBilgileriTablosu WHERE UrunKodu= 'K2'"));
    EXPECT_EQ(texts(QStringLiteral("SELECT UrunAdi FROM UrunBilgileriTablosu ORDER BY UrunAdi"), QStringLiteral("UrunAdi")),
              QStringList({QStringLiteral("A"), QStringLiteral("C")}));
    // No product has the number 999. A statement that matches no row must end quietly, for DELETE
    // here and for UPDATE below.
    EXPECT_NO_THROW(db.execute(QStringLiteral("DELETE * FROM UrunBilgileriTablosu WHERE UrunNo= 999")));
    EXPECT_NO_THROW(db.execute(QStringLiteral("UPDATE UrunBilgileriTablosu SET UrunAdi= 'X' WHERE UrunNo= 999")));
}

TEST_F(JetDialect, LikePatternsOfTheDialect)
{
    // The names come with near misses: AXB would also match if % or _ were wildcards, MX SOMUN if
    // # took a letter, and VIDA X differs from VİDA 8 in its second letter.
    products({"vida 10 mm", "VİDA 8", "VIDA X", "M5 SOMUN", "MX SOMUN", "A%B", "A_B", "AXB", "YILDIZ*", "KAPAK [2]", "BORU", "ÇEKİÇ"});
    struct Case {
        const char* pattern;
        QStringList expected;
    };
    // Expected names stand in the order they were inserted, since the query sorts by UrunNo. The
    // set [!ABMVKYÇ] leaves nothing because each name starts with one of those letters, the
    // lower-case v of "vida 10 mm" included. [A-B]?R? needs exactly four characters, which fits
    // BORU but not the three of AXB. A bracket makes a wildcard ordinary: [*] is a star, and [[]
    // an opening bracket, after which "2]" is plain text.
    const Case cases[] = {
        {"VİDA*", {"vida 10 mm", "VİDA 8"}},  // i and İ are one letter, I another
        {"V?DA 8", {"VİDA 8"}},
        {"M#*", {"M5 SOMUN"}},
        {"[AB]*", {"A%B", "A_B", "AXB", "BORU"}},
        {"[!ABMVKYÇ]*", {}},
        {"[A-B]?R?", {"BORU"}},
        {"A%B", {"A%B"}},  // % and _ are ordinary characters
        {"A_B", {"A_B"}},
        {"*[*]", {"YILDIZ*"}},
        {"*[[]2]", {"KAPAK [2]"}},
        {"ç*", {"ÇEKİÇ"}},
    };
    for (const Case& c : cases) {
        // The pattern goes through textLiteral, so it reaches the statement as one quoted text;
        // ORDER BY keeps the rows comparable with the lists above.
        const QString sql = QStringLiteral("SELECT UrunAdi FROM UrunBilgileriTablosu WHERE UrunAdi LIKE %1 ORDER BY UrunNo")
                                .arg(jet::textLiteral(QString::fromUtf8(c.pattern)));
        EXPECT_EQ(texts(sql, QStringLiteral("UrunAdi")), c.expected) << c.pattern;
    }
    // Only the V is fixed here, so VIDA X matches along with the two İ spellings. The NOT LIKE
    // half drops BORU and the SOMUN names; "vida 10 mm" stays, as it holds a zero and not the
    // letter O.
    EXPECT_EQ(texts(QStringLiteral("SELECT UrunAdi FROM UrunBilgileriTablosu WHERE UrunAdi NOT LIKE '*O*' AND UrunAdi LIKE 'V*' ORDER BY UrunNo"),
                    QStringLiteral("UrunAdi")),
              QStringList({QStringLiteral("vida 10 mm"), QStringLiteral("VİDA 8"), QStringLiteral("VIDA X")}));
}

TEST_F(JetDialect, LiteralLikeTextMatchesItsPatternCharactersLiterally)
{
    // Each text comes with a name its unescaped pattern would match: A*B would also find AXB, C#1
    // would find C71, and [X] would find X. The last two would then miss the text itself.
    products({"A*B", "AXB", "C#1", "C71", "[X]", "X"});
    for (const char* text : {"A*B", "C#1", "[X]"}) {
        const QString sql = QStringLiteral("SELECT UrunAdi FROM UrunBilgileriTablosu WHERE UrunAdi LIKE %1")
                                .arg(jet::textLiteral(jet::likeLiteralText(QString::fromUtf8(text))));
        // A list of exactly one name checks both sides: the text finds itself, and its near miss
        // stays out.
        EXPECT_EQ(texts(sql, QStringLiteral("UrunAdi")), QStringList(QString::fromUtf8(text)));
    }
}

TEST_F(JetDialect, AnUnclosedBracketFailsWhenTheQueryOpens)
{
    products({"A"});
    // The lambda opens the query and reads nothing from it, so the error has to come from opening
    // and not from the first row that is compared.
    EXPECT_EQ(errorOf([&] { db.connection().openRecordset(QStringLiteral("SELECT UrunNo FROM UrunBilgileriTablosu WHERE UrunAdi LIKE 'A[*'"),
                                                          RecordsetType::ForwardOnly); }),
              jet::errors::kSyntaxError);
}

TEST_F(JetDialect, TextComparisonIgnoresCaseByTurkishRules)
{
    products({"İSTANBUL", "ISPARTA", "IŞIK"});
    // Compares with = and not LIKE, so this covers equality of whole texts, apart from the pattern
    // rules.
    const auto find = [&](const char* name) {
        return texts(QStringLiteral("SELECT UrunAdi FROM UrunBilgileriTablosu WHERE UrunAdi = %1").arg(jet::textLiteral(QString::fromUtf8(name))),
                     QStringLiteral("UrunAdi"));
    };
    // Turkish has two pairs, i with İ and ı with I. Folding by English rules would pair i with I,
    // so "isparta" would wrongly find ISPARTA.
    EXPECT_EQ(find("istanbul"), QStringList(QStringLiteral("İSTANBUL")));
    EXPECT_EQ(find("ısparta"), QStringList(QStringLiteral("ISPARTA")));
    EXPECT_EQ(find("ışık"), QStringList(QStringLiteral("IŞIK")));
    EXPECT_TRUE(find("ıstanbul").isEmpty());  // ı is not i
    EXPECT_TRUE(find("isparta").isEmpty());
    // Ranges follow the same alphabet. ISPARTA and IŞIK begin with ı and are longer than the lower
    // end, so they come after it; İSTANBUL begins with "is", which is before "iz". That makes
    // three.
    EXPECT_EQ(db.value(QStringLiteral("SELECT Count(UrunNo) AS Sayi FROM UrunBilgileriTablosu WHERE UrunAdi Between 'ı' And 'iz'")), Value(3));
}

TEST_F(JetDialect, OrderAndGroupByFollowTheTurkishAlphabet)
{
    // Upper and lower case are mixed on purpose: an order by character code would put the small
    // letters after the capitals and ç, ğ or ş after the plain alphabet.
    products({"ŞEKER", "su", "ÜZÜM", "un", "çay", "CAM", "ğ", "GAZ", "İNCİR", "ırmak", "ÖRS", "oya", "DUT"});
    // Each marked letter follows its plain one: c ç, g ğ, o ö, s ş, u ü, and ı comes before i. So
    // CAM, çay and DUT stand in that order whatever their case.
    EXPECT_EQ(texts(QStringLiteral("SELECT UrunAdi FROM UrunBilgileriTablosu ORDER BY UrunAdi"), QStringLiteral("UrunAdi")),
              QStringList({QStringLiteral("CAM"), QStringLiteral("çay"), QStringLiteral("DUT"), QStringLiteral("GAZ"), QStringLiteral("ğ"),
                           QStringLiteral("ırmak"), QStringLiteral("İNCİR"), QStringLiteral("oya"), QStringLiteral("ÖRS"), QStringLiteral("su"),
                           QStringLiteral("ŞEKER"), QStringLiteral("un"), QStringLiteral("ÜZÜM")}));
    // Three of the four spellings are one name when case is ignored. ALI is a different name,
    // since its last letter is the capital of ı.
    for (const char* name : {"ali", "ALİ", "Ali", "ALI"}) stock.person(QString::fromUtf8(name));
    // Grouping and sorting must agree on which letters are equal: the group of ALI holds one row
    // and sorts first, because ı comes before i, and the group of ali holds three.
    EXPECT_EQ(texts(QStringLiteral("SELECT Count(GirisCikisYapanNo) AS Sayi FROM GirisCikisYapanlarTablosu GROUP BY GirisCikisYapanAdi "
                                   "ORDER BY GirisCikisYapanAdi"),
                    QStringLiteral("Sayi")),
              QStringList({QStringLiteral("1"), QStringLiteral("3")}));
}

TEST_F(JetDialect, QuotedRegionalNumbersBecomeNumbersAndTextStaysText)
{
    struct Case {
        const char* weight;
        const char* pieces;
        double storedWeight;
        qint64 storedPieces;
    };
    // In quoted numbers the point groups thousands and the comma starts the fraction: '1.234,50'
    // is 1234.5, and '1.234' as a piece count is 1234. A missing whole part counts as zero, so
    // ',5' is 0.5. PaketlemeAdedi keeps whole numbers, so '3,5' is rounded to 4 and not cut to 3.
    const Case cases[] = {{"1.234,50", "1.234", 1234.5, 1234}, {"7,5", "12", 7.5, 12}, {"-5,00", "0", -5.0, 0}, {",5", "3,5", 0.5, 4}};
    for (const Case& c : cases) {
        // The name and the unit hold '3,5 MM', which begins like a number. What the field is, not
        // how the text looks, decides whether a quoted value is converted.
        db.execute(QStringLiteral("INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi, BirimTuru, BirimAgirligi, PaketlemeAdedi) "
                                  "VALUES ('K', '3,5 MM', '3,5 MM', '%1', '%2')")
                       .arg(QString::fromUtf8(c.weight), QString::fromUtf8(c.pieces)));
        jet::Recordset row = db.connection().openRecordset(QStringLiteral("SELECT * FROM UrunBilgileriTablosu WHERE UrunKodu = 'K'"));
        EXPECT_EQ(row.field(QStringLiteral("BirimAgirligi")), Value(c.storedWeight)) << c.weight;
        EXPECT_EQ(row.field(QStringLiteral("PaketlemeAdedi")), Value(c.storedPieces)) << c.pieces;
        EXPECT_EQ(row.field(QStringLiteral("BirimTuru")), Value(QStringLiteral("3,5 MM")));
        // Ends the read before the statements below change and delete the row it stands on.
        row.close();
        // An UPDATE converts a quoted number by the same rule as the INSERT above.
        db.execute(QStringLiteral("UPDATE UrunBilgileriTablosu SET BirimAgirligi= '2,25' WHERE UrunKodu = 'K'"));
        EXPECT_EQ(db.value(QStringLiteral("SELECT BirimAgirligi FROM UrunBilgileriTablosu WHERE UrunKodu = 'K'")), Value(2.25));
        // Each round looks its row up by the code K, so the row has to go before the next case
        // inserts another one under that code.
        db.execute(QStringLiteral("DELETE * FROM UrunBilgileriTablosu WHERE UrunKodu = 'K'"));
    }
}

TEST_F(JetDialect, TextThatIsNoNumberInANumberFieldIsATypeMismatchAndNothingIsStored)
{
    const qint64 product = stock.product(QStringLiteral("V1"), QStringLiteral("VİDA"), QStringLiteral("2"));
    // A plain word, an empty text, a second comma and a number with a unit behind it: the whole
    // text has to be a number, not just its beginning, and empty does not count as zero.
    for (const char* text : {"abc", "", "1,2,3", "12 KG"}) {
        EXPECT_EQ(errorOf([&] {
                      db.execute(QStringLiteral("INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi, BirimAgirligi) VALUES ('X', 'X', '%1')")
                                     .arg(QString::fromUtf8(text)));
                  }),
                  jet::errors::kTypeMismatch)
            << text;
        // The insert tries the weight, this update the whole-number field of a row that exists, so
        // both kinds of number field and both statements are covered.
        EXPECT_EQ(errorOf([&] {
                      db.execute(QStringLiteral("UPDATE UrunBilgileriTablosu SET PaketlemeAdedi= '%1' WHERE UrunNo=%2").arg(QString::fromUtf8(text)).arg(product));
                  }),
                  jet::errors::kTypeMismatch)
            << text;
    }
    // Just the product added at the start; none of the refused inserts left a row behind.
    EXPECT_EQ(db.value(QStringLiteral("SELECT Count(UrunNo) AS Sayi FROM UrunBilgileriTablosu")), Value(1));
    // The refused updates left the piece count as it was before them.
    EXPECT_EQ(db.value(QStringLiteral("SELECT PaketlemeAdedi FROM UrunBilgileriTablosu")), Value(1));
    // The schema itself refuses text in a number or date field, whatever writes it.
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("UPDATE UrunBilgileriTablosu SET BirimAgirligi = UrunAdi")); }), jet::errors::kTypeMismatch);
    // Trim makes the value the result of an expression and not a quoted literal, as a field does
    // in the update above, so reading the statement's literals alone could not catch it.
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("INSERT INTO IadeBilgileriTablosu (IadeTarihi) VALUES (Trim('dün'))")); }),
              jet::errors::kTypeMismatch);
    // Still the 2 the product was created with, after the refused copy of its name into the
    // weight.
    EXPECT_EQ(db.value(QStringLiteral("SELECT BirimAgirligi FROM UrunBilgileriTablosu")), Value(2.0));
}

TEST_F(JetDialect, ANumberBeyondTheLargestIsATypeMismatchAndNothingIsStored)
{
    const qint64 depot = stock.warehouse(QStringLiteral("MERKEZ"));
    const qint64 product = stock.product(QStringLiteral("V1"), QStringLiteral("VİDA"), QStringLiteral("2"));
    stock.entry(product, depot, 10, QDate(2024, 1, 1));
    // Fills %1 and %2 now and leaves %3 open: arg replaces the lowest marker left, so each case
    // below puts its own quantity in with one more arg.
    const QString insert = QStringLiteral("INSERT INTO GirisIslemleriTablosu (SaticiFirmaNo, UrunNo, DepoNo, GirisiYapan, GirisNedeni, "
                                          "IslemTarihi, GirisMiktari) VALUES (1, %1, %2, 1, 1, #1/2/2024#, %3)")
                               .arg(product)
                               .arg(depot);
    // The number is what errorOf must return, so 0 stands for a statement that runs. A double ends
    // near 1.8e308, which puts 1e309 and -1E400 beyond it and 1e308 within it. The last case has a
    // condition no row meets, so it shows the literal is accepted without changing the quantity
    // checked at the end.
    const struct {
        const char* what;
        QString sql;
        int number;
    } cases[] = {
        {"insert of 1e309", insert.arg(QStringLiteral("1e309")), jet::errors::kTypeMismatch},
        {"insert of -1E400", insert.arg(QStringLiteral("-1E400")), jet::errors::kTypeMismatch},
        // Read with the point whatever the C library's locale says (the Turkish one stops at the point).
        {"insert of 1.5e309", insert.arg(QStringLiteral("1.5e309")), jet::errors::kTypeMismatch},
        {"update to 1e309", QStringLiteral("UPDATE GirisIslemleriTablosu SET GirisMiktari = 1e309"), jet::errors::kTypeMismatch},
        {"update to a sum with 1e309", QStringLiteral("UPDATE GirisIslemleriTablosu SET GirisMiktari = GirisMiktari + 1e309"),
         jet::errors::kTypeMismatch},
        {"the largest finite number is a number", QStringLiteral("UPDATE GirisIslemleriTablosu SET GirisMiktari = 1e308 WHERE GirisMiktari < 0"), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(errorOf([&] { db.execute(c.sql); }), c.number) << c.what;
    EXPECT_EQ(db.value(QStringLiteral("SELECT Count(IslemNo) AS Sayi FROM GirisIslemleriTablosu")), Value(1));
    // The one entry keeps its 10: neither the plain update nor the sum with 1e309 reached it.
    EXPECT_EQ(db.value(QStringLiteral("SELECT GirisMiktari FROM GirisIslemleriTablosu")), Value(10.0));
}

TEST_F(JetDialect, AggregatesOverNoRowsAreNullAndCountIsZero)
{
    // The test adds no entries, so each aggregate runs over an empty set, for numbers and dates
    // alike.
    for (const char* aggregate : {"Sum(GirisMiktari)", "Max(GirisMiktari)", "Min(IslemTarihi)", "Max(IslemTarihi)"}) {
        const Value v = db.value(QStringLiteral("SELECT %1 AS Sonuc FROM GirisIslemleriTablosu").arg(QString::fromUtf8(aggregate)));
        EXPECT_TRUE(v.isNull()) << aggregate;
        // A Null turns into empty text, so it shows as blank and not as a zero.
        EXPECT_EQ(v.toText(), QString());
    }
    // Count gives 0 where the others give Null. The space before the parenthesis is part of the
    // check: the function must still be recognised.
    EXPECT_EQ(db.value(QStringLiteral("SELECT Count (IslemNo) As GirisSayisi FROM GirisIslemleriTablosu")), Value(0));
}

// Round takes a half to the even neighbour, and a sum of binary fractions to the hundredths it
// stands for.
TEST_F(JetDialect, RoundTakesHalvesToTheEvenNeighbour)
{
    const qint64 depot = stock.warehouse(QStringLiteral("MERKEZ"));
    const qint64 product = stock.product(QStringLiteral("V1"), QStringLiteral("VİDA"));
    // As doubles 0.1 and 0.2 add up to slightly more than 0.3, which the Sum cases below rely on.
    // The entries also give expressions such as Round(2.5) a row to be worked out on.
    stock.entry(product, depot, 0.1, QDate(2024, 3, 1));
    stock.entry(product, depot, 0.2, QDate(2024, 3, 1));
    // 2.5 goes to 2 and 3.5 to 4, so halves do not always go up, and -2.5 goes to -2. 0.125 is
    // exact in binary, a true half, and becomes 0.12. The sum times 100 lies just above 30 and
    // rounds to 30, so subtracting Round(0.3*100) leaves exactly 0.
    const struct { const char* expression; Value value; } cases[] = {
        {"Round(2.5)", Value(2.0)},          {"Round(3.5)", Value(4.0)},        {"Round(-2.5)", Value(-2.0)},
        {"Round(0.125, 2)", Value(0.12)},    {"Round(2.345, 1)", Value(2.3)},   {"Round(7)", Value(7.0)},
        {"Round(Sum(GirisMiktari)*100)", Value(30.0)},
        {"Round(Sum(GirisMiktari)*100) - Round(0.3*100)", Value(0.0)},
        {"Round(Sum(CikisMiktari))", Value()},  // no exit: Null stays Null
    };
    for (const auto& c : cases) {
        // An expression that names CikisMiktari needs the table that has this field; the others
        // read the table holding the two entries.
        const QString table = QString::fromUtf8(c.expression).contains(QStringLiteral("Cikis")) ? QStringLiteral("CikisIslemleriTablosu")
                                                                                                 : QStringLiteral("GirisIslemleriTablosu");
        EXPECT_EQ(db.value(QStringLiteral("SELECT %1 AS Sonuc FROM %2").arg(QString::fromUtf8(c.expression), table)), c.value)
            << c.expression;
    }
    // Shows that the unrounded sum really differs from 0.3. Were they equal, the Sum cases above
    // would prove nothing about Round.
    EXPECT_NE(db.value(QStringLiteral("SELECT Sum(GirisMiktari) AS Sonuc FROM GirisIslemleriTablosu")), Value(0.3));
    // A negative count of decimal places is refused.
    EXPECT_EQ(errorOf([&] { db.value(QStringLiteral("SELECT Round(1.5, -1) AS Sonuc FROM GirisIslemleriTablosu")); }),
              jet::errors::kTypeMismatch);
}

TEST_F(JetDialect, JoinsInNestedParenthesesKeepTheRowsTheirKindKeeps)
{
    const qint64 depot = stock.warehouse(QStringLiteral("MERKEZ"));
    const qint64 firm = stock.customer(QStringLiteral("ACME"));
    const qint64 product = stock.product(QStringLiteral("V1"), QStringLiteral("VİDA"));
    // The first return names the customer just created, so each of its joins finds a partner.
    db.execute(QStringLiteral("INSERT INTO IadeBilgileriTablosu (IslemNo, UrunNo, FirmaNo, DepoNo, IadeTarihi, IadeMiktari) "
                              "VALUES (77, %1, %2, %3, #6/1/2024#, '2,5')")
                   .arg(product)
                   .arg(firm)
                   .arg(depot));
    // No customer has the number 999. This row tells the join kinds apart: an inner join would
    // drop it, a left join keeps it with the customer's fields Null.
    db.execute(QStringLiteral("INSERT INTO IadeBilgileriTablosu (IslemNo, UrunNo, FirmaNo, DepoNo, IadeTarihi, IadeMiktari) "
                              "VALUES (78, %1, 999, %2, #6/2/2024#, '1')")
                   .arg(product)
                   .arg(depot));
    // The dialect wants several joins nested in parentheses, each pair forming the left side of
    // the next join.
    const QString sql = QStringLiteral(
        "SELECT UrunBilgileriTablosu.UrunKodu, AliciFirmaBilgileriTablosu.FirmaAdi, DepoBilgileriTablosu.DepoAdi, IadeBilgileriTablosu.IadeMiktari "
        "FROM ((IadeBilgileriTablosu LEFT JOIN UrunBilgileriTablosu ON IadeBilgileriTablosu.UrunNo = UrunBilgileriTablosu.UrunNo) "
        "LEFT JOIN AliciFirmaBilgileriTablosu ON IadeBilgileriTablosu.FirmaNo = AliciFirmaBilgileriTablosu.FirmaNo) "
        "LEFT JOIN DepoBilgileriTablosu ON IadeBilgileriTablosu.DepoNo = DepoBilgileriTablosu.DepoNo "
        "WHERE IadeBilgileriTablosu.IadeTarihi Between #6/1/2024# And #6/30/2024# ORDER BY IadeBilgileriTablosu.IslemNo");
    jet::Recordset rows = db.connection().openRecordset(sql, RecordsetType::Snapshot);
    // In DAO a recordset counts the rows it has reached, so the move to the last row comes before
    // recordCount.
    rows.moveLast();
    // Stops the test here if the count is wrong, as the checks below step through both rows.
    ASSERT_EQ(rows.recordCount(), 2);
    rows.moveFirst();
    EXPECT_EQ(rows.field(QStringLiteral("FirmaAdi")), Value(QStringLiteral("ACME")));
    EXPECT_EQ(rows.field(QStringLiteral("IadeMiktari")), Value(2.5));
    rows.moveNext();
    // Only the join without a partner gives Null; the warehouse of the same row is still found.
    EXPECT_TRUE(rows.field(QStringLiteral("FirmaAdi")).isNull());
    EXPECT_EQ(rows.field(QStringLiteral("DepoAdi")), Value(QStringLiteral("MERKEZ")));
    // A right join keeps the rows of the table on its right, so return 78 appears though its
    // customer does not exist.
    EXPECT_EQ(texts(QStringLiteral("SELECT IadeBilgileriTablosu.IslemNo FROM AliciFirmaBilgileriTablosu RIGHT JOIN IadeBilgileriTablosu "
                                   "ON AliciFirmaBilgileriTablosu.FirmaNo = IadeBilgileriTablosu.FirmaNo ORDER BY IadeBilgileriTablosu.IslemNo"),
                    QStringLiteral("IslemNo")),
              QStringList({QStringLiteral("77"), QStringLiteral("78")}));
    // SELECT * of a RIGHT JOIN gives the fields in the order written: a name that both sides have
    // names the left side's field, Null where the right side's row has no partner.
    jet::Recordset all = db.connection().openRecordset(
        QStringLiteral("SELECT * FROM AliciFirmaBilgileriTablosu RIGHT JOIN IadeBilgileriTablosu "
                       "ON AliciFirmaBilgileriTablosu.FirmaNo = IadeBilgileriTablosu.FirmaNo ORDER BY IadeBilgileriTablosu.IslemNo"),
        RecordsetType::Snapshot);
    EXPECT_EQ(all.fieldName(1), QStringLiteral("FirmaAdi"));
    // On return 77 both sides hold the same number, so this alone does not tell which FirmaNo was
    // read. The next row does: the return itself holds 999 there, yet the name gives Null, the
    // left side's value.
    EXPECT_EQ(all.field(QStringLiteral("FirmaNo")), Value(firm));
    all.moveNext();
    EXPECT_TRUE(all.field(QStringLiteral("FirmaNo")).isNull());
    EXPECT_EQ(all.field(QStringLiteral("IadeMiktari")), Value(1.0));
}

TEST_F(JetDialect, AliasUsedInALaterExpressionOfTheSameSelect)
{
    const qint64 depot = stock.warehouse(QStringLiteral("MERKEZ"));
    const qint64 product = stock.product(QStringLiteral("V1"), QStringLiteral("VİDA"), QStringLiteral("0,5"));
    stock.entry(product, depot, 3, QDate(2024, 1, 1));
    stock.entry(product, depot, 4.5, QDate(2024, 1, 2));
    stock.criticalLevel(depot, product, 6);
    // Toplam is 3 + 4.5 = 7.5, and Agirlik takes that result times the weight 0.5, which is 3.75.
    // The alias has to stand for the sum in the expression after it; taken as an unknown name it
    // would be a parameter without a value.
    jet::Recordset row = db.connection().openRecordset(
        QStringLiteral("SELECT Sum(GirisIslemleriTablosu.GirisMiktari) AS Toplam, [Toplam]*[BirimAgirligi] AS Agirlik "
                       "FROM UrunBilgileriTablosu INNER JOIN GirisIslemleriTablosu ON UrunBilgileriTablosu.UrunNo = GirisIslemleriTablosu.UrunNo "
                       "GROUP BY UrunBilgileriTablosu.BirimAgirligi"));
    EXPECT_EQ(row.field(QStringLiteral("Toplam")), Value(7.5));
    EXPECT_EQ(row.field(QStringLiteral("Agirlik")), Value(3.75));
    // A bracketed name that is a field stays the field.
    EXPECT_EQ(db.value(QStringLiteral("SELECT [KritikStokMiktari]*[BirimAgirligi] AS KritikStokAgirligi FROM KritikStokBilgileriTablosu "
                                      "LEFT JOIN UrunBilgileriTablosu ON KritikStokBilgileriTablosu.UrunNo = UrunBilgileriTablosu.UrunNo")),
              Value(3.0));
}

TEST_F(JetDialect, AnApostropheInATextLiteralCannotChangeTheStatement)
{
    // After its apostrophe the name goes on like the end of one statement and the start of a
    // DELETE.
    const QString name = QStringLiteral("O'NEIL'); DELETE * FROM UrunBilgileriTablosu; --");
    stock.product(QStringLiteral("K1"), QStringLiteral("KALAN"));
    stock.product(QStringLiteral("K2"), name);
    // Finding K2 shows the whole name was compared, including what follows the apostrophe.
    EXPECT_EQ(db.value(QStringLiteral("SELECT UrunKodu FROM UrunBilgileriTablosu WHERE UrunAdi = %1").arg(jet::textLiteral(name))),
              Value(QStringLiteral("K2")));
    // Both products are still there, so the DELETE inside the name stayed text.
    EXPECT_EQ(db.value(QStringLiteral("SELECT Count(UrunNo) AS Sayi FROM UrunBilgileriTablosu")), Value(2));
}

TEST_F(JetDialect, UnknownTablesAndParametersOfOrdinaryTextFail)
{
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("DELETE * FROM YokTablosu")); }), jet::errors::kUnknownTableOrQuery);
    // A name the engine cannot resolve counts as a parameter, and none is given a value. A field
    // that does not exist, as in the next check, therefore ends in the same error and not in one
    // of its own.
    EXPECT_EQ(errorOf([&] { db.connection().openRecordset(QStringLiteral("SELECT UrunAdi FROM UrunBilgileriTablosu WHERE UrunNo = [Hangi]")); }),
              jet::errors::kTooFewParameters);
    EXPECT_EQ(errorOf([&] { db.connection().openRecordset(QStringLiteral("SELECT YokAlan FROM UrunBilgileriTablosu")); }),
              jet::errors::kTooFewParameters);
    // execute is for statements that change something; rows are read through openRecordset.
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("SELECT * FROM UrunBilgileriTablosu")); }), jet::errors::kCannotExecuteSelect);
    // A WHERE with nothing after it must fail as a whole and not run as an update of the entire
    // table.
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("UPDATE UrunBilgileriTablosu SET UrunAdi= 'X' WHERE")); }), jet::errors::kSyntaxError);
}

}  // namespace
