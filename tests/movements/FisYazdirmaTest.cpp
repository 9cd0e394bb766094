// The entry and transfer slips printed from their windows on the recording canvas (a character
// 1.6 mm wide at 8 pt, 2.25 mm at 9 pt bold, 3.5 mm at 14 pt bold; lines 4, 4.5 and 7 mm high; a
// page 200 mm wide), and the commit question that follows a printed slip.
#include "app/output/YaziciSecmeFormu.h"
#include "movements/FisYazdirma.h"
#include "platform/printing/PrinterService.h"
#include "tests/movements/HareketFixture.h"
#include "tests/support/PrintedPages.h"
#include "tests/support/SmallFileSystem.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

using printing::Printer;

class FisYazdirma : public HareketTest {
protected:
    // The printer service stays in force for the whole test unless a case puts its own over it.
    // Each window is opened by the test itself, after the stock below is in place.
    FisYazdirma() : servis(yazıcılar())
    {
        YazıcıVar = true;
        // Stock for the transfers, which may not take more than the source warehouse holds. The
        // entry lines do not need it.
        girişYap(1, 1, "100");
        girişYap(2, 1, "100");
    }

    void girişEkle(GirişİşlemleriFormu& p, int firma, int ürün, int depo, const char* miktar)
    {
        // A line is told from the others by firm, product and warehouse. Callers must pass a new
        // combination each time, or the window refuses the line as a duplicate and the slip lacks
        // it.
        seç(p.FirmaListesi, firma), seç(p.ÜrünListesi, ürün), seç(p.DepoListesi, depo);
        yazVeÇık(p.GirişiYapanKutusu, "AHMET YILMAZ", p.GirişMiktarıKutusu);
        yazVeÇık(p.GirişMiktarıKutusu, miktar, p.ListeyeEkleDüğmesi);
        sürme::tıkla(p.ListeyeEkleDüğmesi);
    }
    // The counterpart for transfers: the source is chosen first, then the product, and the target
    // must differ from the source.
    void transferEkle(DepodanDepoyaTransferFormu& p, int kaynak, int ürün, int hedef, const char* miktar)
    {
        depoSeç(p, kaynak), seç(p.ÜrünListesi, ürün), seç(p.YeniDepoListesi, hedef);
        yazVeÇık(p.TransferiYapanKutusu, "ZEYNEP KAYA", p.TransferMiktarıKutusu);
        yazVeÇık(p.TransferMiktarıKutusu, miktar, p.ListeyeEkleDüğmesi);
        sürme::tıkla(p.ListeyeEkleDüğmesi);
    }

    // One printer whose canvas, a new one for each case, is `tuval`.
    std::unique_ptr<printing::PrinterService> yazıcılar()
    {
        // The function runs when a print starts, not here. It reads sayfaYüksekliği and
        // bozulanYazı at that moment, so a test may set them after the service is built, as long
        // as it does so before the click.
        return std::make_unique<printing::PrinterService>(QList<Printer>{{QStringLiteral("Lazer"), {}, true, {}}}, [this](const Printer&) {
            auto t = std::make_unique<TestCanvas>(sayfaYüksekliği, bozulanYazı);
            // Noted before the canvas is handed over with the return. The pointer does not own it
            // and shows the canvas made last.
            tuval = t.get();
            return t;
        });
    }

    // The printer choice confirmed with Tamam, on the printer it preselects.
    void seçimiOnayla()
    {
        // Queued for the next dialog that opens, so it must be called before the click that
        // prints. The cast relies on that dialog being the printer choice; other actions have to
        // be queued in the order in which their dialogs come.
        runner.then([](QDialog& p) { sürme::tıkla(static_cast<YazıcıSeçmeFormu&>(p).TamamDüğmesi); });
    }
    // Closes the windows for the next case, Yes to the question about lines left uncommitted.
    void kapat(const controls::ListView& liste)
    {
        // The question comes only with lines in the list. An answer queued without one would be
        // left over and taken by a box of the next case.
        if (liste.rowCount() > 0) boxes.answer(controls::Answer::Yes);
        Formlar::HepsiniKaldır();
    }

public:
    // The two windows with two lines each, as the cases name them.
    struct Fiş {
        YapılacakListeDüzeni* pencere;
        controls::ListView* liste;
        QPushButton* yazdır;
        // The list that takes the focus after No: the firms in the entry window, the source
        // warehouses in the transfer window.
        QWidget* hayırdanSonraOdak;
    };
    // Public because the tables below take its address as a member of FisYazdirma. A test body
    // belongs to a derived class, which may not form such a pointer to a protected member of its
    // base.
    Fiş girişFişi()
    {
        auto& p = girişPenceresi();
        girişEkle(p, 1, 1, 1, "1234,5");
        girişEkle(p, 2, 2, 2, "7");
        return {&p, p.GirişiYapılacakÜrünListesi, p.GirişFişiYazdırDüğmesi, p.FirmaListesi};
    }
    // Both lines leave warehouse 1 and stay within the 100 in stock there, so a commit can go
    // through.
    Fiş transferFişi()
    {
        auto& p = transferPenceresi();
        transferEkle(p, 1, 1, 2, "10");
        transferEkle(p, 1, 2, 3, "2,5");
        return {&p, p.TransferEdilecekÜrünListesi, p.TransferFişiYazdırDüğmesi, p.DepoListesi};
    }

protected:
    double sayfaYüksekliği = 287;
    // The text at which the canvas fails, with 0 for a canvas that does not fail.
    int bozulanYazı = 0;
    TestCanvas* tuval = nullptr;
    // Declared last, since its factory holds this object and uses the fields above; it is built
    // after them and destroyed before them.
    printing::ScopedPrinterService servis;
};

