// The dialect's translation, one rule per case, against a small catalogue: tables T and U and the
// saved queries Q (with a parameter) and R (which names Q).
#include "platform/jet/JetSql.h"
#include "platform/jet/Sqlite.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <map>

using jet::sql::ColumnKind;

namespace {

// The keys of both maps are in lower case and each lookup lowers the name it is given, so [t], T
// and t find the same entry. The maps are filled in the constructor and not changed afterwards, so
// the pointers that table() hands out stay good as long as the catalogue lives. A new entry needs
// a lower-case key, or no lookup will reach it.
class FakeCatalog : public jet::sql::Catalog {
public:
    FakeCatalog()
    {
        // The order of the fields matters: an INSERT without a field list pairs its values with
        // them by position. In VALUES (1, 'x', '2,5', #1/2/2024#, '3') the third value meets
        // Miktar and becomes 2.5, and the fifth meets Sayi and becomes 3. Id is the one field here
        // with its flag set.
        tables_["t"] = {QStringLiteral("T"),
                        {{QStringLiteral("Id"), ColumnKind::Integer, true},
                         {QStringLiteral("Ad"), ColumnKind::Text, false},
                         {QStringLiteral("Miktar"), ColumnKind::Real, false},
                         {QStringLiteral("Tarih"), ColumnKind::Date, false},
                         {QStringLiteral("Sayi"), ColumnKind::Integer, false}}};
        // TId is the field the tests join to T.Id. Id is a field of both tables, so statements
        // that join them have to qualify it, while TId, Notu and Adet can stand alone.
        tables_["u"] = {QStringLiteral("U"),
                        {{QStringLiteral("Id"), ColumnKind::Integer, true},
                         {QStringLiteral("TId"), ColumnKind::Integer, false},
                         {QStringLiteral("Notu"), ColumnKind::Text, false},
                         {QStringLiteral("Adet"), ColumnKind::Real, false}}};
        // EnAz is no field of T, so it counts as a parameter. The list beside the text repeats the
        // names the query gives out; keep the two in step when either changes, as nothing here
        // derives one from the other.
        queries_["q"] = {QStringLiteral("SELECT Id, Ad FROM T WHERE Sayi > [EnAz]"), {QStringLiteral("Id"), QStringLiteral("Ad")}};
        // R reads Q, so a statement on R needs both queries in its WITH, Q first, and takes over
        // the parameters of both: EnAz as ?1, then EnCok as ?2.
        queries_["r"] = {QStringLiteral("SELECT Q.Ad FROM Q WHERE Q.Id < [EnCok]"), {QStringLiteral("Ad")}};
        // S names itself, which gives the circular reference among the failures below. No table is
        // called S, so the name can lead only back to the query.
        queries_["s"] = {QStringLiteral("SELECT * FROM S"), {}};
    }
    // Null stands for a name that is no table. For Yok both this and savedQuery() come back empty,
    // and the translation has to report an unknown table or query.
    const jet::sql::Table* table(const QString& name) override
    {
        const auto it = tables_.find(name.toLower().toStdString());
        return it == tables_.end() ? nullptr : &it->second;
    }
    std::optional<QString> savedQuery(const QString& name) override
    {
        const auto it = queries_.find(name.toLower().toStdString());
        if (it == queries_.end()) return std::nullopt;
        return it->second.first;
    }
    // Unlike the two lookups above, at() throws std::out_of_range for an unknown name, so this may
    // be asked only about a name that savedQuery() has found.
    QStringList savedQueryFields(const QString& name) override { return queries_.at(name.toLower().toStdString()).second; }

private:
    std::map<std::string, jet::sql::Table> tables_;
    std::map<std::string, std::pair<QString, QStringList>> queries_;
};

struct Case {
    const char* rule;
    const char* jet;
    const char* sqlite;
    // In the order of their numbers: "Alt,Ust" means that ?1 is Alt and ?2 is Ust. An empty text
    // means that the statement has no parameters. A name keeps the spelling of its first
    // appearance, so a later [alt] adds nothing and becomes ?1 again.
    const char* parameters;  // joined by commas
};

// The texts are compared character by character, so spaces and the case of keywords count as well.
// Aliases are replaced by their expressions in parentheses: with Sum(Miktar) AS A and A+1 AS B,
// [B]*2 becomes ((Sum(Miktar))+1)*2, which keeps the order of evaluation. A RIGHT JOIN is turned
// into a LEFT JOIN with its sides exchanged, except under SELECT *, where the exchange would
// change the order of the columns. Quoted numbers change by the kind of their field: '1.234' is
// 1234 for Sayi, while '3,5 MM' stays text for Ad.
const Case kCases[] = {
    {"date literals without leading zeros", "SELECT Ad FROM T WHERE Tarih Between #3/1/2024# And #12/31/2024#",
     "SELECT Ad FROM T WHERE Tarih Between '2024-03-01' And '2024-12-31'", ""},
    {"DELETE * FROM", "DELETE * FROM T WHERE Id=5", "DELETE FROM T WHERE Id=5", ""},
    {"DELETE Table.* FROM", "DELETE T.* FROM T WHERE Id=5", "DELETE FROM T WHERE Id=5", ""},
    {"bracketed fields and tables", "SELECT [Ad] FROM [T] WHERE [T].[Id]=1", "SELECT \"Ad\" FROM \"T\" WHERE \"T\".\"Id\"=1", ""},
    {"bracketed names that are no field are parameters by first appearance",
     "SELECT Ad FROM T WHERE Sayi Between [Alt] And [Ust] OR Id=[alt]", "SELECT Ad FROM T WHERE Sayi Between ?1 And ?2 OR Id=?1",
     "Alt,Ust"},
    {"alias used in a later expression", "SELECT Sum(Miktar) AS Toplam, [Toplam]*[Sayi] AS Agirlik FROM T GROUP BY Sayi",
     "SELECT Sum(Miktar) AS Toplam, (Sum(Miktar))*\"Sayi\" AS Agirlik FROM T GROUP BY Sayi", ""},
    {"aliases built on aliases", "SELECT Sum(Miktar) AS A, A+1 AS B, [B]*2 AS C FROM T",
     "SELECT Sum(Miktar) AS A, (Sum(Miktar))+1 AS B, ((Sum(Miktar))+1)*2 AS C FROM T", ""},
    {"an alias named after ORDER BY stays a name", "SELECT Sum(Miktar) AS Toplam FROM T GROUP BY Ad ORDER BY [Toplam]",
     "SELECT Sum(Miktar) AS Toplam FROM T GROUP BY Ad ORDER BY \"Toplam\"", ""},
    {"saved queries in FROM, nested, their parameters first", "SELECT Ad FROM R WHERE Ad LIKE [Desen]",
     "WITH \"Q\" AS (SELECT Id, Ad FROM T WHERE Sayi > ?1), \"R\" AS (SELECT Q.Ad FROM \"Q\" WHERE Q.Id < ?2) "
     "SELECT Ad FROM \"R\" WHERE Ad LIKE ?3",
     "EnAz,EnCok,Desen"},
    {"a parameter of a nested query shared by name", "SELECT Ad FROM Q WHERE Id < [enaz]*2",
     "WITH \"Q\" AS (SELECT Id, Ad FROM T WHERE Sayi > ?1) SELECT Ad FROM \"Q\" WHERE Id < ?1*2", "EnAz"},
    {"joins in nested parentheses with a saved query",
     "SELECT T.Ad FROM (T INNER JOIN U ON T.Id = U.TId) RIGHT JOIN Q ON T.Id = Q.Id",
     "WITH \"Q\" AS (SELECT Id, Ad FROM T WHERE Sayi > ?1) SELECT T.Ad FROM \"Q\" LEFT JOIN (T INNER JOIN U ON T.Id = U.TId) ON T.Id = Q.Id",
     "EnAz"},
    {"RIGHT JOIN read from its kept side", "SELECT U.Notu FROM T RIGHT OUTER JOIN U ON T.Id = U.TId ORDER BY U.Notu",
     "SELECT U.Notu FROM U LEFT JOIN T ON T.Id = U.TId ORDER BY U.Notu", ""},
    {"SELECT * keeps its RIGHT JOIN, so that its fields come in the order written",
     "SELECT * FROM T RIGHT JOIN U ON T.Id = U.TId WHERE U.Adet > 1", "SELECT * FROM T RIGHT JOIN U ON T.Id = U.TId WHERE U.Adet > 1", ""},
    {"RIGHT JOIN after a chain of joins",
     "SELECT T.Ad FROM T INNER JOIN U ON T.Id = U.TId RIGHT JOIN T AS T2 ON T2.Id = U.Id WHERE T2.Id > 1",
     "SELECT T.Ad FROM T AS T2 LEFT JOIN (T INNER JOIN U ON T.Id = U.TId) ON T2.Id = U.Id WHERE T2.Id > 1", ""},
    {"totals of the kept side of a RIGHT JOIN on the other's key are summed before the join",
     "SELECT U.TId, T.Ad, Sum(U.Adet) AS Toplam, [Toplam]*[Miktar] AS Agirlik FROM T RIGHT JOIN U ON T.Id=U.TId "
     "WHERE ((U.Notu)<>[Haric]) GROUP BY U.TId, T.Ad, T.Miktar",
     "SELECT U.TId, T.Ad, Sum(U.Adet) AS Toplam, (Sum(U.Adet))*\"Miktar\" AS Agirlik FROM (SELECT \"TId\", Sum(\"Adet\") AS \"Adet\" "
     "FROM U WHERE ((U.Notu)<>?1) GROUP BY \"TId\") AS \"U\" LEFT JOIN T ON T.Id=U.TId GROUP BY U.TId",
     "Haric"},
    {"totals of the kept side of a LEFT JOIN, by aliases, without WHERE",
     "SELECT h.TId, Max(h.Adet) AS EnCok, t.Ad FROM U AS h LEFT OUTER JOIN T t ON (t.Id = h.TId) GROUP BY t.Ad, TId",
     "SELECT h.TId, Max(h.Adet) AS EnCok, t.Ad FROM (SELECT \"TId\", Max(\"Adet\") AS \"Adet\" FROM U AS h GROUP BY \"TId\") AS \"h\" "
     "LEFT OUTER JOIN T t ON (t.Id = h.TId) GROUP BY t.Ad, TId",
     ""},
    {"regional numbers written into number fields, text kept in text fields",
     "INSERT INTO T (Ad, Miktar, Sayi) VALUES ('3,5 MM', '1.234,50', '1.234')",
     "INSERT INTO T (Ad, Miktar, Sayi) VALUES ('3,5 MM', 1234.5, 1234)", ""},
    {"quoted values of UPDATE by their fields", "UPDATE T SET Miktar= '7,5', Ad= 'A''B', T.Tarih= '05.03.2026' WHERE Id=1",
     "UPDATE T SET Miktar= 7.5, Ad= 'A''B', T.Tarih= '2026-03-05' WHERE Id=1", ""},
    {"INSERT without a field list takes the fields in order", "INSERT INTO T VALUES (1, 'x', '2,5', #1/2/2024#, '3')",
     "INSERT INTO T VALUES (1, 'x', 2.5, '2024-01-02', 3)", ""},
    {"IsNull", "SELECT IIf(IsNull(Sum(Miktar)), 0, Sum(Miktar)) AS S FROM T",
     "SELECT IIf(jet_isnull(Sum(Miktar)), 0, Sum(Miktar)) AS S FROM T", ""},
    {"double-quoted text", "SELECT Ad FROM T WHERE Ad = \"Ali'nin\"", "SELECT Ad FROM T WHERE Ad = 'Ali''nin'", ""},
    {"Count with a blank and mixed-case keywords", "select Count (Ad) as Sayisi from T where ad like 'A*' Order By Ad",
     "select Count (Ad) as Sayisi from T where ad like 'A*' Order By Ad", ""},
    {"a closing semicolon", "SELECT Ad FROM T;", "SELECT Ad FROM T", ""},
};

class JetSqlTranslation : public ::testing::TestWithParam<Case> {};

// One run for each entry of kCases. Both halves of the result are checked, since the right text
// with its parameters in another order would bind values to the wrong places.
TEST_P(JetSqlTranslation, GivesSqliteText)
{
    FakeCatalog catalog;
    const Case& c = GetParam();
    const jet::sql::Translation t = jet::sql::translate(QString::fromUtf8(c.jet), catalog);
    // EXPECT and not ASSERT, so that a wrong text does not hide a wrong parameter list. The rule
    // is printed with the failure because the test's own name carries only the index of the case.
    EXPECT_EQ(t.sql.toStdString(), c.sqlite) << c.rule;
    EXPECT_EQ(t.parameters.join(u',').toStdString(), c.parameters) << c.rule;
}

// The cases are numbered by their place in the array, so an entry put in the middle shifts the
// test names after it. ValuesIn copies the structs but not the texts they point to, which must
// therefore be literals or live as long as the program.
INSTANTIATE_TEST_SUITE_P(Rules, JetSqlTranslation, ::testing::ValuesIn(kCases));

struct Failure {
    const char* jet;
    int number;
};

// Each text breaks a single rule. The syntax errors are a pattern, a name or a text that is never
// closed, and a date with month 13 and day 45. The type mismatches depend on the kind of the
// field: 'abc' fails for Miktar, a number, though Ad would take it; '' is no number for Sayi;
// '1,2,3' has two decimal commas. A second statement after the semicolon is refused, while a lone
// closing semicolon is accepted among the cases above. An empty text counts as an invalid
// statement, just as DROP does.
const Failure kFailures[] = {
    {"SELECT Ad FROM Yok", jet::errors::kUnknownTableOrQuery},
    {"SELECT Ad FROM T WHERE Ad LIKE 'A[BC*'", jet::errors::kSyntaxError},
    {"SELECT Ad FROM T WHERE Tarih = #13/45/2024#", jet::errors::kSyntaxError},
    {"SELECT [Ad FROM T", jet::errors::kSyntaxError},
    {"SELECT Ad FROM T WHERE Ad = 'abc", jet::errors::kSyntaxError},
    {"INSERT INTO T (Miktar) VALUES ('abc')", jet::errors::kTypeMismatch},
    {"INSERT INTO T (Sayi) VALUES ('')", jet::errors::kTypeMismatch},
    {"UPDATE T SET Miktar= '1,2,3' WHERE Id=1", jet::errors::kTypeMismatch},
    {"UPDATE T SET Tarih= 'dün' WHERE Id=1", jet::errors::kTypeMismatch},
    {"SELECT Ad FROM T; DELETE FROM T", jet::errors::kCharactersAfterEnd},
    {"DROP TABLE T", jet::errors::kInvalidStatement},
    {"", jet::errors::kInvalidStatement},
    {"SELECT * FROM S", jet::errors::kCircularReference},
};

class JetSqlFailure : public ::testing::TestWithParam<Failure> {};

// The number is compared exactly, so it is not enough that the translation fails; it has to fail
// for the expected reason. The text is only required to be there, which leaves its wording free to
// change.
TEST_P(JetSqlFailure, RaisesTheEngineNumber)
{
    FakeCatalog catalog;
    try {
        jet::sql::translate(QString::fromUtf8(GetParam().jet), catalog);
        // Reached only when translate() returns. FAIL() records the failure and returns from the
        // test, so it does not end up in the catch below. An exception of another type passes the
        // catch and is reported by GoogleTest as a failure.
        FAIL() << "translated: " << GetParam().jet;
    } catch (const jet::Error& error) {
        EXPECT_EQ(error.number(), GetParam().number) << GetParam().jet;
        EXPECT_FALSE(error.text().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, JetSqlFailure, ::testing::ValuesIn(kFailures));

// Totals that the join could change when summed first, or that the rule does not read, keep their
// text: the kept side is then joined first and grouped after, as written.
TEST(JetSqlGroupBeforeJoin, LeavesOtherShapesAsWritten)
{
    FakeCatalog catalog;
    // Each text differs from a shape the rewrite takes in one respect. Counting first would go
    // wrong: a key with three amounts gives one inner row holding 3, and the outer Count over that
    // row gives 1. Max and Min of Adet would both need the inner column "Adet". Sum(T.Miktar) adds
    // T's value once for each U row, and a U grouped beforehand has only one row per key. A
    // condition on T.Ad cannot move into a subquery that reads U alone. T.Sayi is not the key, so
    // several T rows could match.
    const char* const texts[] = {
        "SELECT U.TId, Count(U.Adet) AS N FROM T RIGHT JOIN U ON T.Id = U.TId GROUP BY U.TId",
        "SELECT U.TId, Sum(U.Adet*2) AS S FROM T RIGHT JOIN U ON T.Id = U.TId GROUP BY U.TId",
        "SELECT U.TId, Max(U.Adet) AS A, Min(U.Adet) AS B FROM T RIGHT JOIN U ON T.Id = U.TId GROUP BY U.TId",
        "SELECT U.TId, Sum(T.Miktar) AS S FROM T RIGHT JOIN U ON T.Id = U.TId GROUP BY U.TId",
        "SELECT U.TId, Sum(U.Adet) AS S FROM T RIGHT JOIN U ON T.Id = U.TId WHERE T.Ad = 'x' GROUP BY U.TId",
        "SELECT U.TId, Sum(U.Adet) AS S FROM T RIGHT JOIN U ON T.Sayi = U.TId GROUP BY U.TId",
        "SELECT T.Ad, Sum(U.Adet) AS S FROM T RIGHT JOIN U ON T.Id = U.TId GROUP BY T.Ad",
        "SELECT U.TId, U.Notu, Sum(U.Adet) AS S FROM T RIGHT JOIN U ON T.Id = U.TId GROUP BY U.TId",
        "SELECT U.TId, Sum(U.Adet) AS S FROM T RIGHT JOIN U ON T.Id = U.TId GROUP BY U.TId, U.Adet",
        "SELECT U.TId, Sum(U.Adet) AS S FROM T RIGHT JOIN U ON T.Id = U.TId GROUP BY U.TId HAVING Sum(U.Adet) > 1",
        "SELECT U.TId, Sum(U.Adet) AS S FROM T RIGHT JOIN U ON T.Id = U.TId GROUP BY U.TId ORDER BY U.TId",
        "SELECT T.Id, Sum(U.Adet) AS S FROM T LEFT JOIN U ON T.Id = U.TId GROUP BY T.Id",
        "SELECT U.TId, Sum(U.Adet) AS S FROM T INNER JOIN U ON T.Id = U.TId GROUP BY U.TId",
        "SELECT U.TId, Sum(U.Adet) AS S FROM Q RIGHT JOIN U ON Q.Id = U.TId GROUP BY U.TId",
        "SELECT U.*, Sum(U.Adet) AS S FROM T RIGHT JOIN U ON T.Id = U.TId GROUP BY U.TId",
        "SELECT U.TId, Sum(U.Adet) AS S FROM T RIGHT JOIN U ON T.Id = U.TId WHERE U.Id IN (SELECT Id FROM T) GROUP BY U.TId",
    };
    for (const char* text : texts) {
        const auto t = jet::sql::translate(QString::fromUtf8(text), catalog);
        // The grouped subquery opens with a quoted column, so the parenthesis, SELECT and
        // quotation mark together are its sign. The quotation mark is needed: the text on Q brings
        // (SELECT Id into its WITH, and the last text has IN (SELECT Id, and neither is a rewrite.
        EXPECT_FALSE(t.sql.contains(QStringLiteral("(SELECT \""))) << text << "\n" << t.sql.toStdString();
    }
}

// T and U of the catalogue in SQLite, with rows that a grouping could get wrong: U rows whose key
// names no T row, U rows with a Null key, a Null amount, and amounts whose sums are fractions that
// a binary sum does not give exactly (0,1 + 0,2).
class GroupBeforeJoinRows : public ::testing::Test {
protected:
    // A fresh database in memory for each test, so no rows carry over. If the ASSERT fails,
    // GoogleTest leaves out the test body but still calls TearDown().
    void SetUp() override
    {
        ASSERT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK);
        // The Ids are given out in the order of insertion, so T gets 1 to 4, and the TId values of
        // U rely on that. Keys 1, 2 and 4 find a T row, 9 and Null do not, and T row 3 has no U
        // rows. Rows 1 and 4 share the name VİDA, so a grouping that lost TId would merge them.
        // Key 1 sums to 0.1 + 0.2 + 0.7 = 1, its Null amount left out.
        jet::detail::runScript(db_, QStringLiteral(
            "CREATE TABLE T (Id INTEGER PRIMARY KEY AUTOINCREMENT, Ad TEXT, Miktar REAL, Tarih DATE, Sayi INTEGER);"
            "CREATE TABLE U (Id INTEGER PRIMARY KEY AUTOINCREMENT, TId INTEGER, Notu TEXT, Adet REAL);"
            "INSERT INTO T (Ad, Miktar, Sayi) VALUES ('VİDA', 2.5, 1), ('SOMUN', NULL, 2), ('PUL', 0.1, 3), ('VİDA', 1.5, 4);"
            "INSERT INTO U (TId, Notu, Adet) VALUES (1, 'a', 0.1), (1, 'b', 0.2), (1, 'a', 0.7), (1, 'c', NULL), (2, 'a', 1.25),"
            " (2, 'b', 3), (9, 'a', 3.3), (9, 'b', 0.05), (NULL, 'a', 0.7), (NULL, 'c', 0.15), (4, 'c', 0.35), (4, 'c', 0.35);"));
    }
    // sqlite3_close refuses with SQLITE_BUSY while a statement is still open, and the database
    // would then stay open. For that reason rows() keeps its statement local and returns plain
    // text.
    void TearDown() override { sqlite3_close(db_); }

    // Each row as text, amounts in cents, in the order the statement gives them.
    QStringList rows(const QString& jet, jet::sql::GroupBeforeJoinRewrite rewrite)
    {
        FakeCatalog catalog;
        // False asks for no row id column, which would otherwise appear as one more field. The
        // rewrite is passed explicitly, so that the same statement can be run both ways.
        const jet::sql::Translation t = jet::sql::translate(jet, catalog, false, rewrite);
        const jet::detail::StatementPtr statement = jet::detail::prepare(db_, t.sql);
        // SQLite counts parameters from 1, hence i + 1. All of them get the text c; among the
        // shapes below only the first has a parameter, [Haric], and so it leaves out the U rows
        // whose Notu is c.
        for (int i = 0; i < t.parameters.size(); ++i) jet::detail::bind(statement.get(), i + 1, jet::Value(QStringLiteral("c")));
        QStringList result;
        while (jet::detail::step(db_, statement.get())) {
            QStringList fields;
            for (int c = 0; c < sqlite3_column_count(statement.get()); ++c) {
                // The type is read before the value because sqlite3_column_text may convert the
                // column, after which its type is no longer defined. Null gets a word of its own,
                // so that it cannot be taken for an empty text.
                switch (sqlite3_column_type(statement.get(), c)) {
                case SQLITE_NULL: fields.append(QStringLiteral("Null")); break;
                case SQLITE_FLOAT:
                    // Adding the same amounts in another order or grouping can change the last
                    // bits of a double, and an exact comparison would then fail without a real
                    // difference. Rounded to cents, 0.1 + 0.2 = 0.30000000000000004 gives 30, the
                    // same as 0.3.
                    fields.append(QString::number(std::llround(sqlite3_column_double(statement.get(), c) * 100)) + QStringLiteral(" cents"));
                    break;
                default: fields.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), c)))); break;
                }
            }
            result.append(fields.join(QStringLiteral(" | ")));
        }
        return result;
    }

    sqlite3* db_ = nullptr;
};

