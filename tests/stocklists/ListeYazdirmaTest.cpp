// The printed current stock list and critical stock list on the recording canvas (a character
// 1.6 mm wide at 8 pt, 2.25 mm at 9 pt bold, 1.8 mm at 9 pt regular, 3.5 mm at 14 pt bold; lines
// 4, 4.5 and 7 mm high; a page 200 mm wide), each after a header sort that reordered its rows.
#include "stocklists/KritikStokListesiFormu.h"
#include "stocklists/StokListesiFormu.h"
#include "tests/stocklists/HareketVerisiFixture.h"
#include "tests/support/QueuedKeys.h"

#include <QLineEdit>
#include <QPointer>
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

    // A row's cells: a text at its x, or a figure ending at its edge.
    struct Hücre {
        const char* metin;
        double konum;
        bool sağa = true;
    };
    const auto satır = [](double y, std::initializer_list<Hücre> hücreler) {
        std::vector<PrintedText> t;
        for (const Hücre& h : hücreler)
            t.push_back(h.sağa ? endingAt(QString::fromUtf8(h.metin), h.konum, y, 8, false)
                               : PrintedText{QString::fromUtf8(h.metin), h.konum, y, 8, false, false});
        return t;
    };
    std::vector<PrintedText> beklenen = {
        centredTitle("Güncel Stok Listesi"),
        {"Deposu", 15, 27, 9, true, false},
        {":", 15 + printedWidth("Deposu", 9, true) + 10, 27, 9, true, false},
        {"Tüm Depolar", 15 + printedWidth("Deposu:", 9, false) + 12, 27, 9, false, false},
        {"Dönemi", 15, 32, 9, true, false},
        {":", 15 + printedWidth("Dönemi", 9, true) + 10, 32, 9, true, false},
        {"Tüm Tarihler", 15 + printedWidth("Dönemi:", 9, false) + 12, 32, 9, false, false},
        {"Giren", 90, 41.5, 9, true, false},
        {"Çıkan", 130, 41.5, 9, true, false},
        {"Mevcut", 170, 41.5, 9, true, false},
        {"Ürün Kodu", 15, 47, 9, true, false},
        {"Ürün Adı", 38, 47, 9, true, false},
        endingAt("Miktar", 90, 47, 9, true),
        endingAt("Ağırlık", 110, 47, 9, true),
        endingAt("Miktar", 130, 47, 9, true),
        endingAt("Ağırlık", 150, 47, 9, true),
        endingAt("Miktar", 170, 47, 9, true),
        endingAt("Ağırlık", 190, 47, 9, true),
    };
    const std::vector<std::vector<PrintedText>> satırlar = {
        satır(54.5, {{"Y-300", 15, false}, {"YÜN ÇİLE", 38, false}, {"8,00", 90}, {"2,00", 110}, {"2,00", 130}, {"0,50", 150},
                     {"6,00", 170}, {"1,50", 190}}),
        // The name wraps within 38 mm; the figures stand on its last line, the issued "0" as 0,00.
        satır(60.5, {{"U-400", 15, false}, {"ÇOK UZUN ADLI BİR ÜRÜN", 38, false}}),
        satır(64.5, {{"KALEMİ ÖRNEĞİ", 38, false}, {"1,00", 90}, {"1,00", 110}, {"0,00", 130}, {"0,00", 150}, {"1,00", 170},
                     {"1,00", 190}}),
        satır(70.5, {{"P-100", 15, false}, {"PAMUK İPLİĞİ", 38, false}, {"1.234,50", 90}, {"3.086,25", 110}, {"0,00", 130},
                     {"0,00", 150}, {"1.234,50", 170}, {"3.086,25", 190}}),
        satır(76.5, {{"K-200", 15, false}, {"KETEN KUMAŞ", 38, false}, {"10,00", 90}, {"10,00", 110}, {"15,00", 130}, {"15,00", 150},
                     {"-5,00", 170}, {"-5,00", 190}}),
    };
    for (const auto& s : satırlar) beklenen.insert(beklenen.end(), s.begin(), s.end());
    // 4.5 mm below the last rule: the label ending at 170, the total box's text ending at 190.
    beklenen.push_back(endingAt("Toplam Ağırlık:", 170, 85.5, 9, true));
    beklenen.push_back(endingAt("3.083,75", 190, 85.5, 9, true));
    EXPECT_EQ(p.ToplamAğırlıkKutusu->text(), QStringLiteral("3.083,75"));
    EXPECT_EQ(printedTexts(tuval), beklenen);

    // The three group underlines 1 mm above the heads, from the left edge of "Miktar" to the weight
    // edge; then the rule under each row.
    const double miktar = printedWidth("Miktar", 9, true);
    EXPECT_EQ(printedLines(tuval), (std::vector<PrintedLine>{{90 - miktar, 46, 110, 46},
                                                              {130 - miktar, 46, 150, 46},
                                                              {170 - miktar, 46, 190, 46},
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
        centredTitle("KRİTİK STOK LİSTESİ"),
        {"Deposu", 15, 27, 9, true, false},
        {"Ürün Kodu", 55, 27, 9, true, false},
        {"Ürün Adı", 85, 27, 9, true, false},
        endingAt("Mevcut Miktarı", 165, 27, 9, true),
        endingAt("Kritik Stok", 190, 27, 9, true),
        {"ŞUBE DEPO", 15, 34.5, 8, false, false},
        {"K-200", 55, 34.5, 8, false, false},
        {"KETEN KUMAŞ", 85, 34.5, 8, false, false},
        endingAt("-5,00", 165, 34.5, 8, false),
        endingAt("1,00", 190, 34.5, 8, false),
        {"ŞUBE DEPO", 15, 40.5, 8, false, false},
        {"Y-300", 55, 40.5, 8, false, false},
        {"YÜN ÇİLE", 85, 40.5, 8, false, false},
        endingAt("6,00", 165, 40.5, 8, false),
        endingAt("6,00", 190, 40.5, 8, false),
        {"MERKEZ DEPO", 15, 46.5, 8, false, false},
        {"P-100", 55, 46.5, 8, false, false},
        {"PAMUK İPLİĞİ", 85, 46.5, 8, false, false},
        endingAt("1.234,50", 165, 46.5, 8, false),
        endingAt("2.000,00", 190, 46.5, 8, false),
    };
    EXPECT_EQ(printedTexts(tuval), beklenen);
    EXPECT_EQ(printedLines(tuval),
              (std::vector<PrintedLine>{{15, 39, 190, 39}, {15, 45, 190, 45}, {15, 51, 190, 51}}));
    EXPECT_EQ(tuval.endedDocuments(), 1);
    EXPECT_TRUE(boxes.asked().isEmpty());
}

// Enter and Escape pressed while the list is drawn: the window system queues them for the list
// window, which handles no input until the print is over. They reach nobody: the window stays open
// and nothing is printed again.
TEST_F(ListeYazdırma, AnEnterAndAnEscapePressedWhileTheListIsPrintedReachNobody)
{
    StokListesiFormu& p = pencereAç<StokListesiFormu>();
    sürme::tıkla(p.ListeleDüğmesi);
    ASSERT_GT(p.StokListesi->rowCount(), 0);
    const QPointer<StokListesiFormu> açık(&p);
    const printing::ScopedPrinterService basarkenTuşlar{std::make_unique<printing::PrinterService>(
        QList<printing::Printer>{{QStringLiteral("Lazer"), {}, true, {}}}, [&](const printing::Printer&) {
            return std::make_unique<TestCanvas>(287, 0, [&, yazıldı = false]() mutable {
                if (!std::exchange(yazıldı, true)) sürme::kuyruğaYaz(p.windowHandle(), QStringLiteral("\r\x1b"));
            });
        })};
    YazıcıVar = true;
    runner.then([](QDialog& seçim) { sürme::tıkla(static_cast<YazıcıSeçmeFormu&>(seçim).TamamDüğmesi); });
    const auto gösterimler = runner.showings().size();

    sürme::tıkla(p.YazdırDüğmesi);

    EXPECT_FALSE(sürme::bekle([&] { return !açık || !açık->isVisible() || runner.showings().size() > gösterimler + 1; }, 300));
    ASSERT_TRUE(açık && açık->isVisible()) << "Escape closed the window";
    EXPECT_EQ(runner.showings().size(), gösterimler + 1) << "the printer was chosen again";
    EXPECT_TRUE(p.YazdırDüğmesi->isEnabled());
    EXPECT_TRUE(boxes.asked().isEmpty());
}

}  // namespace
