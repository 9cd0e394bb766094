// The report engine on a recording canvas whose widths are counted by hand (a character 1.6 mm wide
// at 8 pt, 2.25 mm at 9 pt bold, 1.8 mm at 9 pt, 3.5 mm at 14 pt bold; lines 4, 4.5 and 7 mm high;
// an A4 page of 200 x 287 mm), with the stock list by exit reason as its layout. The layouts' own
// tests print on the recording canvas as it is, with the widths of paper.
#include "app/output/RaporYazdirma.h"
#include "app/output/YaziciSecmeFormu.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListView.h"
#include "platform/printing/PrinterService.h"
#include "platform/printing/RecordingCanvas.h"
#include "tests/app/FrameFixture.h"
#include "tests/support/PrintedPages.h"
#include "tests/support/ScriptedModalRunner.h"
#include "tests/support/SmallFileSystem.h"
#include "tests/support/WidgetDriving.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

namespace {

using printing::Printer;
using printing::RecordedText;
using Yazı = PrintedText;
using Çizgi = PrintedLine;

// Every character size / 5 mm wide, size / 4 mm in bold: the engine's arithmetic counted by hand.
class ElleSayılanTuval : public TestCanvas {
public:
    using TestCanvas::TestCanvas;

protected:
    double measureWidth(const printing::Font& font, const QString& text) const override
    {
        return text.size() * font.size / (font.bold ? 4.0 : 5.0);
    }
};

class RaporYazdirmaTest : public FrameTest {
protected:
    RaporYazdirmaTest()
        : clock(QDate(2026, 3, 5)),
          servis(std::make_unique<printing::PrinterService>(
              QList<Printer>{{QStringLiteral("Lazer"), QStringLiteral("ipp://depo/lazer"), true, {}},
                             printing::pdfPrinter(QStringLiteral("/tmp/Rapor.pdf"))},
              [this](const Printer& yazıcı) {
                  yapılanlar << yazıcı;
                  auto t = std::make_unique<ElleSayılanTuval>(sayfaYüksekliği, bozulanYazı, [this] {
                      baskıSırasında.düğmeKapalı = !düğme->isEnabled();
                      baskıSırasında.kumSaati = QApplication::overrideCursor() &&
                                                QApplication::overrideCursor()->shape() == Qt::WaitCursor;
                  });
                  tuval = t.get();
                  return t;
              }))
    {
        YazıcıVar = true;
        for (const char* başlık : {"Ürün Kodu", "Ürün Adı", "Deposu", "Firması", "Çıkan Miktar", "Ağırlığı"})
            liste->addColumn(QString::fromUtf8(başlık), 1200);
    }

    void satırEkle(const QStringList& hücreler) { liste->addRow(hücreler); }
    // Rows of one-line names, each printing one 8 pt line and its rule: 6 mm.
    void satırlarEkle(int kaç)
    {
        for (int i = 1; i <= kaç; ++i)
            satırEkle({QStringLiteral("K-%1").arg(i), QStringLiteral("KUMAŞ"), QStringLiteral("MERKEZ DEPO"), QStringLiteral("DENİZ GİYİM"),
                       QStringLiteral("1"), QStringLiteral("2")});
    }

    // The printed stock list by exit reason, its two headings under each other.
    RaporDüzeni düzen(const QString& toplam = QStringLiteral("3.098,75")) const
    {
        const QString hizalama = QStringLiteral("Çıkış Nedeni");
        RaporDüzeni d;
        d.başlık = QStringLiteral("Çıkış Nedenine Göre Stok Listesi");
        d.bilgiSatırları = {{hizalama, QStringLiteral("SATIŞ"), hizalama},
                            {QStringLiteral("Dönemi"), QStringLiteral("01.03.2026 - 31.03.2026"), hizalama}};
        d.sütunBaşlıkları = {
            {QStringLiteral("Ürün Kodu"), Yaslama::Sol, 15}, {QStringLiteral("Ürün Adı"), Yaslama::Sol, 45},
            {QStringLiteral("Deposu"), Yaslama::Sol, 90},    {QStringLiteral("Firması"), Yaslama::Sol, 120},
            {QStringLiteral("Miktar"), Yaslama::Sağ, 170},   {QStringLiteral("Ağırlık"), Yaslama::Sağ, 190},
        };
        d.hücreler = {
            {1, HücreTürü::Metin, 15}, {2, HücreTürü::ÜrünAdı},  {3, HücreTürü::Metin, 90},
            {4, HücreTürü::Metin, 120}, {5, HücreTürü::Sayı, 170}, {6, HücreTürü::Sayı, 190},
        };
        d.sarmaX = 45;
        d.sarmaGenişliği = 38;
        d.toplamSatırı = RaporToplamSatırı{QStringLiteral("Toplam Ağırlık:"), Yaslama::Sağ, 170, toplam, 190};
        return d;
    }
    // A print whose printer choice is confirmed with Tamam, on the printer it preselects.
    bool yazdır(const RaporDüzeni& d)
    {
        runner.then([](QDialog& p) { sürme::tıkla(static_cast<YazıcıSeçmeFormu&>(p).TamamDüğmesi); });
        return RaporYazdırma(d, *liste, *düğme);
    }
    bool yazdır() { return yazdır(düzen()); }