TEST_F(FisYazdirma, BothSlipsPrintUnderlinedHeadsUnruledRowsAndTheDottedTotalsLine)
{
    // Heads: 9 pt bold underlined at y 27; rows 8 pt from y 32.5, 4 mm apart; no rules at all.
    const auto başlıklar = [](double ürünKoduX, double depoX) {
        // Only the product code and the warehouse stand at different places in the two slips. The
        // two numeric heads end at 160 and 180, the same right edges as the figures beneath them.
        return std::vector<PrintedText>{
            {"Tarihi", 15, 27, 9, true, true},       {"Firma", 35, 27, 9, true, true},
            {"Ürün Kodu", ürünKoduX, 27, 9, true, true}, {"Depo", depoX, 27, 9, true, true},
            endingAt("Miktarı", 160, 27, 9, true, true), endingAt("Ağırlığı", 180, 27, 9, true, true),
        };
    };
    // The second row at 36.5 ends at 40.5, and 4 mm more give 44.5. Dots stand where a sum would
    // be expected; the total weight itself is not printed.
    const std::vector<PrintedText> toplam = {endingAt("Toplam Ağırlık:", 160, 44.5, 9, true),
                                             endingAt("...............", 180, 44.5, 9, true)};
    // Each case opens its window through a pointer to one of the two functions above, so one loop
    // can serve both slips.
    const struct {
        const char* fiş;
        Fiş (FisYazdirma::*aç)();
        std::vector<PrintedText> başlık;
        std::vector<PrintedText> satırlar;
        double ürünKoduX, depoX;
    } durumlar[] = {
        {"entry",
         &FisYazdirma::girişFişi,
         {centredTitle("Depo/Stok Giriş Fişi")},
         {{"05.03.2026", 15, 32.5, 8, false, false},
          {"ANADOLU TEKSTİL", 35, 32.5, 8, false, false},
          {"P-100", 80, 32.5, 8, false, false},
          {"MERKEZ DEPO", 115, 32.5, 8, false, false},
          endingAt("1.234,50", 160, 32.5, 8, false),
          endingAt("3.086,25", 180, 32.5, 8, false),
          {"05.03.2026", 15, 36.5, 8, false, false},
          {"BOĞAZİÇİ İPLİK", 35, 36.5, 8, false, false},
          {"K-200", 80, 36.5, 8, false, false},
          {"ŞUBE DEPO", 115, 36.5, 8, false, false},
          endingAt("7,00", 160, 36.5, 8, false),
          endingAt("7,00", 180, 36.5, 8, false)},
         80,
         115},
        // The source warehouse under "Firma", the target under "Depo".
        {"transfer",
         &FisYazdirma::transferFişi,
         {centredTitle("Depo/Stok Transfer Fişi")},
         {{"05.03.2026", 15, 32.5, 8, false, false},
          {"MERKEZ DEPO", 35, 32.5, 8, false, false},
          {"P-100", 70, 32.5, 8, false, false},
          {"ŞUBE DEPO", 110, 32.5, 8, false, false},
          endingAt("10,00", 160, 32.5, 8, false),
          endingAt("25,00", 180, 32.5, 8, false),
          {"05.03.2026", 15, 36.5, 8, false, false},
          {"MERKEZ DEPO", 35, 36.5, 8, false, false},
          {"K-200", 70, 36.5, 8, false, false},
          {"ARKA DEPO", 110, 36.5, 8, false, false},
          endingAt("2,50", 160, 36.5, 8, false),
          endingAt("2,50", 180, 36.5, 8, false)},
         70,
         110},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.fiş);
        const Fiş f = (this->*d.aç)();
        // A service, and with it a canvas, for this case alone. It covers the one of the fixture
        // until the end of the round.
        const printing::ScopedPrinterService kendi(yazıcılar());
        seçimiOnayla();
        // No keeps the lines, so the round ends with the list still filled and kapat answers the
        // question on closing.
        boxes.answer(controls::Answer::No);

        sürme::tıkla(f.yazdır);

        std::vector<PrintedText> beklenen = d.başlık;
        // Joins the parts in the order of printing, title, heads, rows, totals. The comparison
        // covers the order of the texts as well as their places and fonts.
        for (const auto& parça : {başlıklar(d.ürünKoduX, d.depoX), d.satırlar, toplam})
            beklenen.insert(beklenen.end(), parça.begin(), parça.end());
        EXPECT_EQ(printedTexts(*tuval), beklenen);
        EXPECT_TRUE(tuval->lines().empty());
        EXPECT_EQ(tuval->newPageCount(), 0);
        EXPECT_EQ(tuval->endedDocuments(), 1);
        EXPECT_TRUE(f.yazdır->isEnabled());
        kapat(*f.liste);
    }
}

