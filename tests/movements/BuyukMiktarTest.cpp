// Large quantities through every quantity box of the movements: the box shows the number it was
// given whole, grouping dots and decimals added, whatever its length limit; what it shows is what
// the database keeps, to the hundredth, up to 9.999.999.999.999,99; a larger quantity is refused
// with one message before anything is written.
#include "app/shared/GirisKutusuKurallari.h"
#include "movements/CikisIslemiDegistirFormu.h"
#include "movements/GirisIslemiDegistirFormu.h"
#include "movements/StogaIadeEtFormu.h"
#include "platform/controls/ComboBox.h"
#include "tests/movements/HareketDuzeltmeFixture.h"

namespace {

// A quantity typed, as the box shows it once left, and as the database keeps it (nullptr: refused).
struct Miktar {
    const char* yazılan;
    const char* kutuda;
    const char* saklanan;
};

const Miktar kMiktarlar[] = {
    {"1000000", "1.000.000,00", "1000000"},
    {"1234567,5", "1.234.567,50", "1234567.5"},
    {"123456789", "123.456.789,00", "123456789"},
    {"100000000000", "100.000.000.000,00", "100000000000"},
    {"100000000000,01", "100.000.000.000,01", "100000000000.01"},
    {"8765432109876,54", "8.765.432.109.876,54", "8765432109876.54"},
    {"9999999999999,99", "9.999.999.999.999,99", "9999999999999.99"},
    {"10000000000000", "10.000.000.000.000,00", nullptr},
    {"1000000000000000", "1.000.000.000.000.000,00", nullptr},
    {"12345678901234567890", "12.345.678.901.234.567.890,00", nullptr},
};

// Read with a point, whatever the locale the tests run under.
double sayı(const char* metin)
{
    return QByteArray(metin).toDouble();
}

class BüyükMiktar : public HareketDüzeltmeTest {
protected:
    // The quantity typed and left for the add button; the box's text then, the add pressed.
    QString ekle(YapılacakListeDüzeni& p, QLineEdit* miktar, const char* yazılan)
    {
        yazVeÇık(miktar, QString::fromUtf8(yazılan), p.ListeyeEkleDüğmesi);
        const QString kutuda = miktar->text();
        sürme::tıkla(p.ListeyeEkleDüğmesi);
        return kutuda;
    }

    // After an add: a refused quantity gives the one message and adds nothing; an accepted one
    // stands in its line as the box showed it.
    void eklemeyiDenetle(YapılacakListeDüzeni& p, QLineEdit* miktar, int miktarSütunu, const Miktar& m)
    {
        if (!m.saklanan) {
            EXPECT_EQ(sorulanlar(), QStringList(SayıSınırıMesajı()));
            EXPECT_EQ(p.YapılacakListe().rowCount(), 0);
            EXPECT_EQ(QApplication::focusWidget(), miktar);
            return;
        }
        EXPECT_EQ(sorulanlar(), QStringList());
        ASSERT_EQ(p.YapılacakListe().rowCount(), 1);
        EXPECT_EQ(p.YapılacakListe().cellText(0, miktarSütunu), QString::fromUtf8(m.kutuda));
    }