    std::vector<Yazı> yazılar(int sayfa = 0) const { return printedTexts(*tuval, sayfa); }
    std::vector<Çizgi> çizgiler() const { return printedLines(*tuval); }

    FixedClock clock;
    double sayfaYüksekliği = 287;
    int bozulanYazı = 0;
    struct {
        bool düğmeKapalı = false;
        bool kumSaati = false;
    } baskıSırasında;
    QList<Printer> yapılanlar;
    TestCanvas* tuval = nullptr;
    printing::ScopedPrinterService servis;
    QWidget pencere;
    controls::ListView* liste = new controls::ListView(&pencere);
    QPushButton* düğme = new QPushButton(QStringLiteral("&Yazdır..."), &pencere);
    ScriptedModalRunner runner;
};

TEST_F(RaporYazdirmaTest, TheExitReasonListPrintsTitleAlignedInfoLinesHeadsWrappedRowsRulesAndTotals)
{
    satırEkle({"P-100", "PAMUK İPLİĞİ", "MERKEZ DEPO", "ÇINAR MAĞAZALARI", "1234,5", "3086,25"});
    // 35 characters, 56 mm: wider than its 38 mm column, it wraps after "KUMAŞ".
    satırEkle({"K-200", "PAMUKLU DOKUMA KUMAŞ RENKLİ DESENLİ", "ŞUBE DEPO", "DENİZ GİYİM", "-7", "12,5"});

    EXPECT_TRUE(yazdır());

    const std::vector<Yazı> beklenen = {
        // 32 characters, 112 mm, centred on the 200 mm page.
        {"Çıkış Nedenine Göre Stok Listesi", 44, 15, 14, true, true},
        // Colons at 15 + width of "Çıkış Nedeni" + 10, values at 15 + width of "Çıkış Nedeni:" + 12 on both lines.
        {"Çıkış Nedeni", 15, 27, 9, true, false},
        {":", 52, 27, 9, true, false},
        {"SATIŞ", 50.4, 27, 9, false, false},
        {"Dönemi", 15, 32, 9, true, false},
        {":", 52, 32, 9, true, false},
        {"01.03.2026 - 31.03.2026", 50.4, 32, 9, false, false},
        {"Ürün Kodu", 15, 41.5, 9, true, false},
        {"Ürün Adı", 45, 41.5, 9, true, false},
        {"Deposu", 90, 41.5, 9, true, false},
        {"Firması", 120, 41.5, 9, true, false},
        {"Miktar", 156.5, 41.5, 9, true, false},
        {"Ağırlık", 174.25, 41.5, 9, true, false},
        {"P-100", 15, 49, 8, false, false},
        {"PAMUK İPLİĞİ", 45, 49, 8, false, false},
        {"MERKEZ DEPO", 90, 49, 8, false, false},
        {"ÇINAR MAĞAZALARI", 120, 49, 8, false, false},
        {"1.234,50", 157.2, 49, 8, false, false},
        {"3.086,25", 177.2, 49, 8, false, false},
        // The code on the name's first line, the cells after the name on its last.
        {"K-200", 15, 55, 8, false, false},
        {"PAMUKLU DOKUMA KUMAŞ", 45, 55, 8, false, false},
        {"RENKLİ DESENLİ", 45, 59, 8, false, false},
        {"ŞUBE DEPO", 90, 59, 8, false, false},
        {"DENİZ GİYİM", 120, 59, 8, false, false},
        {"-7,00", 162, 59, 8, false, false},
        {"12,50", 182, 59, 8, false, false},
        // 4 mm below the last rule's half millimetre; the value as the total box shows it.
        {"Toplam Ağırlık:", 136.25, 68, 9, true, false},
        {"3.098,75", 172, 68, 9, true, false},
    };
    EXPECT_EQ(yazılar(), beklenen);
    EXPECT_EQ(çizgiler(), (std::vector<Çizgi>{{15, 53.5, 190, 53.5}, {15, 63.5, 190, 63.5}}));

    // One page: no page header, one document handed to the printer.
    EXPECT_EQ(tuval->newPageCount(), 0);
    for (const Yazı& y : yazılar()) EXPECT_FALSE(y.text.startsWith(QStringLiteral("Sayfa - "))) << y.text.toStdString();
    EXPECT_EQ(tuval->endedDocuments(), 1);
    EXPECT_EQ(tuval->abandonedDocuments(), 0);

    // The shared print state holds this print's values; the button and the pointer are back.
    EXPECT_EQ(RaporBaşlığı, QStringLiteral("Çıkış Nedenine Göre Stok Listesi"));
    EXPECT_EQ(SayfaYüksekliği, 287);
    EXPECT_EQ(SayfaGenişliği, 200);
    EXPECT_EQ(ÜstBoşluk, 15);
    EXPECT_EQ(AltBoşluk, 15);
    EXPECT_EQ(OrtakSayaç, 3);
    EXPECT_TRUE(baskıSırasında.düğmeKapalı);
    EXPECT_TRUE(baskıSırasında.kumSaati);
    EXPECT_TRUE(düğme->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(tuval->fontBold());
    EXPECT_FALSE(tuval->fontUnderline());
    EXPECT_TRUE(boxes.asked().isEmpty());
    ASSERT_EQ(runner.showings().size(), 1u);
    EXPECT_EQ(runner.showings()[0].title, QStringLiteral("Yazıcı Seç"));
    EXPECT_EQ(runner.showings()[0].owner, &pencere);
}

TEST_F(RaporYazdirmaTest, TextCellsThatWouldReachTheNextColumnWrapWithinTheirOwnAndTheRowGrowsUnderThem)
{
    // The warehouse at 90 has 29 mm before the firm at 120 less 1 mm: 18 characters. The firm has
    // up to 1 mm before where the row's quantity starts: 36.2 mm (22 characters) before "1.234,50"
    // at 157.2, 41 mm (25 characters) before "-7,00" at 162.
    satırEkle({"P-100", "PAMUK İPLİĞİ", "MERKEZ DEPO VE DAĞITIM", "ÖZKAN YAPI MALZEMELERİ LTD.", "1234,5", "3086,25"});
    // A word wider than its room is cut between letters; the cells after the product name start on
    // its last line, the firm growing below it.
    satırEkle({"K-200", "PAMUKLU DOKUMA KUMAŞ RENKLİ DESENLİ", "ŞUBE DEPO", "ÇINARMAĞAZACILIKVEPAZARLAMA", "-7", "12,5"});

    EXPECT_TRUE(yazdır());

    const std::vector<Yazı> y = yazılar();
    ASSERT_GE(y.size(), 13u);
    const std::vector<Yazı> beklenen = {
        {"P-100", 15, 49, 8, false, false},
        {"PAMUK İPLİĞİ", 45, 49, 8, false, false},
        {"MERKEZ DEPO VE", 90, 49, 8, false, false},
        {"DAĞITIM", 90, 53, 8, false, false},
        {"ÖZKAN YAPI MALZEMELERİ", 120, 49, 8, false, false},
        {"LTD.", 120, 53, 8, false, false},
        {"1.234,50", 157.2, 49, 8, false, false},
        {"3.086,25", 177.2, 49, 8, false, false},
        {"K-200", 15, 59, 8, false, false},
        {"PAMUKLU DOKUMA KUMAŞ", 45, 59, 8, false, false},
        {"RENKLİ DESENLİ", 45, 63, 8, false, false},
        {"ŞUBE DEPO", 90, 63, 8, false, false},
        {"ÇINARMAĞAZACILIKVEPAZARLA", 120, 63, 8, false, false},
        {"MA", 120, 67, 8, false, false},
        {"-7,00", 162, 63, 8, false, false},
        {"12,50", 182, 63, 8, false, false},
        {"Toplam Ağırlık:", 136.25, 76, 9, true, false},
        {"3.098,75", 172, 76, 9, true, false},
    };
    EXPECT_EQ(std::vector<Yazı>(y.begin() + 13, y.end()), beklenen);
    // Each rule under its row's lowest line.
    EXPECT_EQ(çizgiler(), (std::vector<Çizgi>{{15, 57.5, 190, 57.5}, {15, 71.5, 190, 71.5}}));
}

TEST_F(RaporYazdirmaTest, ATitleWiderThanThePageGoesOnCentredLinesAndOnLaterPagesWrapsBeforeThePageNumber)
{
    // 105 characters: 367.5 mm at 14 pt bold, where 170 mm (the page less 15 mm on either side)
    // takes 48; 168 mm at 8 pt, where the header has 159.6 mm before "Sayfa - 2" less 1 mm.
    const QString başlık = QStringLiteral(
        "ÖZKAN YAPI MALZEMELERİ İNŞAAT TAAHHÜT NAKLİYAT SANAYİ VE TİCARET LTD. ŞTİ. ADLI FİRMAYA GÖRE STOK LİSTESİ");
    RaporDüzeni d = düzen();
    d.başlık = başlık;
    // Under three title lines the rows start at 62; the fourth (80 + 25) breaks the 100 mm page.
    sayfaYüksekliği = 100;
    satırlarEkle(4);

    EXPECT_TRUE(yazdır(d));

    const std::vector<Yazı> birinci = yazılar(1);
    ASSERT_GE(birinci.size(), 4u);
    EXPECT_EQ(std::vector<Yazı>(birinci.begin(), birinci.begin() + 4),
              (std::vector<Yazı>{{"ÖZKAN YAPI MALZEMELERİ İNŞAAT TAAHHÜT NAKLİYAT", 19.5, 15, 14, true, true},
                                 {"SANAYİ VE TİCARET LTD. ŞTİ. ADLI FİRMAYA GÖRE", 21.25, 22, 14, true, true},
                                 {"STOK LİSTESİ", 79, 29, 14, true, true},
                                 {"Çıkış Nedeni", 15, 41, 9, true, false}}));
    EXPECT_EQ(RaporBaşlığı, başlık);
    const std::vector<Yazı> ikinci = yazılar(2);
    ASSERT_GE(ikinci.size(), 4u);
    EXPECT_EQ(std::vector<Yazı>(ikinci.begin(), ikinci.begin() + 4),
              (std::vector<Yazı>{
                  {"ÖZKAN YAPI MALZEMELERİ İNŞAAT TAAHHÜT NAKLİYAT SANAYİ VE TİCARET LTD. ŞTİ. ADLI FİRMAYA GÖRE STOK", 15, 5, 8, false, false, 2},
                  {"LİSTESİ", 15, 9, 8, false, false, 2},
                  {"Sayfa - 2", 175.6, 5, 8, false, false, 2},
                  {"K-4", 15, 16, 8, false, false, 2}}));
    // The rule under the header's last line; the rows below it from 15.
    EXPECT_EQ(çizgiler().at(3), (Çizgi{15, 13, 190, 13, 2}));
}

TEST_F(RaporYazdirmaTest, ARowThatWouldPassThePageFootBeginsTheNextPageAndSoDoesTheTotalsLine)
{
    // Four one-line rows from y 48, 6 mm each; then a warehouse of 126 characters, seven lines of
    // 18 in its 29 mm: the fifth row starts at 72 (72 + 25 stays below either page height) and
    // takes 1 + 7 x 4 mm.
    const struct {
        const char* durum;
        double yükseklik;
        int satırınSayfası;
        double satırınY;
        int toplamınSayfası;
        double toplamınY;
    } durumlar[] = {
        {"the row would end at 101", 100, 2, 16, 2, 49},
        {"the row ends at 101, its rule at 101.5, the totals would end at 110.5", 105, 1, 73, 2, 19},
        {"both fit", 111, 1, 73, 1, 106},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.durum);
        liste->clear();
        satırlarEkle(4);
        satırEkle({"U-5", "KUMAŞ", QString(18 * 7, u'D'), "DENİZ GİYİM", "1", "2"});
        sayfaYüksekliği = d.yükseklik;
        printing::ScopedPrinterService kendi(std::make_unique<printing::PrinterService>(
            QList<Printer>{{QStringLiteral("Lazer"), {}, true, {}}}, [this](const Printer&) {
                auto t = std::make_unique<ElleSayılanTuval>(sayfaYüksekliği, 0, nullptr);
                tuval = t.get();
                return t;
            }));

        EXPECT_TRUE(yazdır());

        const RecordedText* kod = tuval->find(QStringLiteral("U-5"));
        ASSERT_NE(kod, nullptr);
        EXPECT_EQ(kod->page, d.satırınSayfası);
        EXPECT_EQ(kod->y, d.satırınY);
        int depoSatırları = 0;
        for (const RecordedText& t : tuval->texts())
            if (t.text == QString(18, u'D')) {
                EXPECT_EQ(t.y, d.satırınY + 4 * depoSatırları++);
                EXPECT_EQ(t.page, d.satırınSayfası);
            }
        EXPECT_EQ(depoSatırları, 7);
        const RecordedText* toplam = tuval->find(QStringLiteral("Toplam Ağırlık:"));
        ASSERT_NE(toplam, nullptr);
        EXPECT_EQ(toplam->page, d.toplamınSayfası);
        EXPECT_EQ(toplam->y, d.toplamınY);
        // A later page begins with its header in the row font.
        if (d.toplamınSayfası == 2) {
            const std::vector<Yazı> ikinci = yazılar(2);
            ASSERT_FALSE(ikinci.empty());
            EXPECT_EQ(ikinci.front(), (Yazı{"Çıkış Nedenine Göre Stok Listesi", 15, 5, 8, false, false, 2}));
        }
    }
}

TEST_F(RaporYazdirmaTest, TheTotalsLabelKeepsItsPlaceUnlessTheFigureWouldComeWithin1MmAndThenEndsThere)
{
    satırlarEkle(1);
    const struct {
        const char* durum;
        const char* etiket;
        Yaslama yaslama;
        double konum;
        const char* değer;  // ending at 190, 2.25 mm a character
        double etiketX;
    } durumlar[] = {
        // "Toplam Ağırlık:", 33.75 mm, ending at 170.
        {"2 mm between them", "Toplam Ağırlık:", Yaslama::Sağ, 170, "3.098,75", 136.25},
        {"a figure reaching the label", "Toplam Ağırlık:", Yaslama::Sağ, 170, "12.345,67", 135},
        {"the widest total of 64 bits of hundredths", "Toplam Ağırlık:", Yaslama::Sağ, 170, "-92.233.720.368.547.758,07", 96.75},
        // "Toplam:", 15.75 mm, starting at 155.
        {"a left label 1.25 mm before the figure", "Toplam:", Yaslama::Sol, 155, "1.000,00", 155},
        {"a left label the figure would reach", "Toplam:", Yaslama::Sol, 155, "10.000,00", 153},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.durum);
        RaporDüzeni düz = düzen();
        düz.toplamSatırı = RaporToplamSatırı{QString::fromUtf8(d.etiket), d.yaslama, d.konum, QString::fromUtf8(d.değer), 190};

        EXPECT_TRUE(yazdır(düz));

        // The totals line 4 mm below the one row's rule, as the last two texts.
        const std::vector<Yazı> y = yazılar();
        ASSERT_GE(y.size(), 2u);
        const QString değer = QString::fromUtf8(d.değer);
        EXPECT_EQ(y[y.size() - 2], (Yazı{QString::fromUtf8(d.etiket), d.etiketX, 58, 9, true, false}));
        EXPECT_EQ(y.back(), (Yazı{değer, 190 - değer.size() * 2.25, 58, 9, true, false}));
    }
}