// Every shape the rewrite takes gives the rows, in their order, that the statement gives as
// written.
TEST_F(GroupBeforeJoinRows, AreTheRowsOfTheStatementAsWritten)
{
    // They vary what the rewrite has to read: aliases with and without AS, the join condition
    // written either way round, fields without their table, several totals of different fields, a
    // total used twice, a second grouping field of the kept side, and conditions on that side.
    const char* const shapes[] = {
        "SELECT U.TId, T.Ad, Sum(U.Adet) AS Toplam, [Toplam]*[Miktar] AS Agirlik FROM T RIGHT JOIN U ON T.Id=U.TId "
        "WHERE ((U.Notu)<>[Haric]) GROUP BY U.TId, T.Ad, T.Miktar",
        "SELECT h.TId, Max(h.Adet) AS EnCok, t.Ad FROM U AS h LEFT OUTER JOIN T t ON (t.Id = h.TId) GROUP BY t.Ad, TId",
        "SELECT U.TId, Sum(U.Adet) AS S, Max(U.Id) AS M, Min(U.Notu) AS N FROM T RIGHT JOIN U ON T.Id = U.TId GROUP BY U.TId",
        "SELECT U.TId, U.Notu, T.Ad, Sum(U.Adet) AS S FROM T RIGHT JOIN U ON U.TId = T.Id GROUP BY U.TId, U.Notu, T.Ad",
        "SELECT U.TId, Sum(U.Adet) AS A, Sum(U.Adet)*2 AS B, T.Sayi FROM T RIGHT JOIN U ON T.Id = U.TId WHERE U.Adet > 0.15 "
        "GROUP BY U.TId, T.Sayi",
        "SELECT TId, Ad, Sum(Adet) AS S FROM T RIGHT OUTER JOIN U ON T.Id = U.TId GROUP BY TId, Ad",
        "SELECT T.Ad, U.TId, Sum(U.Adet) AS S FROM U LEFT JOIN T ON U.TId = T.Id GROUP BY T.Ad, U.TId",
    };
    for (const char* shape : shapes) {
        FakeCatalog catalog;
        // Without this check a shape that the rewrite no longer takes would pass unnoticed, since
        // On and Off would then run the same text. ASSERT ends the test here, as the comparison
        // below would prove nothing.
        ASSERT_TRUE(jet::sql::translate(QString::fromUtf8(shape), catalog).sql.contains(QStringLiteral("(SELECT \""))) << shape;
        const QStringList rewritten = rows(QString::fromUtf8(shape), jet::sql::GroupBeforeJoinRewrite::On);
        // The lists are compared in order and nothing is sorted first, so a rewrite that gives the
        // right rows in another order fails too.
        EXPECT_EQ(rewritten, rows(QString::fromUtf8(shape), jet::sql::GroupBeforeJoinRewrite::Off)) << shape;
        // Guards against two empty results that agree. The first shape is the smallest: without
        // the c rows key 4 vanishes, and keys 1, 2, 9 and Null remain, which makes four rows.
        EXPECT_GE(rewritten.size(), 4) << shape;
    }
}