    // The quantity the last committed row of a table keeps, and the rows of the table gone.
    double saklananıAl(const char* tablo, const char* alan)
    {
        const double miktar = db.value(QStringLiteral("SELECT %1 FROM %2").arg(QString::fromUtf8(alan), QString::fromUtf8(tablo))).toDouble();
        db.execute(QStringLiteral("DELETE * FROM %1").arg(QString::fromUtf8(tablo)));
        return miktar;
    }
};

TEST_F(BüyükMiktar, TheEntryWindowKeepsEveryQuantityAsTypedUpToTheLargest)
{
    auto& p = girişPenceresi();
    for (const Miktar& m : kMiktarlar) {
        SCOPED_TRACE(m.yazılan);
        seç(p.FirmaListesi, 1), seç(p.ÜrünListesi, 1), seç(p.DepoListesi, 1);
        yazVeÇık(p.GirişiYapanKutusu, "AHMET YILMAZ", p.GirişMiktarıKutusu);
        EXPECT_EQ(ekle(p, p.GirişMiktarıKutusu, m.yazılan), QString::fromUtf8(m.kutuda));
        eklemeyiDenetle(p, p.GirişMiktarıKutusu, 10, m);
        if (!m.saklanan) continue;
        sürme::tıkla(p.ListeyiStoğaEkleDüğmesi);
        EXPECT_EQ(saklananıAl("GirisIslemleriTablosu", "GirisMiktari"), sayı(m.saklanan));
    }
}

TEST_F(BüyükMiktar, TheExitWindowKeepsEveryQuantityAsTypedUpToTheLargest)
{
    auto& p = çıkışPenceresi();
    for (const Miktar& m : kMiktarlar) {
        SCOPED_TRACE(m.yazılan);
        girişYap(1, 1, "9999999999999.99");
        depoSeç(p, 1), seç(p.ÜrünListesi, 1), seç(p.FirmaListesi, 1);
        EXPECT_EQ(p.MevcutÜrünSayısıKutusu->text(), QStringLiteral("9.999.999.999.999,99"));
        yazVeÇık(p.ÇıkışıYapanKutusu, "AHMET YILMAZ", p.ÇıkışMiktarıKutusu);
        p.ÇıkışNedeniKutusu->setListIndex(0);
        EXPECT_EQ(ekle(p, p.ÇıkışMiktarıKutusu, m.yazılan), QString::fromUtf8(m.kutuda));
        eklemeyiDenetle(p, p.ÇıkışMiktarıKutusu, 11, m);
        if (m.saklanan) {
            sürme::tıkla(p.ListeyiStoktanÇıkDüğmesi);
            EXPECT_EQ(saklananıAl("CikisIslemleriTablosu", "CikisMiktari"), sayı(m.saklanan));
        }
        db.execute(QStringLiteral("DELETE * FROM GirisIslemleriTablosu"));
    }
}

TEST_F(BüyükMiktar, TheTransferWindowKeepsEveryQuantityAsTypedUpToTheLargest)
{
    auto& p = transferPenceresi();
    for (const Miktar& m : kMiktarlar) {
        SCOPED_TRACE(m.yazılan);
        girişYap(1, 1, "9999999999999.99");
        depoSeç(p, 1), seç(p.ÜrünListesi, 1), seç(p.YeniDepoListesi, 2);
        yazVeÇık(p.TransferiYapanKutusu, "AHMET YILMAZ", p.TransferMiktarıKutusu);
        EXPECT_EQ(ekle(p, p.TransferMiktarıKutusu, m.yazılan), QString::fromUtf8(m.kutuda));
        eklemeyiDenetle(p, p.TransferMiktarıKutusu, 10, m);
        if (m.saklanan) {
            sürme::tıkla(p.ListeyiTransferEtDüğmesi);
            EXPECT_EQ(saklananıAl("CikisIslemleriTablosu", "CikisMiktari"), sayı(m.saklanan));
            EXPECT_EQ(db.value(QStringLiteral("SELECT GirisMiktari FROM GirisIslemleriTablosu WHERE DepoNo=2")).toDouble(),
                      sayı(m.saklanan));
        }
        db.execute(QStringLiteral("DELETE * FROM GirisIslemleriTablosu"));
    }
}

// The return box takes ten typed characters; the number it shows once left has more.
TEST_F(BüyükMiktar, TheReturnBoxShowsAndReturnsTheWholeQuantity)
{
    const struct {
        const char* çıkış;
        const char* yazılan;
        const char* kutuda;
        const char* kalan;
    } durumlar[] = {
        {"2000000", "1234567,5", "1.234.567,50", "765432,5"},
        {"200000000", "123456789", "123.456.789,00", "76543211"},
        {"9999999999999.99", "9999999999", "9.999.999.999,00", "9990000000000,99"},
        {"9999999999999.99", "123456789012", "1.234.567.890,00", "9998765432109,99"},  // the last two keys stopped
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yazılan);
        const qint64 işlemNo = çıkış(1, 1, d.çıkış);
        listele(true);
        satırıSeç(işlemNo);
        auto& dialog = Formlar::Al<StoğaİadeEtFormu>();
        QString kutuda;
        EXPECT_TRUE(göster<StoğaİadeEtFormu>(dialog, [&](StoğaİadeEtFormu& açık) {
            yazVeÇık(açık.İadeMiktarıKutusu, QString::fromUtf8(d.yazılan), açık.İadeEtDüğmesi);
            kutuda = açık.İadeMiktarıKutusu->text();
            sürme::tıkla(açık.İadeEtDüğmesi);
        }));
        EXPECT_EQ(kutuda, QString::fromUtf8(d.kutuda));
        EXPECT_EQ(sorulanlar(), QStringList());
        EXPECT_EQ(satırlar(QStringLiteral("SELECT CikisMiktari FROM CikisIslemleriTablosu WHERE IslemNo=%1").arg(işlemNo)),
                  QList<QStringList>({{QString::fromUtf8(d.kalan)}}));
        EXPECT_EQ(regional::formatNumber(db.value(QStringLiteral("SELECT IadeMiktari FROM IadeBilgileriTablosu")).toDouble()),
                  QString::fromUtf8(d.kutuda));
        db.execute(QStringLiteral("DELETE * FROM IadeBilgileriTablosu"));
        db.execute(QStringLiteral("DELETE * FROM CikisIslemleriTablosu"));
    }
}