TEST_F(FisYazdirma, LaterPagesCarryTheTitleAndPageNumberBetween10AndTheRightEdgeLess10)
{
    // On a 60 mm page only the first row (32.5 + 25) fits under the heads; a later page takes five
    // rows from y 15, the sixth (35 + 25) reaching the page height.
    sayfaYüksekliği = 60;
    // The two lines already there, 1-1-1 and 2-2-2, count towards the nine.
    const Fiş f = girişFişi();
    // Firm and product give six different pairs for i from 0 to 5, in warehouse 3. For i = 6 the
    // pair 1-1 comes round again, and 3 - 6 / 6 = 2 sends it to another warehouse, so no line is
    // refused as a duplicate.
    for (int i = 0; i < 7; ++i) girişEkle(static_cast<GirişİşlemleriFormu&>(*f.pencere), 1 + i % 2, 1 + i % 3, 3 - i / 6, "1");
    ASSERT_EQ(f.liste->rowCount(), 9);
    seçimiOnayla();
    boxes.answer(controls::Answer::No);

    sürme::tıkla(f.yazdır);

    // One row on the first page, five on the second and three on the third make nine, with two
    // page changes between them.
    EXPECT_EQ(tuval->newPageCount(), 2);
    for (int sayfa : {2, 3}) {
        SCOPED_TRACE(sayfa);
        const std::vector<PrintedText> yazılar = printedTexts(*tuval, sayfa);
        // The two texts of the page head and at least one cell must be there before they are read
        // by index.
        ASSERT_GE(yazılar.size(), 3u);
        const QString numara = QStringLiteral("Sayfa - %1").arg(sayfa);
        EXPECT_EQ(yazılar[0], (PrintedText{"Depo/Stok Giriş Fişi", 10, 5, 8, false, false, sayfa}));
        // The page is 200 mm wide, so its right edge less 10 is 190, where the page number ends.
        EXPECT_EQ(yazılar[1], endingAt(numara, 190, 5, 8, false, false, sayfa));
        // The next row straight at 15, no heads.
        EXPECT_EQ(yazılar[2], (PrintedText{"05.03.2026", 15, 15, 8, false, false, sayfa}));
        for (const PrintedText& y : yazılar) EXPECT_FALSE(y.underline) << y.text.toStdString();
    }
    // The rule of each later page at y 10 from 10 to 10 mm before the page's right edge.
    EXPECT_EQ(printedLines(*tuval), (std::vector<PrintedLine>{{10, 10, 190, 10, 2}, {10, 10, 190, 10, 3}}));
    // Rows 2 to 6 on the second page, 7 to 9 on the third; the totals 4 mm below the last row.
    EXPECT_EQ(printedTexts(*tuval, 2).size(), 2u + 5 * 6);
    // The third page has rows at 15, 19 and 23. The last ends at 27, and the totals stand 4 mm
    // further down at 31, the same gap as on a slip of one page.
    EXPECT_EQ(printedTexts(*tuval, 3).back(), endingAt("...............", 180, 15 + 3 * 4 + 4, 9, true, false, 3));
    kapat(*f.liste);
}

