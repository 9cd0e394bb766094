// The printed current stock list and critical stock list on the recording canvas (a character
// 1.6 mm wide at 8 pt, 2.25 mm at 9 pt bold, 1.8 mm at 9 pt regular, 3.5 mm at 14 pt bold; lines
// 4, 4.5 and 7 mm high; a page 200 mm wide), each after a header sort that reordered its rows.
#include "stocklists/KritikStokListesiFormu.h"
#include "stocklists/StokListesiFormu.h"
#include "tests/stocklists/HareketVerisiFixture.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Four products, the fourth with a name that wraps; K-200 issued beyond its entries, P-100 and
// U-400 without exits; Y-300 a quarter of a kilogram a unit.
class ListeYazdırma : public HareketVerisiTest {
protected:
    ListeYazdırma()
    {
        db.execute(QStringLiteral("UPDATE UrunBilgileriTablosu SET BirimAgirligi = 0.25 WHERE UrunNo = 3"));
        hareketler.product(QStringLiteral("U-400"), QStringLiteral("ÇOK UZUN ADLI BİR ÜRÜN KALEMİ ÖRNEĞİ"));
        hareketler.entry(1, 1, 1234.5, QDate(2026, 1, 10));
        hareketler.entry(2, 2, 10, QDate(2026, 1, 11));
        hareketler.exit(2, 2, 15, QDate(2026, 1, 12));
        hareketler.entry(3, 2, 8, QDate(2026, 1, 13));
        hareketler.exit(3, 2, 2, QDate(2026, 1, 14));
        hareketler.entry(4, 1, 1, QDate(2026, 1, 15));
    }
};