// Ten characters typed or pasted stay below the largest; a longer text in the return box is refused
// all the same, as in every number box.
TEST_F(BüyükMiktar, TheReturnBoxRefusesAQuantityBeyondTheLargest)
{
    const qint64 işlemNo = çıkış(1, 1, "5");
    listele(true);
    satırıSeç(işlemNo);
    auto& dialog = Formlar::Al<StoğaİadeEtFormu>();
    QString kutuda;
    EXPECT_TRUE(göster<StoğaİadeEtFormu>(dialog, [&](StoğaİadeEtFormu& açık) {
        sürme::odakla(açık.İadeMiktarıKutusu);
        açık.İadeMiktarıKutusu->setText(QStringLiteral("10000000000000"));
        sürme::odakla(açık.İadeEtDüğmesi);
        kutuda = açık.İadeMiktarıKutusu->text();
        sürme::tıkla(açık.İadeEtDüğmesi);
        EXPECT_EQ(QApplication::focusWidget(), açık.İadeMiktarıKutusu);
        sürme::tıkla(açık.İptalDüğmesi);
    }));
    EXPECT_EQ(kutuda, QStringLiteral("10.000.000.000.000,00"));
    EXPECT_EQ(sorulanlar(), QStringList(SayıSınırıMesajı()));
    EXPECT_EQ(satırlar(QStringLiteral("SELECT CikisMiktari FROM CikisIslemleriTablosu")), QList<QStringList>({{"5"}}));
    EXPECT_EQ(db.value(QStringLiteral("SELECT Count(*) FROM IadeBilgileriTablosu")).toInteger(), 0);
}

// The change dialogs: the new quantity typed into the box, saved, read back; beyond the largest,
// refused with nothing written.
TEST_F(BüyükMiktar, TheChangeDialogsKeepEveryQuantityAsTypedUpToTheLargest)
{
    for (const bool çıkışlar : {false, true}) {
        for (const Miktar& m : kMiktarlar) {
            SCOPED_TRACE(std::string(m.yazılan) + (çıkışlar ? " exit" : " entry"));
            db.execute(QStringLiteral("DELETE * FROM CikisIslemleriTablosu"));
            db.execute(QStringLiteral("DELETE * FROM GirisIslemleriTablosu"));
            const qint64 girişNo = giriş(1, 1, "9999999999999.99");
            const qint64 çıkışNo = çıkış(1, 1, "1");
            listele(çıkışlar);
            satırıSeç(çıkışlar ? çıkışNo : girişNo);
            QString kutuda;
            const auto değiştir = [&](auto& d, QLineEdit* miktar) {
                return göster<std::remove_reference_t<decltype(d)>>(d, [&](auto& açık) {
                    yazVeÇık(miktar, QString::fromUtf8(m.yazılan), açık.KaydetDüğmesi);
                    kutuda = miktar->text();
                    sürme::tıkla(açık.KaydetDüğmesi);
                    if (!m.saklanan) {
                        EXPECT_EQ(QApplication::focusWidget(), miktar);
                        sürme::tıkla(açık.İptalDüğmesi);
                    }
                });
            };
            if (çıkışlar) {
                auto& d = Formlar::Al<ÇıkışİşlemiDeğiştirFormu>();
                d.ÇıkışTarihiKutusu->setDate(clock.today());
                d.ÇıkışMiktarıKutusu->setText(pencere.SeçiliHareketHücresi(5));
                d.ÇıkışNedeniKutusu->setListIndex(0);
                EXPECT_TRUE(değiştir(d, d.ÇıkışMiktarıKutusu));
            } else {
                auto& d = Formlar::Al<GirişİşlemiDeğiştirFormu>();
                d.GirişTarihiKutusu->setDate(clock.today());
                d.GirişMiktarıKutusu->setText(pencere.SeçiliHareketHücresi(5));
                EXPECT_TRUE(değiştir(d, d.GirişMiktarıKutusu));
            }
            EXPECT_EQ(kutuda, QString::fromUtf8(m.kutuda));
            EXPECT_EQ(sorulanlar(), m.saklanan ? QStringList() : QStringList(SayıSınırıMesajı()));
            const double saklanan =
                db.value(çıkışlar ? QStringLiteral("SELECT CikisMiktari FROM CikisIslemleriTablosu WHERE IslemNo=%1").arg(çıkışNo)
                                  : QStringLiteral("SELECT GirisMiktari FROM GirisIslemleriTablosu WHERE IslemNo=%1").arg(girişNo))
                    .toDouble();
            EXPECT_EQ(saklanan, m.saklanan ? sayı(m.saklanan) : çıkışlar ? 1.0 : sayı("9999999999999.99"));
        }
    }
}

}  // namespace