TEST_F(FisYazdirma, YesCommitsAsTheCommitButtonDoesAndNoKeepsTheLinesAndFocusesTheFirstList)
{
    const struct {
        const char* fiş;
        Fiş (FisYazdirma::*aç)();
        const char* soru;
        // Counted before and after, so rows that the stock or an earlier round put in the table do
        // not matter. A transfer is found by the entry it makes in the target warehouse.
        const char* yazılanlar;  // rows the commit writes
    } durumlar[] = {
        {"entry", &FisYazdirma::girişFişi, "Listeyi şimdi STOĞA EKLEMEK ister misiniz?",
         "SELECT Count(*) FROM GirisIslemleriTablosu WHERE GirisNedeni=1"},
        {"transfer", &FisYazdirma::transferFişi, "Listeyi şimdi TRANSFER ETMEK ister misiniz?",
         "SELECT Count(*) FROM GirisIslemleriTablosu WHERE GirisNedeni=99"},
    };
    for (const auto& d : durumlar) {
        // No comes first and writes nothing. The Yes round then enters the same two lines in a new
        // window, so the two rounds differ in the answer alone.
        for (bool evet : {false, true}) {
            SCOPED_TRACE(testing::Message() << d.fiş << (evet ? " yes" : " no"));
            const qint64 önce = db.value(QString::fromUtf8(d.yazılanlar)).toInteger();
            const Fiş f = (this->*d.aç)();
            // Drops what entering the lines may have asked, so the commit question must be the one
            // text read after the print.
            sorulanlar();
            seçimiOnayla();
            boxes.answer(evet ? controls::Answer::Yes : controls::Answer::No);

            sürme::tıkla(f.yazdır);

            ASSERT_EQ(sorulanlar(), QStringList{QString::fromUtf8(d.soru)});
            const auto& soru = boxes.asked().back();
            EXPECT_EQ(soru.icon, controls::Icon::Question);
            EXPECT_EQ(soru.buttons, controls::Buttons::YesNo);
            // Yes is the default, so the Enter key commits the slip just printed.
            EXPECT_EQ(soru.defaultAnswer, controls::Answer::Yes);
            EXPECT_TRUE(soru.centred);
            if (evet) {
                // One row for each of the two lines of the slip.
                EXPECT_EQ(db.value(QString::fromUtf8(d.yazılanlar)).toInteger(), önce + 2);
                EXPECT_EQ(f.liste->rowCount(), 0);
                // The list and the total weight are both emptied, as after the commit button.
                EXPECT_EQ(f.pencere->ToplamAğırlıkKutusu->text(), QString());
            } else {
                EXPECT_EQ(db.value(QString::fromUtf8(d.yazılanlar)).toInteger(), önce);
                EXPECT_EQ(f.liste->rowCount(), 2);
                EXPECT_EQ(QApplication::focusWidget(), f.hayırdanSonraOdak);
                EXPECT_TRUE(f.yazdır->isEnabled());
            }
            kapat(*f.liste);
        }
    }
}

TEST_F(FisYazdirma, NoQuestionFollowsASlipThatWasNotPrinted)
{
    const struct {
        const char* durum;
        bool yazıcıVar;
        bool iptal;
        int bozulanYazı;
        // The texts expected from the click. The case of the failing printer leaves this empty and
        // is judged by the code of its error box instead.
        QStringList sorulanlar;
    } durumlar[] = {
        {"no printer", false, false, 0,
         {QStringLiteral("Bilgisayarınızda yüklü bir YAZICI yok!\r\n\r\nLütfen, bir yazıcı yükleyip tekrar deneyiniz.")}},
        {"cancelled choice", true, true, 0, {}},
        {"printer failing at a row", true, false, 9, {}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.durum);
        const Fiş f = girişFişi();
        sorulanlar();
        // Set after the lines are entered and before the click, which is where the print looks at
        // it.
        YazıcıVar = d.yazıcıVar;
        // The title and the six heads are seven texts, so a failure at 9 falls within the first
        // row, after the document was begun.
        bozulanYazı = d.bozulanYazı;
        const printing::ScopedPrinterService kendi(yazıcılar());
        // An action is queued only where the choice will open. Without a printer the dialog does
        // not come, and a queued action would still be waiting at the check of pendingActions
        // below.
        if (d.iptal)
            runner.then([](QDialog& p) { sürme::tıkla(static_cast<YazıcıSeçmeFormu&>(p).İptalDüğmesi); });
        else if (d.yazıcıVar)
            seçimiOnayla();
        // Meant for the error box. The cases that ask no question, or only show the message about
        // the missing printer, get no answer queued.
        if (d.bozulanYazı > 0) boxes.answer(controls::Answer::Yes);

        sürme::tıkla(f.yazdır);

        const QStringList sorulan = sorulanlar();
        if (d.bozulanYazı > 0) {
            // The one error box, and nothing after it.
            ASSERT_EQ(sorulan.size(), 1);
            EXPECT_TRUE(sorulan[0].contains(QStringLiteral("Hata Kodu: 482")));
            // The document begun is given up, not ended, so no half slip counts as printed.
            EXPECT_EQ(tuval->abandonedDocuments(), 1);
        } else {
            EXPECT_EQ(sorulan, d.sorulanlar);
        }
        EXPECT_EQ(f.liste->rowCount(), 2);
        EXPECT_TRUE(f.yazdır->isEnabled());
        // The dialogs that were prepared for did open, and no action is left for the next case.
        EXPECT_EQ(runner.pendingActions(), 0);
        kapat(*f.liste);
    }
}

