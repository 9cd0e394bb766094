// The workbooks of the three kinds of export (a pending list, a stock list, a movement list)
// opened in a real spreadsheet program under the Turkish regional settings: every cell of every
// row, the figures with their decimals above all, reads as the list showed it, and the "0" of a
// product without exits is a number shown with two decimals like every other figure.
#include "app/output/ExcelListeDuzeni.h"
#include "stocklists/StokListesiFormu.h"
#include "stocklists/StokListesiPencereleri.h"
#include "tests/movementlists/IslemListeleriFixture.h"
#include "tests/support/SpreadsheetProgram.h"

#include <algorithm>

namespace {

// An export as the user made it: the workbook written, where its layout puts the rows, and the
// rows the list showed at the click in the columns exported.
struct Aktarılan {
    const char* ad;
    QString kitap;
    int ilkVeriSatırı;
    QList<QStringList> satırlar;
    qsizetype ilkRakam = -1;  // the first cell of a row from which on all are figures; -1: none shows "0"
};

class AktarılanKitaplar : public İşlemListeleriTest {
protected:
    AktarılanKitaplar()
    {
        StokListesiPencereleriniKaydet();
        // Figures with decimals and grouping, one beyond a million.
        girişYap(1, 1, "6556.03");
        girişYap(2, 1, "34363.26");
        girişYap(3, 2, "1234567.5");
        çıkışYap(2, 1, "0.26");
    }

    Aktarılan aktarılan(const char* ad, const controls::ListView& liste, std::uint8_t işKodu, QPushButton* düğme)
    {
        const ExcelDüzeniDeğerleri düzen = ExcelDüzeniAl(işKodu);
        Aktarılan a{ad, {}, düzen.ilkVeriSatırı, {}};
        for (int satır = 0; satır < liste.rowCount(); ++satır) {
            QStringList hücreler;
            for (int sütun = düzen.ilkListeSütunu; sütun <= düzen.sonListeSütunu; ++sütun) hücreler << liste.cellText(satır, sütun);
            a.satırlar << hücreler;
        }
        a.kitap = aktar(düğme);
        return a;
    }

    // The exit window's pending list: two lines out of the main warehouse.
    Aktarılan çıkışFişi()
    {
        ÇıkışİşlemleriFormu& p = çıkışPenceresi();
        for (const auto& [ürün, miktar] : {std::pair(1, "1234,56"), std::pair(2, "20000,5")}) {
            depoSeç(p, 1), seç(p.ÜrünListesi, ürün), seç(p.FirmaListesi, 1);
            yazVeÇık(p.ÇıkışıYapanKutusu, "AHMET YILMAZ", p.ÇıkışMiktarıKutusu);
            yazVeÇık(p.ÇıkışMiktarıKutusu, miktar, p.ListeyeEkleDüğmesi);
            p.ÇıkışNedeniKutusu->setCurrentIndex(0);
            sürme::tıkla(p.ListeyeEkleDüğmesi);
        }
        return aktarılan("exit slip", p.YapılacakListe(), 21, p.ListeyiExceleAktarDüğmesi);
    }
};

TEST_F(AktarılanKitaplar, EachKindOfExportReadsInTheSpreadsheetProgramWithEveryFigureAsTheListShowedIt)
{
    if (calc::program().isEmpty()) GTEST_SKIP() << "no spreadsheet program (LibreOffice Calc) installed";

    std::vector<Aktarılan> aktarılanlar;
    aktarılanlar.push_back(çıkışFişi());
    komutla<StokListesiFormu>(201, [&](StokListesiFormu& p) {
        sürme::tıkla(p.ListeleDüğmesi);
        aktarılanlar.push_back(aktarılan("current stock list", *p.StokListesi, 23, p.MSExceleAktarDüğmesi));
        aktarılanlar.back().ilkRakam = 2;
    });
    komutla<GirişÇıkışİşlemleriListesiFormu>(206, [&](GirişÇıkışİşlemleriListesiFormu& p) {
        sürme::tıkla(p.ListeleDüğmesi);
        aktarılanlar.push_back(aktarılan("entry list", *p.GirişÇıkışListesi, 27, p.MSExceleAktarDüğmesi));
    });
    ASSERT_EQ(sorulanlar(), QStringList());

    // What the lists showed: the figures the spreadsheet program must keep whole.
    const auto gösterdi = [](const Aktarılan& a, const char* rakam) {
        return std::any_of(a.satırlar.begin(), a.satırlar.end(), [&](const QStringList& s) { return s.contains(QString::fromUtf8(rakam)); });
    };
    ASSERT_EQ(aktarılanlar.size(), 3u);
    for (const char* rakam : {"1.234,56", "20.000,50", "3.086,40"}) EXPECT_TRUE(gösterdi(aktarılanlar[0], rakam)) << rakam;
    for (const char* rakam : {"6.556,03", "34.363,26", "34.363,00", "1.234.567,50", "0"}) EXPECT_TRUE(gösterdi(aktarılanlar[1], rakam)) << rakam;
    for (const char* rakam : {"6.556,03", "34.363,26", "1.234.567,50", "01.03.2026"}) EXPECT_TRUE(gösterdi(aktarılanlar[2], rakam)) << rakam;

    QStringList kitaplar;
    for (const Aktarılan& a : aktarılanlar) kitaplar << a.kitap;
    const QList<QList<QStringList>> sayfalar = calc::shownSheets(kitaplar);
    ASSERT_EQ(sayfalar.size(), 3);
    for (size_t k = 0; k < aktarılanlar.size(); ++k) {
        const Aktarılan& a = aktarılanlar[k];
        const QList<QStringList>& sayfa = sayfalar[static_cast<qsizetype>(k)];
        SCOPED_TRACE(a.ad);
        ASSERT_FALSE(a.satırlar.isEmpty());
        ASSERT_EQ(sayfa.size(), a.ilkVeriSatırı - 1 + a.satırlar.size());
        for (qsizetype r = 0; r < a.satırlar.size(); ++r) {
            QStringList beklenen = a.satırlar[r];
            if (a.ilkRakam >= 0)
                for (qsizetype c = a.ilkRakam; c < beklenen.size(); ++c)
                    if (beklenen[c] == QStringLiteral("0")) beklenen[c] = QStringLiteral("0,00");
            EXPECT_EQ(sayfa[a.ilkVeriSatırı - 1 + r], beklenen) << "row " << r;
        }
    }
}

}  // namespace