TEST_F(RaporYazdirmaTest, APageBreaksBeforeTheRowWhoseYPlus25ReachesThePageHeight)
{
    // Rows start at y 48 and take 6 mm each: the fourth row's test is 66 + 25 = 91.
    const struct {
        double yükseklik;
        int satırlar;
        int ikinciSayfanınİlkSatırı;  // 0: no second page
    } durumlar[] = {
        {92, 6, 5},
        {91, 6, 4},    // equality breaks
        {90.6, 6, 4},  // the page height is rounded to whole millimetres first
        {90, 6, 4},
        {85, 6, 3},
        {91, 3, 0},  // the totals line after the third row needs no test of its own
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(testing::Message() << d.yükseklik << " mm, " << d.satırlar << " rows");
        liste->clear();
        satırlarEkle(d.satırlar);
        sayfaYüksekliği = d.yükseklik;
        printing::ScopedPrinterService kendi(std::make_unique<printing::PrinterService>(
            QList<Printer>{{QStringLiteral("Lazer"), {}, true, {}}},
            [this](const Printer&) {
                auto t = std::make_unique<ElleSayılanTuval>(sayfaYüksekliği, 0, nullptr);
                tuval = t.get();
                return t;
            }));
        EXPECT_TRUE(yazdır());

        if (d.ikinciSayfanınİlkSatırı == 0) {
            EXPECT_EQ(tuval->newPageCount(), 0);
            EXPECT_EQ(yazılar().back(), (Yazı{"3.098,75", 172, 70, 9, true, false}));
            continue;
        }
        EXPECT_EQ(tuval->newPageCount(), 1);
        const std::vector<Yazı> ikinci = yazılar(2);
        ASSERT_GE(ikinci.size(), 3u);
        // The header in the row font: the title at the frame's left, "Sayfa - 2" ending at its
        // right, a rule under them; then the first row 1 mm below 15, without heads.
        EXPECT_EQ(ikinci[0], (Yazı{"Çıkış Nedenine Göre Stok Listesi", 15, 5, 8, false, false, 2}));
        EXPECT_EQ(ikinci[1], (Yazı{"Sayfa - 2", 175.6, 5, 8, false, false, 2}));
        EXPECT_EQ(ikinci[2], (Yazı{QStringLiteral("K-%1").arg(d.ikinciSayfanınİlkSatırı), 15, 16, 8, false, false, 2}));
        for (const Yazı& y : ikinci)
            for (const char* ilkSayfada : {"Çıkış Nedeni", "Dönemi", "Ürün Kodu", "Miktar"}) EXPECT_NE(y.text, QString::fromUtf8(ilkSayfada));
        const std::vector<Çizgi> ç = çizgiler();
        EXPECT_EQ(ç[static_cast<size_t>(d.ikinciSayfanınİlkSatırı - 1)], (Çizgi{15, 9, 190, 9, 2}));
        // The last row of the first page and the first of the second: no row is split.
        EXPECT_EQ(yazılar(1).back().text, "2,00");
        EXPECT_EQ(tuval->endedDocuments(), 1);
    }
}

