// The workbooks of the three kinds of export (a pending list, a stock list, a movement list)
// opened in a real spreadsheet program under the Turkish regional settings: every cell of every
// row, the figures with their decimals above all, reads as the list showed it, and the "0" of a
// product without exits is a number shown with two decimals like every other figure. In every
// export a cell's kind comes from its column: names and codes that look like figures or dates stay
// text, in the file and in the spreadsheet program.
#include "app/output/ExcelListeDuzeni.h"
#include "stocklists/CikisNedenineGoreStokListesiFormu.h"
#include "stocklists/FirmalaraGoreStokListesi.h"
#include "stocklists/KritikStokListesiFormu.h"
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

// The heads of the columns of figures and of dates, in every export.
const QStringList kRakamBaşlıkları = {"Miktarı",        "Miktar Ağırlığı", "Giren Miktar",   "Çıkan Miktar", "Ağırlığı",
                                      "Mevcut",         "Mevcut Miktarı",  "Kritik Miktarı", "İade Miktarı"};
const QStringList kTarihBaşlıkları = {"Tarihi", "İade Tarihi"};

// Shops name firms, warehouses and products as they like: a supplier "1.234,50", a customer
// "01.02.2026", a product coded "05.03.2026" and named "-5,00", a warehouse "1.000,00". Every export
// then writes each of them as text and every figure and date of the same rows by its column; the
// spreadsheet program shows the supplier's cell as a text.
TEST_F(AktarılanKitaplar, EveryExportTypesItsCellsByTheirColumnWhateverANameLooksLike)
{
    db.execute(QStringLiteral("UPDATE SaticiFirmaBilgileriTablosu SET FirmaAdi='1.234,50' WHERE FirmaNo=1"));
    db.execute(QStringLiteral("UPDATE AliciFirmaBilgileriTablosu SET FirmaAdi='01.02.2026' WHERE FirmaNo=1"));
    db.execute(QStringLiteral("UPDATE UrunBilgileriTablosu SET UrunKodu='05.03.2026', UrunAdi='-5,00' WHERE UrunNo=1"));
    db.execute(QStringLiteral("UPDATE DepoBilgileriTablosu SET DepoAdi='1.000,00' WHERE DepoNo=1"));
    db.execute(QStringLiteral("INSERT INTO KritikStokBilgileriTablosu (DepoNo, UrunNo, KritikStokMiktari) VALUES (1, 1, 100000)"));
    çıkışYap(1, 1, "2");
    const int çıkış = static_cast<int>(db.value(QStringLiteral("SELECT Max(IslemNo) FROM CikisIslemleriTablosu")).toInteger());
    iade(çıkış, 1, 1, 1, "3/3/2026", "1");

    struct Kitap {
        const char* ad;
        QString yol;
        QStringList adlar;  // the names and codes it shows
    };
    std::vector<Kitap> kitaplar;
    const auto bekleyen = [&](const char* ad, YapılacakListeDüzeni& p, QPushButton* düğme, QStringList adlar) {
        satırEkle(p, {1, "5", 0});
        kitaplar.push_back({ad, aktar(düğme), std::move(adlar)});
        p.YapılacakListe().clear();
        p.close();
    };
    {
        auto& p = girişPenceresi();
        bekleyen("entry slip", p, p.ListeyiExceleAktarDüğmesi, {"1.234,50", "05.03.2026", "-5,00", "1.000,00"});
    }
    {
        auto& p = çıkışPenceresi();
        bekleyen("exit slip", p, p.ListeyiExceleAktarDüğmesi, {"01.02.2026", "05.03.2026", "-5,00", "1.000,00"});
    }
    {
        auto& p = transferPenceresi();
        bekleyen("transfer slip", p, p.ListeyiExceleAktarDüğmesi, {"1.000,00", "05.03.2026", "-5,00"});
    }
    komutla<StokListesiFormu>(201, [&](StokListesiFormu& p) {
        sürme::tıkla(p.ListeleDüğmesi);
        kitaplar.push_back({"current stock list", aktar(p.MSExceleAktarDüğmesi), {"05.03.2026", "-5,00"}});
    });
    komutla<ÇıkışNedenineGöreStokListesiFormu>(202, [&](ÇıkışNedenineGöreStokListesiFormu& p) {
        p.TümÇıkışlarıGösterOnayı->setChecked(true);
        dönemSeç(*p.Dönem, -1);
        sürme::tıkla(p.ListeleDüğmesi);
        kitaplar.push_back({"exit-reason list", aktar(p.MSExceleAktarDüğmesi), {"05.03.2026", "-5,00", "1.000,00", "01.02.2026"}});
    });
    komutla<FirmalaraGöreStokListesi>(203, [&](FirmalaraGöreStokListesi& p) {
        dönemSeç(*p.Dönem, -1);
        sürme::seç(p.FirmaListesi, 1);
        kitaplar.push_back({"per-firm list", aktar(p.MSExceleAktarDüğmesi), {"05.03.2026", "-5,00", "1.000,00"}});
    });
    komutla<KritikStokListesiFormu>(205, [&](KritikStokListesiFormu& p) {
        kitaplar.push_back({"critical stock list", aktar(p.MSExceleAktarDüğmesi), {"1.000,00", "05.03.2026", "-5,00"}});
    });
    komutla<GirişÇıkışİşlemleriListesiFormu>(206, [&](GirişÇıkışİşlemleriListesiFormu& p) {
        p.TümDepolarıGösterOnayı->setChecked(true);
        dönemSeç(*p.Dönem, -1);
        sürme::tıkla(p.ListeleDüğmesi);
        kitaplar.push_back({"entry list", aktar(p.MSExceleAktarDüğmesi), {"05.03.2026", "-5,00", "1.234,50"}});
    });
    komutla<İadeEdilenÜrünlerListesiFormu>(208, [&](İadeEdilenÜrünlerListesiFormu& p) {
        dönemSeç(*p.Dönem, -1);
        sürme::seç(p.FirmaListesi, 1);
        kitaplar.push_back({"returned-products list", aktar(p.MSExceleAktarDüğmesi), {"05.03.2026", "-5,00", "1.000,00"}});
    });
    EXPECT_EQ(sorulanlar(), QStringList());
    ASSERT_EQ(kitaplar.size(), 9u);

    for (const Kitap& k : kitaplar) {
        SCOPED_TRACE(k.ad);
        const xlsx::ReadBack kitap(k.yol);
        ASSERT_TRUE(kitap.ok());
        // The heads' row: the one that names the product code's column.
        int başlıkSatırı = 0;
        for (int satır = 1; satır <= kitap.lastRow() && !başlıkSatırı; ++satır)
            for (int sütun = 1; sütun <= kitap.lastColumn(); ++sütun)
                if (kitap.text(satır, sütun) == QStringLiteral("Ürün Kodu")) başlıkSatırı = satır;
        ASSERT_GT(başlıkSatırı, 0) << "no heads";
        ASSERT_GT(kitap.lastRow(), başlıkSatırı) << "no rows";
        QStringList metinler;
        for (int satır = 1; satır <= kitap.lastRow(); ++satır)
            for (int sütun = 1; sütun <= kitap.lastColumn(); ++sütun) {
                const xlsx::ReadCell* hücre = kitap.cell(satır, sütun);
                if (!hücre) continue;
                const QString başlık = kitap.text(başlıkSatırı, sütun);
                const bool veri = satır > başlıkSatırı;
                const QString biçim = kitap.format(satır, sütun).numberFormat;
                if (veri && kRakamBaşlıkları.contains(başlık))
                    EXPECT_TRUE(hücre->isNumber && biçim == QStringLiteral("#,##0.00")) << başlık.toStdString() << " row " << satır;
                else if (veri && kTarihBaşlıkları.contains(başlık))
                    EXPECT_TRUE(hücre->isNumber && biçim == QStringLiteral("dd.mm.yyyy")) << başlık.toStdString() << " row " << satır;
                else
                    EXPECT_FALSE(hücre->isNumber) << başlık.toStdString() << " row " << satır << " column " << sütun;
                if (!hücre->isNumber) metinler << hücre->text;
            }
        for (const QString& ad : k.adlar) EXPECT_TRUE(metinler.contains(ad)) << ad.toStdString() << " as a text";
    }

    if (calc::program().isEmpty()) GTEST_SKIP() << "no spreadsheet program (LibreOffice Calc) installed";
    // The entry list as the spreadsheet program holds it, its text cells marked: the code, the name
    // and the supplier texts, the date a date and the quantity a number.
    const QList<QList<QStringList>> sayfalar = calc::shownSheets({kitaplar[7].yol}, calc::TextCells::Marked);
    ASSERT_EQ(sayfalar.size(), 1);
    QStringList satırlar;
    for (const QStringList& satır : sayfalar[0]) satırlar << satır.join(u'|');
    EXPECT_TRUE(satırlar.contains(QStringLiteral("'05.03.2026|'-5,00|'1.234,50|01.03.2026|6.556,03")))
        << satırlar.join(u'\n').toStdString();
}

}  // namespace