// The parameters compared with a date field, whose text values the layer reads as dates: by
// position, "D" for such a parameter and "-" for any other.
TEST(JetSqlDateParameters, AreThoseComparedWithADateField)
{
    // A parameter counts through aliases, parentheses and either side of the comparison. The
    // neighbouring condition does not matter: in Tarih > [Gun] AND Ad = [Ad2] only the first is a
    // date. On Q there are two marks, because Q's own EnAz comes first, and [Gun] is none since
    // Tarih is not among the fields Q gives out. A parameter that merely stands in the SELECT list
    // is compared with nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT Ad FROM T WHERE ((T.Tarih) Between [Ilk] And [Son]) AND Sayi < [Sinir]", "DD-"},
        {"SELECT Ad FROM T AS X WHERE [Gun] <= X.Tarih OR X.Tarih = ([Gun2])", "DD"},
        {"SELECT Ad FROM T WHERE Tarih > [Gun] AND Ad = [Ad2] AND Miktar Between [A] And [B]", "D---"},
        {"SELECT U.Notu FROM T INNER JOIN U ON T.Id = U.TId WHERE U.Notu = [Gun] AND T.Tarih <> [Gun2]", "-D"},
        {"SELECT Ad FROM Q WHERE Tarih = [Gun]", "--"},
        {"SELECT [Gun] AS G, Ad FROM T WHERE Tarih > #1/1/2024#", "-"},
    };
    FakeCatalog catalog;
    for (const auto& [text, kinds] : cases) {
        const jet::sql::Translation t = jet::sql::translate(QString::fromUtf8(text), catalog);
        std::string found;
        // One mark per entry, so the length is checked along with the kinds: an entry too many or
        // too few makes the strings differ. Entry 0 belongs to ?1.
        for (const bool date : t.dateParameters) found += date ? 'D' : '-';
        EXPECT_EQ(found, kinds) << text;
    }
}