TEST_F(RaporYazdirmaTest, GroupHeadsAndInfoLinesByTheirOwnLabelsLeaveRoomForTheCurrentStockPrint)
{
    satırEkle({"P-100", "PAMUK İPLİĞİ", "10", "25", "0", "0"});
    RaporDüzeni d;
    d.başlık = QStringLiteral("Güncel Stok Listesi");
    d.bilgiSatırları = {{QStringLiteral("Deposu"), QStringLiteral("Tüm Depolar"), {}}, {QStringLiteral("Dönemi"), QStringLiteral("Tüm Tarihler"), {}}};
    d.grupBaşlıkları = {{QStringLiteral("Giren"), 90, 2, 3}};
    d.sütunBaşlıkları = {{QStringLiteral("Ürün Kodu"), Yaslama::Sol, 15}, {QStringLiteral("Ürün Adı"), Yaslama::Sol, 38},
                         {QStringLiteral("Miktar"), Yaslama::Sağ, 90}, {QStringLiteral("Ağırlık"), Yaslama::Sağ, 110}};
    d.hücreler = {{1, HücreTürü::Metin, 15}, {2, HücreTürü::ÜrünAdı}, {3, HücreTürü::Sayı, 90}, {4, HücreTürü::Sayı, 110}};
    d.sarmaX = 38;
    d.sarmaGenişliği = 38;

    EXPECT_TRUE(yazdır(d));
    const std::vector<Yazı> y = yazılar();
    ASSERT_EQ(y.size(), 16u);
    // Each line's colon and value by its own label: "Deposu" and "Dönemi" are both six letters.
    EXPECT_EQ(y[1], (Yazı{"Deposu", 15, 27, 9, true, false}));
    EXPECT_EQ(y[2], (Yazı{":", 15 + 13.5 + 10, 27, 9, true, false}));
    EXPECT_EQ(y[3], (Yazı{"Tüm Depolar", 15 + 12.6 + 12, 27, 9, false, false}));
    EXPECT_EQ(y[6], (Yazı{"Tüm Tarihler", 15 + 12.6 + 12, 32, 9, false, false}));
    // The group head, its underline from the left end of "Miktar" to the right end of "Ağırlık" at
    // the top of the next line, then the heads 1 mm lower.
    EXPECT_EQ(y[7], (Yazı{"Giren", 90, 41.5, 9, true, false}));
    EXPECT_EQ(çizgiler().front(), (Çizgi{90 - 13.5, 46, 110, 46}));
    EXPECT_EQ(y[8], (Yazı{"Ürün Kodu", 15, 47, 9, true, false}));
    EXPECT_EQ(y[10], (Yazı{"Miktar", 76.5, 47, 9, true, false}));
    EXPECT_EQ(y[13], (Yazı{"PAMUK İPLİĞİ", 38, 54.5, 8, false, false}));
    EXPECT_EQ(y[14], (Yazı{"10,00", 82, 54.5, 8, false, false}));
    EXPECT_EQ(y[15], (Yazı{"25,00", 102, 54.5, 8, false, false}));
}