TEST_F(ListeYazdırma, TheCurrentStockPrintHasItsHeadingsGroupHeadsUnderlinedOverMiktarToTheWeightEdgeAndItsTotal)
{
    StokListesiFormu& p = pencereAç<StokListesiFormu>();
    sürme::tıkla(p.ListeleDüğmesi);
    // The first click on the first column after start-up sorts it descending.
    başlığaTıkla(*p.StokListesi, 1);
    p.StokListesi->setColumnPositions({8, 7, 6, 5, 4, 3, 2, 1});

    const TestCanvas& tuval = yazdır(p.YazdırDüğmesi);

    const auto satır = [](double y, std::initializer_list<std::pair<const char*, double>> hücreler) {
        std::vector<PrintedText> t;
        for (const auto& [metin, x] : hücreler) t.push_back({QString::fromUtf8(metin), x, y, 8, false, false});
        return t;
    };
    std::vector<PrintedText> beklenen = {
        {"Güncel Stok Listesi", 66.75, 15, 14, true, true},
        {"Deposu", 15, 27, 9, true, false},
        {":", 38.5, 27, 9, true, false},
        {"Tüm Depolar", 39.6, 27, 9, false, false},
        {"Dönemi", 15, 32, 9, true, false},
        {":", 38.5, 32, 9, true, false},
        {"Tüm Tarihler", 39.6, 32, 9, false, false},
        {"Giren", 90, 41.5, 9, true, false},
        {"Çıkan", 130, 41.5, 9, true, false},
        {"Mevcut", 170, 41.5, 9, true, false},
        {"Ürün Kodu", 15, 47, 9, true, false},
        {"Ürün Adı", 38, 47, 9, true, false},
        {"Miktar", 76.5, 47, 9, true, false},
        {"Ağırlık", 94.25, 47, 9, true, false},
        {"Miktar", 116.5, 47, 9, true, false},
        {"Ağırlık", 134.25, 47, 9, true, false},
        {"Miktar", 156.5, 47, 9, true, false},
        {"Ağırlık", 174.25, 47, 9, true, false},
    };
    const std::vector<std::vector<PrintedText>> satırlar = {
        satır(54.5, {{"Y-300", 15}, {"YÜN ÇİLE", 38}, {"8,00", 83.6}, {"2,00", 103.6}, {"2,00", 123.6}, {"0,50", 143.6},
                     {"6,00", 163.6}, {"1,50", 183.6}}),
        // The name wraps within 38 mm; the figures stand on its last line, the issued "0" as 0,00.
        satır(60.5, {{"U-400", 15}, {"ÇOK UZUN ADLI BİR ÜRÜN", 38}}),
        satır(64.5, {{"KALEMİ ÖRNEĞİ", 38}, {"1,00", 83.6}, {"1,00", 103.6}, {"0,00", 123.6}, {"0,00", 143.6}, {"1,00", 163.6},
                     {"1,00", 183.6}}),
        satır(70.5, {{"P-100", 15}, {"PAMUK İPLİĞİ", 38}, {"1.234,50", 77.2}, {"3.086,25", 97.2}, {"0,00", 123.6}, {"0,00", 143.6},
                     {"1.234,50", 157.2}, {"3.086,25", 177.2}}),
        satır(76.5, {{"K-200", 15}, {"KETEN KUMAŞ", 38}, {"10,00", 82}, {"10,00", 102}, {"15,00", 122}, {"15,00", 142},
                     {"-5,00", 162}, {"-5,00", 182}}),
    };
    for (const auto& s : satırlar) beklenen.insert(beklenen.end(), s.begin(), s.end());
    // 4.5 mm below the last rule: the label ending at 170, the total box's text ending at 190.
    beklenen.push_back({"Toplam Ağırlık:", 136.25, 85.5, 9, true, false});
    beklenen.push_back({"3.083,75", 172, 85.5, 9, true, false});
    EXPECT_EQ(p.ToplamAğırlıkKutusu->text(), QStringLiteral("3.083,75"));
    EXPECT_EQ(printedTexts(tuval), beklenen);

    // The three group underlines 1 mm above the heads, from the left edge of "Miktar" to the weight
    // edge; then the rule under each row.
    EXPECT_EQ(printedLines(tuval), (std::vector<PrintedLine>{{76.5, 46, 110, 46},
                                                              {116.5, 46, 150, 46},
                                                              {156.5, 46, 190, 46},
                                                              {15, 59, 190, 59},
                                                              {15, 69, 190, 69},
                                                              {15, 75, 190, 75},
                                                              {15, 81, 190, 81}}));
    EXPECT_EQ(tuval.endedDocuments(), 1);
    EXPECT_EQ(RaporBaşlığı, QStringLiteral("Güncel Stok Listesi"));
    EXPECT_TRUE(p.YazdırDüğmesi->isEnabled());
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(ListeYazdırma, TheCriticalPrintHasItsOwnHeadsNoInfoNoTotalAndTheRowsInTheSortedOrder)
{
    hareketler.criticalLevel(1, 1, 2000);
    hareketler.criticalLevel(2, 2, 1);
    hareketler.criticalLevel(2, 3, 6);
    İlerlemeİşiniÇalıştır(33, nullptr);
    KritikStokListesiFormu& p = *Formlar::Açık<KritikStokListesiFormu>();
    sürme::etkinGöster(p);
    başlığaTıkla(*p.KritikStokListesi, 4);  // available quantity ascending
    p.KritikStokListesi->setColumnPositions({5, 4, 3, 2, 1});

    const TestCanvas& tuval = yazdır(p.YazdırDüğmesi);

    const std::vector<PrintedText> beklenen = {
        {"KRİTİK STOK LİSTESİ", 66.75, 15, 14, true, true},
        {"Deposu", 15, 27, 9, true, false},
        {"Ürün Kodu", 55, 27, 9, true, false},
        {"Ürün Adı", 85, 27, 9, true, false},
        {"Mevcut Miktarı", 133.5, 27, 9, true, false},
        {"Kritik Stok", 165.25, 27, 9, true, false},
        {"ŞUBE DEPO", 15, 34.5, 8, false, false},
        {"K-200", 55, 34.5, 8, false, false},
        {"KETEN KUMAŞ", 85, 34.5, 8, false, false},
        {"-5,00", 157, 34.5, 8, false, false},
        {"1,00", 183.6, 34.5, 8, false, false},
        {"ŞUBE DEPO", 15, 40.5, 8, false, false},
        {"Y-300", 55, 40.5, 8, false, false},
        {"YÜN ÇİLE", 85, 40.5, 8, false, false},
        {"6,00", 158.6, 40.5, 8, false, false},
        {"6,00", 183.6, 40.5, 8, false, false},
        {"MERKEZ DEPO", 15, 46.5, 8, false, false},
        {"P-100", 55, 46.5, 8, false, false},
        {"PAMUK İPLİĞİ", 85, 46.5, 8, false, false},
        {"1.234,50", 152.2, 46.5, 8, false, false},
        {"2.000,00", 177.2, 46.5, 8, false, false},
    };
    EXPECT_EQ(printedTexts(tuval), beklenen);
    EXPECT_EQ(printedLines(tuval),
              (std::vector<PrintedLine>{{15, 39, 190, 39}, {15, 45, 190, 45}, {15, 51, 190, 51}}));
    EXPECT_EQ(tuval.endedDocuments(), 1);
    EXPECT_TRUE(boxes.asked().isEmpty());
}

}  // namespace