// A slip to the PDF printer into a folder with too little room for it: the error box is all that
// comes, no file is left, and the lines stay to be printed again.
TEST_F(FisYazdirma, NoQuestionFollowsASlipThatDidNotFitItsPdfFolder)
{
    QTemporaryDir kök;
    const QString klasör = kök.filePath(QStringLiteral("dar"));
    const QString hedef = klasör + QStringLiteral("/Fiş.pdf");
    // Both windows go through the same steps, each with a small file system of its own that is
    // gone at the end of the round.
    for (Fiş (FisYazdirma::*aç)() : {&FisYazdirma::girişFişi, &FisYazdirma::transferFişi}) {
        const Fiş f = (this->*aç)();
        SCOPED_TRACE(f.pencere->windowTitle().toStdString());
        // Laid over the target folder, so opening the file can succeed while the slip does not
        // fit.
        SmallFileSystem dar(klasör, 4 * 1024);
        // Mounting needs rights that an ordinary test run may lack. The test is then skipped
        // rather than failed, because nothing about the slip was tried.
        if (!dar.mounted()) {
            GTEST_SKIP() << "a small file system needs the superuser to mount it";
        }
        sorulanlar();
        // The PDF printer is the one printer offered, so confirming the preselected one is enough
        // to choose it.
        const printing::ScopedPrinterService kendi(std::make_unique<printing::PrinterService>(QList<Printer>{printing::pdfPrinter(hedef)}));
        seçimiOnayla();
        // The second action in the queue, for the file dialog that follows the printer choice.
        // Queued the other way round, each cast would meet the wrong dialog.
        runner.then([&](QDialog& p) {
            auto& kaydet = static_cast<QFileDialog&>(p);
            // The user types the whole path into the dialog's name box.
            auto* ad = kaydet.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(ad, nullptr);
            ad->setText(hedef);
            // accept() is protected in QFileDialog but public in QDialog. The call through the
            // base is still virtual, so the file dialog's own version runs.
            static_cast<QDialog&>(kaydet).accept();
        });
        boxes.answer(controls::Answer::Yes);

        sürme::tıkla(f.yazdır);

        const QStringList sorulan = sorulanlar();
        ASSERT_EQ(sorulan.size(), 1);
        EXPECT_TRUE(sorulan[0].contains(QStringLiteral("Hata Kodu: 482"))) << sorulan[0].toStdString();
        // The message names the full path, so the user sees which folder had no room.
        EXPECT_TRUE(sorulan[0].contains(QStringLiteral("\"%1\" dosyası yazılamadı!").arg(hedef))) << sorulan[0].toStdString();
        // The part that did fit must be removed again, hidden files included.
        EXPECT_EQ(QDir(klasör).entryList(QDir::Files | QDir::Hidden), QStringList());
        EXPECT_EQ(f.liste->rowCount(), 2);
        EXPECT_TRUE(f.yazdır->isEnabled());
        EXPECT_EQ(runner.pendingActions(), 0);
        kapat(*f.liste);
    }
}

TEST_F(FisYazdirma, AnEmptyListDoesNothingAtAll)
{
    // With no printer either, the silence below shows that the empty list is noticed before the
    // printer is looked for, as otherwise the message about the missing printer would come.
    YazıcıVar = false;
    auto& giriş = girişPenceresi();
    // Called directly rather than by the button, so the check belongs to the function and does not
    // hang on whether the button is enabled.
    GirişFişiYazdır(giriş);
    auto& transfer = transferPenceresi();
    TransferFişiYazdır(transfer);
    EXPECT_EQ(sorulanlar(), QStringList());
    // No canvas was made, so the print did not get as far as opening a document.
    EXPECT_EQ(tuval, nullptr);
}

}  // namespace