TEST_F(RaporYazdirmaTest, NothingIsDrawnForAnEmptyListNoPrinterACancelledChoiceOrACancelledSaveDialog)
{
    const QString yokMesajı = QStringLiteral("Bilgisayarınızda yüklü bir YAZICI yok!\r\n\r\nLütfen, bir yazıcı yükleyip tekrar deneyiniz.");
    const struct {
        const char* durum;
        bool satırVar;
        bool yazıcıVar;
        std::vector<std::function<void(QDialog&)>> eylemler;
        QStringList sorulanlar;
        QStringList gösterilenler;
    } durumlar[] = {
        {"empty list, no printer either", false, false, {}, {}, {}},
        {"empty list", false, true, {}, {}, {}},
        {"no printer", true, false, {}, {yokMesajı}, {}},
        {"cancelled choice", true, true, {[](QDialog& d) { sürme::tıkla(static_cast<YazıcıSeçmeFormu&>(d).İptalDüğmesi); }}, {}, {"Yazıcı Seç"}},
        {"cancelled save dialog",
         true,
         true,
         {[](QDialog& d) {
              auto& p = static_cast<YazıcıSeçmeFormu&>(d);
              p.YazıcıAdlarıKutusu->setListIndex(1);
              sürme::tıkla(p.TamamDüğmesi);
          },
          [](QDialog& d) { static_cast<QFileDialog&>(d).reject(); }},
         {},
         {"Yazıcı Seç", "PDF Dosyası Olarak Kaydet"}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.durum);
        liste->clear();
        if (d.satırVar) satırlarEkle(2);
        YazıcıVar = d.yazıcıVar;
        const qsizetype öncekiKutu = boxes.asked().size();
        const size_t önceki = runner.showings().size();
        for (const auto& eylem : d.eylemler) runner.then(eylem);

        EXPECT_FALSE(RaporYazdırma(düzen(), *liste, *düğme));

        EXPECT_EQ(boxes.texts().mid(öncekiKutu), d.sorulanlar);
        if (!d.sorulanlar.isEmpty()) {
            EXPECT_EQ(boxes.asked().back().icon, controls::Icon::Exclamation);
        }
        QStringList gösterilen;
        for (size_t i = önceki; i < runner.showings().size(); ++i) gösterilen << runner.showings()[i].title;
        EXPECT_EQ(gösterilen, d.gösterilenler);
        EXPECT_EQ(runner.pendingActions(), 0);
        EXPECT_EQ(tuval, nullptr);  // no canvas was ever asked for
        EXPECT_FALSE(YazdırmaİptalEdildi);
        EXPECT_TRUE(düğme->isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(RaporBaşlığı, QString());
    }
}

TEST_F(RaporYazdirmaTest, ThePdfPrinterWritesWhereTheSaveDialogSaysProposingTitleAndDateInTheDocumentsFolder)
{
    satırlarEkle(1);
    QString önerilen;
    runner.then([](QDialog& d) {
        auto& p = static_cast<YazıcıSeçmeFormu&>(d);
        p.YazıcıAdlarıKutusu->setListIndex(1);
        sürme::tıkla(p.TamamDüğmesi);
    });
    runner.then([&](QDialog& d) {
        auto& kaydet = static_cast<QFileDialog&>(d);
        EXPECT_EQ(kaydet.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(kaydet.defaultSuffix(), QStringLiteral("pdf"));
        önerilen = kaydet.selectedFiles().value(0);
        static_cast<QDialog&>(kaydet).accept();
    });

    EXPECT_TRUE(RaporYazdırma(düzen(), *liste, *düğme));

    const QString seçilen = printing::pdfPathInDocuments(QStringLiteral("Çıkış Nedenine Göre Stok Listesi 05.03.2026"));
    EXPECT_EQ(önerilen, seçilen);
    ASSERT_EQ(yapılanlar.size(), 1);
    EXPECT_EQ(yapılanlar[0].outputFile, seçilen);
    EXPECT_EQ(printing::printerService().current().port, seçilen);
    EXPECT_EQ(tuval->endedDocuments(), 1);
    ASSERT_EQ(runner.showings().size(), 2u);
    EXPECT_EQ(runner.showings()[1].owner, &pencere);
}

TEST_F(RaporYazdirmaTest, APrinterFailingOnTheWayIsToldOnceAndItsDocumentThrownAway)
{
    // The title, an info value, a head, a cell of the first row, a cell of the last row.
    for (int bozulan : {1, 4, 9, 14, 40}) {
        SCOPED_TRACE(bozulan);
        liste->clear();
        satırlarEkle(5);
        bozulanYazı = bozulan;
        printing::ScopedPrinterService kendi(std::make_unique<printing::PrinterService>(
            QList<Printer>{{QStringLiteral("Lazer"), {}, true, {}}}, [this](const Printer&) {
                auto t = std::make_unique<ElleSayılanTuval>(sayfaYüksekliği, bozulanYazı, nullptr);
                tuval = t.get();
                return t;
            }));
        const qsizetype önceki = boxes.asked().size();
        boxes.answer(controls::Answer::Yes);

        EXPECT_FALSE(yazdır());

        ASSERT_EQ(boxes.asked().size(), önceki + 1);
        const auto& kutu = boxes.asked().back();
        EXPECT_EQ(kutu.title, QStringLiteral("Hata oluştu!"));
        EXPECT_TRUE(kutu.text.contains(QStringLiteral("Hata Kodu: 482")));
        EXPECT_TRUE(kutu.text.contains(QStringLiteral("\"Lazer\" yazıcısına yazdırılamıyor!")));
        EXPECT_EQ(tuval->texts().size(), static_cast<size_t>(bozulan - 1));
        EXPECT_EQ(tuval->abandonedDocuments(), 1);
        EXPECT_EQ(tuval->endedDocuments(), 0);
        EXPECT_EQ(tuval->page(), 1);
        EXPECT_TRUE(düğme->isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// The PDF printer into a folder with too little room for the report: the error box once, and the
// folder as it was before the print, a file of the chosen name that the user agreed to replace
// included.
TEST_F(RaporYazdirmaTest, APdfThatDoesNotFitItsFolderIsToldOnceAndLeavesTheFolderAsItWas)
{
    QTemporaryDir kök;
    const QString klasör = kök.filePath(QStringLiteral("dar"));
    const QString hedef = klasör + QStringLiteral("/Liste.pdf");
    satırlarEkle(400);
    const struct {
        const char* durum;
        QByteArray önceki;  // the file already there; empty: none
    } durumlar[] = {{"a new file", {}}, {"a file it replaces", "önceki rapor"}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.durum);
        SmallFileSystem dar(klasör, 16 * 1024);
        if (!dar.mounted()) {
            GTEST_SKIP() << "a small file system needs the superuser to mount it";
        }
        if (!d.önceki.isEmpty()) {
            QFile önceki(hedef);
            ASSERT_TRUE(önceki.open(QIODevice::WriteOnly));
            önceki.write(d.önceki);
        }
        printing::ScopedPrinterService kendi(std::make_unique<printing::PrinterService>(QList<Printer>{printing::pdfPrinter(hedef)}));
        runner.then([](QDialog& p) { sürme::tıkla(static_cast<YazıcıSeçmeFormu&>(p).TamamDüğmesi); });
        runner.then([&](QDialog& p) {
            auto& kaydet = static_cast<QFileDialog&>(p);
            kaydet.setOption(QFileDialog::DontConfirmOverwrite);
            // The user types the whole path into the dialog's name box.
            auto* ad = kaydet.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(ad, nullptr);
            ad->setText(hedef);
            static_cast<QDialog&>(kaydet).accept();
        });
        const qsizetype önceki = boxes.asked().size();
        boxes.answer(controls::Answer::Yes);

        EXPECT_FALSE(RaporYazdırma(düzen(), *liste, *düğme));

        ASSERT_EQ(boxes.asked().size(), önceki + 1);
        const auto& kutu = boxes.asked().back();
        EXPECT_EQ(kutu.title, QStringLiteral("Hata oluştu!"));
        EXPECT_TRUE(kutu.text.contains(QStringLiteral("Hata Kodu: 482")));
        EXPECT_TRUE(kutu.text.contains(QStringLiteral("\"%1\" dosyası yazılamadı!").arg(hedef))) << kutu.text.toStdString();
        EXPECT_EQ(runner.pendingActions(), 0);
        if (d.önceki.isEmpty()) {
            EXPECT_EQ(QDir(klasör).entryList(QDir::Files | QDir::Hidden), QStringList());
        } else {
            EXPECT_EQ(QDir(klasör).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Liste.pdf")});
            QFile önceki(hedef);
            ASSERT_TRUE(önceki.open(QIODevice::ReadOnly));
            EXPECT_EQ(önceki.readAll(), d.önceki);
        }
        EXPECT_TRUE(düğme->isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(RaporYazdirmaTest, ACellThatIsNotANumberIsReportedAndLeftEmptyAndItsLineStillEnds)
{
    satırEkle({"P-100", "PAMUK", "MERKEZ DEPO", "ÇINAR", "12a", "-"});
    satırEkle({"K-200", "KETEN", "MERKEZ DEPO", "ÇINAR", "1", "2"});
    boxes.answer(controls::Answer::Yes).answer(controls::Answer::Yes);

    EXPECT_TRUE(yazdır());

    ASSERT_EQ(boxes.asked().size(), 2);
    for (const auto& kutu : boxes.asked()) EXPECT_TRUE(kutu.text.contains(QStringLiteral("Hata Kodu: 13"))) << kutu.text.toStdString();
    EXPECT_EQ(tuval->find(QStringLiteral("MERKEZ DEPO"))->y, 49);
    EXPECT_EQ(tuval->find(QStringLiteral("K-200"))->y, 55);
    EXPECT_EQ(tuval->find(QStringLiteral("2,00"))->y, 55);
    EXPECT_EQ(tuval->endedDocuments(), 1);
}

TEST_F(RaporYazdirmaTest, AListOfMoreThan32767RowsPrintsWhole)
{
    constexpr int kSatırlar = 32770;
    for (int i = 1; i <= kSatırlar; ++i) liste->addRow({QString::number(i)});
    RaporDüzeni d;
    d.başlık = QStringLiteral("Uzun Liste");
    d.sütunBaşlıkları = {{QStringLiteral("No"), Yaslama::Sol, 15}};
    d.hücreler = {{1, HücreTürü::Metin, 15}};

    EXPECT_TRUE(yazdır(d));

    EXPECT_EQ(OrtakSayaç, kSatırlar + 1);
    EXPECT_EQ(tuval->texts().back().text, QString::number(kSatırlar));
    EXPECT_EQ(tuval->lines().size(), static_cast<size_t>(kSatırlar + tuval->newPageCount()));
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST(UrunAdiniSar, WrapsAtBlanksIntoTheColumnWithStrictWidthTests)
{
    // Every character 1.6 mm wide; the column at x 45, each line 4 mm below the last.
    const struct {
        const char* durum;
        const char* ad;
        double genişlik;
        std::vector<std::pair<QString, double>> satırlar;  // text and y, each at x 45
        double sonX;
    } durumlar[] = {
        {"exactly the width", "ABCDE", 8, {{"ABCDE", 10}}, 53},
        {"blanks kept when it fits", "AB  CD", 9.6, {{"AB  CD", 10}}, 54.6},
        {"trimmed when it fits", " AB ", 8, {{"AB", 10}}, 48.2},
        {"the joining blank is not counted", "AB CD EF", 8, {{"AB CD", 10}, {"EF", 14}}, 48.2},
        {"tab and CR-LF become blanks", "AB\tCD\r\nEF", 8, {{"AB CD", 10}, {"EF", 14}}, 48.2},
        {"tab in a name that fits", "AB\tCD", 20, {{"AB CD", 10}}, 53},
        {"two blanks print as one", "AB  CD EF GH", 8, {{"AB CD", 10}, {"EF GH", 14}}, 53},
        {"first word wider than the column", "ABCDEFGHIJ KL", 8, {{"ABCDEFGHIJ", 10}, {"KL", 14}}, 48.2},
        {"inner word wider than the column", "AB CDEFGHIJKL MN", 8, {{"AB", 10}, {"CDEFGHIJKL", 14}, {"MN", 18}}, 48.2},
        {"one word wider than the column", "ABCDEFGHIJ", 8, {{"ABCDEFGHIJ", 10}}, 61},
        {"three lines", "AAAA BBBB CCCC DDDD", 8, {{"AAAA", 10}, {"BBBB", 14}, {"CCCC", 18}, {"DDDD", 22}}, 51.4},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.durum);
        ElleSayılanTuval t(287);
        t.setFontSize(8);
        t.setCurrentX(15);
        t.setCurrentY(10);
        ÜrünAdınıSar(t, QString::fromUtf8(d.ad), 45, d.genişlik);
        std::vector<std::pair<QString, double>> basılan;
        for (const RecordedText& y : t.texts()) {
            EXPECT_EQ(y.x, 45) << y.text.toStdString();
            basılan.emplace_back(y.text, y.y);
        }
        EXPECT_EQ(basılan, d.satırlar);
        // The canvas stays on the name's last line, after the name.
        EXPECT_DOUBLE_EQ(t.currentY(), d.satırlar.back().second);
        EXPECT_NEAR(t.currentX(), d.sonX, 1e-9);
    }
}

TEST(UrunAdiniSar, NoLineGoesPastItsLimitAndAWordWiderThanTheLimitIsCutBetweenLetters)
{
    // Every character 1.6 mm wide.
    const struct {
        const char* durum;
        const char* ad;
        double genişlik;
        double sınır;
        QStringList satırlar;
    } durumlar[] = {
        {"without a limit a line may pass the column by the joining blank", "AB C D", 8, kSınırsız, {"AB C D"}},
        {"the joined line is measured against the limit", "AB C D", 8, 8.5, {"AB C", "D"}},
        {"a limit narrower than the column wraps within it", "AB CD EF", 20, 8, {"AB CD", "EF"}},
        {"a word wider than the column but within the limit stands whole", "AB CDEFGHIJ KL", 8, 20, {"AB", "CDEFGHIJ", "KL"}},
        {"a word wider than the limit is cut", "ABCDEFGHIJK", 8, 8, {"ABCDE", "FGHIJ", "K"}},
        {"the cut word's last piece begins the next words' line", "ABCDEFG HI JK", 8, 8, {"ABCDE", "FG HI", "JK"}},
        {"a letter with its combining dot is never parted", "AI\u0307BCDE", 4, 4, {"A", "I\u0307", "BC", "DE"}},
        {"a limit narrower than a letter: a letter a line", "ABC", 1, 1, {"A", "B", "C"}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.durum);
        ElleSayılanTuval t(287);
        t.setFontSize(8);
        EXPECT_EQ(SütunSatırları(t, QString::fromUtf8(d.ad), d.genişlik, d.sınır), d.satırlar);
    }
}

}  // namespace
