/*
 * Looks up product and warehouse names by number against a small test database. The lookups take
 * no database argument, so the fixture points the shared Veritabanı at the data first. Failures
 * are expected to reach the caller as exceptions whose numbers are checked.
 */
#include "app/shared/AdGetirme.h"
#include "platform/system/RunTimeError.h"
#include "tests/app/FrameFixture.h"
#include "tests/support/TestDatabase.h"

namespace {

class NameLookup : public FrameTest {
protected:
    // The tests use 1 and 2 as the products' numbers, in the order of these inserts, so reordering
    // them would break the expectations.
    NameLookup()
    {
        db.execute(QStringLiteral("INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi) VALUES ('Ş-01', 'ŞEKER KAMIŞI')"));
        db.execute(QStringLiteral("INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi) VALUES ('İ-02', 'İNCİR')"));
        db.execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('D1', 'ÇAYIROVA DEPOSU')"));
        Veritabanı = db.openAnother();
    }
    TestDatabase db;
};

TEST_F(NameLookup, GivesTheNameOfAProductOrAWarehouseByItsNumber)
{
    EXPECT_EQ(ÜrünAdıGetir(1), QStringLiteral("ŞEKER KAMIŞI"));
    EXPECT_EQ(ÜrünAdıGetir(2), QStringLiteral("İNCİR"));
    EXPECT_EQ(DepoAdıGetir(1), QStringLiteral("ÇAYIROVA DEPOSU"));
}

TEST_F(NameLookup, ANumberWithoutARowRaisesNoCurrentRecordInTheCaller)
{
    // Wrapping both lambdas in std::function gives the list one element type.
    for (const auto& lookup : {std::function<QString()>([] { return ÜrünAdıGetir(40000); }),
                               std::function<QString()>([] { return DepoAdıGetir(7); })}) {
        try {
            lookup();
            // ADD_FAILURE lets the loop go on to the second lookup, where FAIL would return.
            ADD_FAILURE() << "no error";
        } catch (const jet::Error& e) {
            EXPECT_EQ(e.number(), jet::errors::kNoCurrentRecord);
        }
    }
}

TEST_F(NameLookup, WithoutAnOpenDatabaseTheCallerGetsARunTimeErrorInsteadOfACrash)
{
    Veritabanı.reset();
    try {
        ÜrünAdıGetir(1);
        FAIL() << "no error";
    } catch (const sys::RunTimeError& e) {
        EXPECT_EQ(e.number(), sys::runtime::kObjectNotSet);
    }
}

}  // namespace