TEST(JetSqlRowid, OnlyAPlainSelectOfOneTableCarriesItsRowId)
{
    FakeCatalog catalog;
    // The last argument asks for the row id. In the statement it is qualified by the alias X, the
    // only name SQLite knows the table by once it has one, while updatableTable gives the real
    // name T.
    const auto plain = jet::sql::translate(QStringLiteral("SELECT Ad FROM T AS X WHERE Id=1"), catalog, true);
    EXPECT_EQ(plain.sql, QStringLiteral("SELECT Ad, \"X\".rowid AS jet_rowid FROM T AS X WHERE Id=1"));
    EXPECT_EQ(plain.updatableTable, QStringLiteral("T"));
    const auto star = jet::sql::translate(QStringLiteral("SELECT * FROM T"), catalog, true);
    EXPECT_EQ(star.sql, QStringLiteral("SELECT *, \"T\".rowid AS jet_rowid FROM T"));

    // In none of these does a result row stand for one row of one table named in FROM: a join has
    // two, totals, groups and DISTINCT merge several, and Q is a query. An empty updatableTable
    // says so, and the text must not carry a row id either.
    for (const char* readOnly : {"SELECT T.Ad FROM T INNER JOIN U ON T.Id = U.TId", "SELECT Max(Id) AS M FROM T",
                                 "SELECT Ad FROM T GROUP BY Ad", "SELECT DISTINCT Ad FROM T", "SELECT Ad FROM Q"}) {
        const auto t = jet::sql::translate(QString::fromUtf8(readOnly), catalog, true);
        EXPECT_TRUE(t.updatableTable.isEmpty()) << readOnly;
        EXPECT_FALSE(t.sql.contains(QStringLiteral("rowid"))) << readOnly;
    }
}

}  // namespace
