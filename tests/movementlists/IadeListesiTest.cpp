// The returned-products list opened by command 208: a firm's returns for a period or all dates,
// each complete on its own even when its exit is gone, with the count and the total; the
// refusals; the find box, also with keys typed while the list is rebuilt; the print and the export
// with the firm's name in the title.
#include "tests/app/IsSirasindaYazma.h"
#include "tests/movementlists/IslemListeleriFixture.h"

#include <QLineEdit>
#include <limits>

namespace {

using Pencere = İadeEdilenÜrünlerListesiFormu;

class IadeListesi : public İşlemListeleriTest {
protected:
    IadeListesi()
    {
        db.execute(QStringLiteral("INSERT INTO AliciFirmaBilgileriTablosu (FirmaAdi) VALUES ('ALİ’NİN DÜKKANI')"));
        db.execute(QStringLiteral("INSERT INTO AliciFirmaBilgileriTablosu (FirmaAdi) VALUES ('O''NEİL LTD')"));
        hareket("Cikis", 1, 1, 1, 0, "3/1/2026", "3");
        iade(1, 1, 1, 1, "3/2/2026", "2");
        // The exits of these were returned whole and deleted.
        iade(99, 2, 1, 2, "1/15/2026", "1234,5");
        iade(98, 3, 2, 3, "6/30/2025", "1");
        iade(97, 3, 1, 3, "12/31/2025", "0,25");
        iade(96, 1, 4, 1, "3/5/2026", "5");
    }
    static void firmaSeç(Pencere& p, int firma) { sürme::seç(p.FirmaListesi, firma); }
};

const QStringList kİade1 = {"P-100", "PAMUK İPLİĞİ", "MERKEZ DEPO", "02.03.2026", "2,00"};
const QStringList kİade2 = {"K-200", "KETEN KUMAŞ", "ŞUBE DEPO", "15.01.2026", "1.234,50"};
const QStringList kİade4 = {"Y-300", "YÜN ÇİLE", "ARKA DEPO", "31.12.2025", "0,25"};
const QStringList kİade5 = {"P-100", "PAMUK İPLİĞİ", "MERKEZ DEPO", "05.03.2026", "5,00"};

TEST_F(IadeListesi, ChoosingAFirmListsItsReturnsOfThePeriodWholeEvenWhenTheirExitsAreGone)
{
    const struct {
        const char* ad;
        int firma;
        int öğe;  // -1 all dates; 0 weekly, 1 monthly, 2 yearly, 3 custom
        QDate ilk, son;
        QList<QStringList> satırlar;
        const char* toplam;
    } durumlar[] = {
        {"all dates", 1, -1, {}, {}, {kİade4, kİade2, kİade1}, "1.236,75"},
        {"this year", 1, 2, {}, {}, {kİade2, kİade1}, "1.236,50"},
        {"this month", 1, 1, {}, {}, {kİade1}, "2,00"},
        {"both ends of a custom period", 1, 3, {2025, 12, 31}, {2026, 1, 15}, {kİade4, kİade2}, "1.234,75"},
        {"a firm without returns this week", 2, 0, {}, {}, {}, "0,00"},
        {"a firm whose name has an apostrophe", 4, -1, {}, {}, {kİade5}, "5,00"},
    };
    komutla<Pencere>(208, [&](Pencere& p) {
        EXPECT_EQ(p.windowTitle(), QStringLiteral("İade Edilen Ürünler Listesi"));
        EXPECT_EQ(sürme::numaralıMetinler(*p.FirmaListesi),
                  (QStringList{"ALİ’NİN DÜKKANI=3", "ÇINAR MAĞAZALARI=1", "DENİZ GİYİM=2", "O'NEİL LTD=4"}));
        for (const auto& d : durumlar) {
            SCOPED_TRACE(d.ad);
            dönemSeç(*p.Dönem, d.öğe, d.ilk, d.son);
            firmaSeç(p, d.firma);
            EXPECT_EQ(listeSatırları(*p.İadeListesi), d.satırlar);
            EXPECT_EQ(p.Etiket[5]->text(), QStringLiteral("(Toplam: %1)").arg(d.satırlar.size()));
            EXPECT_EQ(p.ToplamİadeKutusu->text(), QString::fromUtf8(d.toplam));
        }
    });
    EXPECT_EQ(sorulanlar(), QStringList());
}

// Returns of the largest quantity each: every row shows what is stored, and their total, beyond
// what one double keeps to the hundredth, is summed in hundredths and shown exactly.
TEST_F(IadeListesi, ReturnsOfTheLargestQuantityAreListedAndTotalledExactly)
{
    for (int i = 0; i < 10; ++i) iade(80 + i, 2, 2, 2, "3/3/2026", "9999999999999,99");
    komutla<Pencere>(208, [&](Pencere& p) {
        firmaSeç(p, 2);
        const QList<QStringList> satırlar = listeSatırları(*p.İadeListesi);
        ASSERT_EQ(satırlar.size(), 11);
        EXPECT_EQ(satırlar[0], QStringList({"Y-300", "YÜN ÇİLE", "ARKA DEPO", "30.06.2025", "1,00"}));
        for (int i = 1; i <= 10; ++i)
            EXPECT_EQ(satırlar[i], QStringList({"K-200", "KETEN KUMAŞ", "ŞUBE DEPO", "03.03.2026", "9.999.999.999.999,99"}));
        EXPECT_EQ(p.ToplamİadeKutusu->text(), QStringLiteral("100.000.000.000.000,90"));
    });
    EXPECT_EQ(sorulanlar(), QStringList());
}

TEST_F(IadeListesi, TheRefusalsAndTheFindBoxLeaveTheListEmpty)
{
    komutla<Pencere>(208, [&](Pencere& p) {
        sürme::tıkla(p.ListeleDüğmesi);
        EXPECT_EQ(sorulanlar(), QStringList{"Lütfen, bir FİRMA seçiniz!"});
        EXPECT_EQ(QApplication::focusWidget(), p.FirmaListesi);

        // Choosing a firm presses the list button, checks and all.
        p.Dönem->TümTarihleriGösterOnayı->setChecked(false);
        firmaSeç(p, 1);
        EXPECT_EQ(sorulanlar(), QStringList{"Lütfen, bir DÖNEM seçiniz ya da TARİH belirleyiniz!"});
        EXPECT_EQ(QApplication::focusWidget(), p.Dönem->DönemSeçKutusu);
        dönemSeç(*p.Dönem, 3, {2026, 3, 6}, {2026, 3, 1});
        sürme::tıkla(p.ListeleDüğmesi);
        EXPECT_EQ(sorulanlar(), QStringList{"Bitiş tarihi, başlangıç tarihinden KÜÇÜK olamaz!"});
        EXPECT_EQ(p.Dönem->BitişTarihiKutusu->date(), QDate(2026, 3, 6));
        EXPECT_EQ(p.İadeListesi->rowCount(), 0);
        EXPECT_EQ(p.Etiket[5]->text(), QString());

        // The find box: an apostrophe typed becomes the typographic one on leaving, which finds
        // and lists the firm; a text no firm begins with chooses none and empties the list.
        dönemSeç(*p.Dönem, -1);
        yazVeÇık(p.FirmaBulKutusu, "ali'", p.İadeListesi);
        EXPECT_EQ(p.FirmaBulKutusu->text(), QStringLiteral("ALİ’"));
        EXPECT_EQ(p.FirmaListesi->itemData(p.FirmaListesi->listIndex()), 3);
        EXPECT_EQ(p.Etiket[5]->text(), QStringLiteral("(Toplam: 0)"));
        EXPECT_EQ(p.ToplamİadeKutusu->text(), QStringLiteral("0,00"));
        yazVeÇık(p.FirmaBulKutusu, "ç", p.İadeListesi);
        EXPECT_EQ(p.İadeListesi->rowCount(), 3);
        yazVeÇık(p.FirmaBulKutusu, "xyz", p.İadeListesi);
        EXPECT_EQ(p.FirmaListesi->listIndex(), -1);
        EXPECT_EQ(p.İadeListesi->rowCount(), 0);
        EXPECT_EQ(p.ToplamİadeKutusu->text(), QString());
        EXPECT_EQ(p.Etiket[5]->text(), QString());
    });
    EXPECT_EQ(sorulanlar(), QStringList());
}

TEST_F(IadeListesi, KeysTypedWhileTheListIsRebuiltReachTheFindBoxInOrder)
{
    komutla<Pencere>(208, [&](Pencere& p) {
        // While the first firm's list is built the user takes the letter back and types another
        // firm's name, which is then listed.
        QStringList yapılanlar;
        işSırasında::Kanca kanca(p, [&](int yapılan) {
            yapılanlar << p.FirmaListesi->text(p.FirmaListesi->listIndex());
            if (yapılan == 0) işSırasında::yaz(işSırasında::ilerlemePenceresi(), QStringLiteral("\bo'"));
        });
        sürme::odakla(p.FirmaBulKutusu);
        sürme::yaz(p.FirmaBulKutusu, QStringLiteral("ç"));

        EXPECT_TRUE(sürme::bekle([&] { return p.FirmaBulKutusu->text() == QStringLiteral("O'"); }))
            << p.FirmaBulKutusu->text().toStdString();
        EXPECT_EQ(yapılanlar, QStringList({"ÇINAR MAĞAZALARI", "O'NEİL LTD"}));
        EXPECT_EQ(p.FirmaListesi->itemData(p.FirmaListesi->listIndex()), 4);
        EXPECT_EQ(listeSatırları(*p.İadeListesi), QList<QStringList>({kİade5}));
        EXPECT_EQ(p.ToplamİadeKutusu->text(), QStringLiteral("5,00"));
    });
    EXPECT_EQ(sorulanlar(), QStringList());
}

TEST_F(IadeListesi, ThePrintNamesTheFirmInItsTitleAndEndsWithTheTotalBox)
{
    komutla<Pencere>(208, [&](Pencere& p) {
        dönemSeç(*p.Dönem, 1);
        firmaSeç(p, 1);
        yazdır(p.YazdırDüğmesi);
    });
    ASSERT_NE(tuval, nullptr);
    EXPECT_EQ(printedTexts(*tuval), (std::vector<PrintedText>{
                                        centredTitle("İade Edilen Ürünler Listesi (ÇINAR MAĞAZALARI)"),
                                        {"Ürün Kodu", 15, 27, 9, true, false},
                                        {"Ürün Adı", 50, 27, 9, true, false},
                                        {"Deposu", 100, 27, 9, true, false},
                                        {"Tarihi", 155, 27, 9, true, false},
                                        endingAt("Miktarı", 190, 27, 9, true),
                                        {"P-100", 15, 34.5, 8, false, false},
                                        {"PAMUK İPLİĞİ", 50, 34.5, 8, false, false},
                                        {"MERKEZ DEPO", 100, 34.5, 8, false, false},
                                        {"02.03.2026", 155, 34.5, 8, false, false},
                                        endingAt("2,00", 190, 34.5, 8, false),
                                        {"Toplam İade:", 155, 43.5, 9, true, false},
                                        endingAt("2,00", 190, 43.5, 9, true),
                                    }));
    EXPECT_EQ(sorulanlar(), QStringList());
}

TEST_F(IadeListesi, TheTotalsLabelEndsBeforeItsFigureUpToTheLargestTotalAndStaysAt155WhileThereIsRoom)
{
    // The print takes the total box's text as it is; here the box holds totals up to the largest
    // the window's total keeps, 64 bits of hundredths.
    const struct {
        QString toplam;
        bool yerinde;  // the label at 155, where the layout puts it
    } durumlar[] = {
        {QStringLiteral("1.000,00"), true},
        {QStringLiteral("100.000,00"), false},
        {QStringLiteral("1.234.567,89"), false},
        {regional::formatCents(std::numeric_limits<qint64>::max()), false},
    };
    komutla<Pencere>(208, [&](Pencere& p) {
        dönemSeç(*p.Dönem, 1);
        firmaSeç(p, 1);
        for (const auto& d : durumlar) {
            SCOPED_TRACE(d.toplam.toStdString());
            p.ToplamİadeKutusu->setText(d.toplam);

            yazdır(p.YazdırDüğmesi);

            ASSERT_NE(tuval, nullptr);
            // The texts of this print: the printer keeps its canvas from one document to the next.
            const auto yazı = [&](const QString& metin) {
                for (const printing::RecordedText& t : tuval->texts())
                    if (t.document == tuval->endedDocuments() && t.text == metin) return t;
                return printing::RecordedText{0, 0, -1000, -1000, metin, {}};
            };
            const printing::RecordedText etiket = yazı(QStringLiteral("Toplam İade:"));
            const printing::RecordedText değer = yazı(d.toplam);
            EXPECT_EQ(etiket.y, 43.5);
            EXPECT_EQ(değer.y, etiket.y);
            EXPECT_NEAR(değer.x + printedWidth(d.toplam, 9, true), 190, 1e-9);
            const double etiketSağı = etiket.x + printedWidth(etiket.text, 9, true);
            EXPECT_LT(etiketSağı, değer.x);
            if (d.yerinde)
                EXPECT_EQ(etiket.x, 155);
            else
                EXPECT_NEAR(etiketSağı, değer.x - 1, 1e-9);
        }
    });
    EXPECT_EQ(sorulanlar(), QStringList());
}

TEST_F(IadeListesi, TheExportNamesItsSheetAfterTheCaptionAndItsTitleAfterTheCaptionAndTheFirm)
{
    QString dosya;
    komutla<Pencere>(208, [&](Pencere& p) {
        firmaSeç(p, 4);
        dosya = aktar(p.MSExceleAktarDüğmesi);
    });
    EXPECT_EQ(sorulanlar(), QStringList());
    const xlsx::ReadBack kitap(dosya);
    ASSERT_TRUE(kitap.ok());
    EXPECT_EQ(kitap.sheetName(), QStringLiteral("İade Edilen Ürünler Listesi"));
    xlsx::expectTitleRow(kitap, QStringLiteral("A1:E1"), QStringLiteral("İade Edilen Ürünler Listesi (O'NEİL LTD)"), 14);
    const QStringList başlıklar = {"Ürün Kodu", "Ürün Adı", "Deposu", "İade Tarihi", "İade Miktarı"};
    const double genişlikler[] = {12, 22, 18, 12, 12};
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(kitap.text(2, c), başlıklar[c - 1]);
        EXPECT_EQ(kitap.columnWidth(c), genişlikler[c - 1]);
        EXPECT_EQ(xlsx::shownText(kitap, 3, c), kİade5[c - 1]);
    }
    EXPECT_EQ(kitap.lastRow(), 3);
}

}  // namespace
