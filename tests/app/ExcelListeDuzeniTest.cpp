// The export layout over its values: the list variant with a larger title and information rows,
// a code with no layout, the test for a spreadsheet program, long lists, and an export that fails
// at one of its steps.
#include "app/output/ExcelListeDuzeni.h"
#include "app/progress/IlerlemeGosterFormu.h"
#include "app/progress/IlerlemeIsleri.h"
#include "app/shared/Pencere.h"
#include "platform/controls/ListView.h"
#include "platform/system/RunTimeError.h"
#include "tests/app/FrameFixture.h"
#include "tests/support/ScriptedModalRunner.h"
#include "tests/support/XlsxReadBack.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

namespace {

// A list window as small as an export needs: its list and its values.
class AktaranPencere : public Pencere, public İlerlemeHedefi {
public:
    AktaranPencere() : liste(new controls::ListView(this)) {}
    // Reached through the finder when the export's job runs. It reads düzen only then, so a test
    // may change the values at any time before it starts the export.
    void MSExceleAktar() override { ExcelListeDüzeni(düzen, *liste); }

    controls::ListView* liste;
    ExcelDüzeniDeğerleri düzen;
};

// The list variant: the exit-reason list's values.
ExcelDüzeniDeğerleri nedenListesiDüzeni()
{
    // The values are positional, so their order has to follow the fields of the struct. The sheet
    // they give has the title in row 1, the information in rows 2 and 3, an empty row 4, the heads
    // in row 5 and the items from row 6 on, over columns 1 to 6; the closing 5 and 6 are the
    // columns whose cells become numbers.
    return {24,
            QStringLiteral("Stok Listesi"),
            QStringLiteral("Çıkış Nedenine Göre Stok Listesi"),
            14,
            QStringLiteral("A1:F1"),
            {{QStringLiteral("Çıkış Nedeni:"), QStringLiteral("Tüm Çıkışlar")}, {QStringLiteral("Dönemi:"), QStringLiteral("Tüm Tarihler")}},
            5,
            6,
            1,
            6,
            {5, 6}};
}

// Gives an export what it meets on its way: a job under code 24, a window for that code, a cache
// folder, a registered spreadsheet program and a shell that records what it opens. A test adds
// rows, may change pencere.düzen, calls aktar() and reads the recorded workbook back.
class ExcelListeDüzeniTesti : public FrameTest {
protected:
    // The finder set here captures this and hands out the address of pencere, so it must not
    // outlive the fixture. The finder it replaces is kept, and the destructor's body puts it back
    // while pencere still exists.
    ExcelListeDüzeniTesti()
        : öncekiBulucu(İlerlemeHedefiBulucusunuDeğiştir([this](std::uint8_t kod) { return kod == 24 ? &pencere : nullptr; }))
    {
        İlerlemeİşiniKaydet(24, Aktarmaİşi());
        QDir().mkpath(önbellek());
        kayıt.set(sys::RegistryRoot::ClassesRoot, QStringLiteral("Excel.Application"), QString(), QStringLiteral("calc.desktop"));
        pencere.düzen = nedenListesiDüzeni();
        // Widths are in the list's own units, a hundredth of the sheet's: 1400 comes out as 14.
        // The last one, 1240, comes out as 12.43 and not 12.40, which the tolerance of 0.01 in the
        // layout test tells apart.
        const std::pair<const char*, int> sütunlar[] = {{"Ürün Kodu", 1400}, {"Ürün Adı", 2600}, {"Deposu", 2400},
                                                        {"Firması", 2200},   {"Çıkan Miktar", 1200}, {"Ağırlığı", 1240}};
        for (const auto& [başlık, genişlik] : sütunlar) pencere.liste->addColumn(QString::fromUtf8(başlık), genişlik);
    }
    ~ExcelListeDüzeniTesti() override
    {
        İlerlemeHedefiBulucusunuDeğiştir(öncekiBulucu);
        Formlar::HepsiniKaldır();
    }

    QString önbellek() const { return kök.filePath(QStringLiteral("cache")); }
    QStringList dosyalar() const { return QDir(önbellek()).entryList(QDir::Files | QDir::Hidden); }
    void satırEkle(int sayı)
    {
        // The code is padded to at least four digits, so 7 gives 0007 while 33000 keeps its five.
        // With the fixture's layout, item i lands on sheet row 5 + i, which is where the row
        // numbers in the tests come from.
        for (int i = 1; i <= sayı; ++i)
            pencere.liste->addRow({QStringLiteral("%1").arg(i, 4, 10, QChar(u'0')), QStringLiteral("ÜRÜN %1").arg(i),
                                   QStringLiteral("MERKEZ DEPO"), QStringLiteral("ÇINAR"), QStringLiteral("1.234,50"),
                                   QStringLiteral("12,00")});
    }
    void aktar() { ExceleAktarmayıBaşlat(*pencere.liste, 24, nullptr); }

    QTemporaryDir kök;
    // Built from kök, which therefore has to be declared first. The path must stay the same as in
    // önbellek(), the folder that the constructor creates.
    FakeFolders klasörler{kök.path(), kök.path(), kök.filePath(QStringLiteral("cache"))};
    FakeRegistry kayıt;
    RecordingShell kabuk;
    ScriptedModalRunner koşucu;
    AktaranPencere pencere;
    İlerlemeHedefiBulucu öncekiBulucu;
};

TEST_F(ExcelListeDüzeniTesti, TheListVariantPutsALargerTitleAndTheInformationRowsAboveTheHeads)
{
    satırEkle(2);
    aktar();

    ASSERT_EQ(kabuk.opened.size(), 1);
    const xlsx::ReadBack kitap(kabuk.opened[0].toLocalFile());
    EXPECT_EQ(kitap.sheetName(), QStringLiteral("Stok Listesi"));
    xlsx::expectTitleRow(kitap, QStringLiteral("A1:F1"), QStringLiteral("Çıkış Nedenine Göre Stok Listesi"), 14);

    EXPECT_EQ(kitap.text(2, 1), QStringLiteral("Çıkış Nedeni:"));
    EXPECT_TRUE(kitap.format(2, 1).bold);
    EXPECT_EQ(kitap.text(2, 2), QStringLiteral("Tüm Çıkışlar"));
    EXPECT_FALSE(kitap.format(2, 2).bold);
    EXPECT_EQ(kitap.text(3, 1), QStringLiteral("Dönemi:"));
    EXPECT_EQ(kitap.text(3, 2), QStringLiteral("Tüm Tarihler"));
    // A null cell means that nothing was written there, not even an empty text, so row 4 is a true
    // gap between the information rows and the heads.
    for (int sütun = 1; sütun <= 6; ++sütun) EXPECT_EQ(kitap.cell(4, sütun), nullptr);

    const QStringList başlıklar = {"Ürün Kodu", "Ürün Adı", "Deposu", "Firması", "Çıkan Miktar", "Ağırlığı"};
    const double genişlikler[] = {14, 26, 24, 22, 12, 12.43};
    for (int sütun = 1; sütun <= 6; ++sütun) {
        EXPECT_EQ(kitap.text(5, sütun), başlıklar[sütun - 1]);
        EXPECT_TRUE(kitap.format(5, sütun).bold);
        EXPECT_TRUE(kitap.format(5, sütun).wrap);
        EXPECT_NEAR(*kitap.columnWidth(sütun), genişlikler[sütun - 1], 0.01);
    }
    EXPECT_EQ(kitap.text(6, 1), QStringLiteral("0001"));
    EXPECT_EQ(kitap.text(7, 2), QStringLiteral("ÜRÜN 2"));
    EXPECT_EQ(kitap.lastRow(), 7);
    EXPECT_EQ(kitap.lastColumn(), 6);
}

// A figure goes to the sheet as a number with two decimals whatever form its list shows it in; a
// text column keeps a text that looks like a number, and a figure cell left empty stays empty.
TEST_F(ExcelListeDüzeniTesti, TheFiguresOfTheListAreNumbersInTheSheetAndItsTextsStayTexts)
{
    // An expected figure without a value stands for a cell that must hold no number. In the others
    // the dot groups thousands and the comma starts the decimals: 1.234,50 is 1234.5 and
    // 1.234.567,89 is 1234567.89.
    const struct {
        const char* kod;
        const char* miktar;
        const char* ağırlık;
        std::optional<double> miktarSayısı, ağırlıkSayısı;
    } satırlar[] = {
        {"0", "0", "0", 0.0, 0.0},
        {"0012", "1.234,50", "-5,00", 1234.5, -5.0},
        {"K-1", "12", "0,1", 12.0, 0.1},
        {"K-2", "", "1.234.567,89", std::nullopt, 1234567.89},
    };
    for (const auto& r : satırlar)
        pencere.liste->addRow({QString::fromUtf8(r.kod), QStringLiteral("ÜRÜN"), QStringLiteral("MERKEZ DEPO"), QStringLiteral("0"),
                               QString::fromUtf8(r.miktar), QString::fromUtf8(r.ağırlık)});
    aktar();

    ASSERT_EQ(kabuk.opened.size(), 1);
    const xlsx::ReadBack kitap(kabuk.opened[0].toLocalFile());
    for (int i = 0; i < 4; ++i) {
        const auto& r = satırlar[i];
        const int satır = 6 + i;
        SCOPED_TRACE(r.kod);
        EXPECT_EQ(kitap.text(satır, 1), QString::fromUtf8(r.kod));
        EXPECT_EQ(kitap.text(satır, 4), QStringLiteral("0"));
        for (const auto& [sütun, sayı] : {std::pair(5, r.miktarSayısı), std::pair(6, r.ağırlıkSayısı)}) {
            const xlsx::ReadCell* hücre = kitap.cell(satır, sütun);
            if (!sayı) {
                // Either no cell or a cell of empty text is accepted; a zero written for the empty
                // figure would fail here.
                EXPECT_TRUE(!hücre || (!hücre->isNumber && hücre->text.isEmpty()));
                continue;
            }
            ASSERT_TRUE(hücre && hücre->isNumber) << "column " << sütun;
            EXPECT_DOUBLE_EQ(hücre->number, *sayı);
            EXPECT_EQ(kitap.format(satır, sütun).numberFormat, QStringLiteral("#,##0.00"));
        }
    }
    EXPECT_EQ(kitap.lastRow(), 9);
}

// A cell's kind comes from its column: a name or a code that looks like a figure or a date stays
// the text it is, and so does an information row's text; figures are numbers and dates dates.
TEST_F(ExcelListeDüzeniTesti, OnlyTheColumnsOfFiguresAndDatesHoldNumbersAndDates)
{
    // The same text, 1.234,50, goes into an information row, into column 2 and into column 5, and
    // only the last may turn into a number. Column 4 becomes a date column for this case, while 5
    // and 6 remain the fixture's figure columns.
    pencere.düzen.bilgiSatırları[0].değer = QStringLiteral("1.234,50");
    pencere.düzen.tarihSütunları = {4};
    pencere.liste->addRow({QStringLiteral("01.02.2026"), QStringLiteral("1.234,50"), QStringLiteral("-5,00"),
                           QStringLiteral("05.03.2026"), QStringLiteral("1.234,50"), QStringLiteral("0,10")});
    aktar();

    ASSERT_EQ(kabuk.opened.size(), 1);
    const xlsx::ReadBack kitap(kabuk.opened[0].toLocalFile());
    EXPECT_EQ(kitap.text(2, 2), QStringLiteral("1.234,50"));
    for (const auto& [sütun, metin] : {std::pair(1, "01.02.2026"), std::pair(2, "1.234,50"), std::pair(3, "-5,00")}) {
        const xlsx::ReadCell* hücre = kitap.cell(6, sütun);
        ASSERT_TRUE(hücre) << "column " << sütun;
        EXPECT_FALSE(hücre->isNumber) << "column " << sütun;
        EXPECT_EQ(hücre->text, QString::fromUtf8(metin));
    }
    // Dates are stored as day numbers. 1 January 2026 is 46023, and 31 + 28 + 4 days later is 5
    // March, 46086; reading 05.03.2026 month first would give 3 May, 46145.
    const struct {
        int sütun;
        const char* biçim;
        double değer;
    } sayılar[] = {{4, "dd.mm.yyyy", 46086}, {5, "#,##0.00", 1234.5}, {6, "#,##0.00", 0.1}};
    for (const auto& d : sayılar) {
        const xlsx::ReadCell* hücre = kitap.cell(6, d.sütun);
        ASSERT_TRUE(hücre && hücre->isNumber) << "column " << d.sütun;
        EXPECT_DOUBLE_EQ(hücre->number, d.değer);
        EXPECT_EQ(kitap.format(6, d.sütun).numberFormat, QString::fromUtf8(d.biçim));
    }
}

// The slips' values are read back from the workbooks their windows write (ExceleAktarma); a code
// with no row in the table exports nothing.
TEST_F(ExcelListeDüzeniTesti, AJobCodeThatExportsNothingHasNoLayout)
{
    EXPECT_THROW(ExcelDüzeniAl(30), sys::RunTimeError);
}

TEST_F(ExcelListeDüzeniTesti, TheExportRunsOnlyWhenTheDesktopNamesASpreadsheetProgram)
{
    // QVariant() is a missing value and QString() a value that is there but empty; the 1 is a
    // value of the wrong type. Of the four, only the text with something in it lets the export
    // run.
    const struct {
        const char* ne;
        QVariant değer;
        bool aktarılır;
    } durumlar[] = {
        {"a program", QStringLiteral("calc.desktop"), true},
        {"no value", QVariant(), false},
        {"an empty text", QString(), false},
        {"a number", 1, false},
    };
    satırEkle(2);
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        // The cases share one shell and one set of boxes. The opened list is emptied for each
        // case, whereas the boxes keep adding up, so they are compared with the count taken before
        // the export.
        kabuk.opened.clear();
        const qsizetype önceki = boxes.asked().size();
        kayıt.set(sys::RegistryRoot::ClassesRoot, QStringLiteral("Excel.Application"), QString(), d.değer);

        aktar();

        if (d.aktarılır) {
            EXPECT_EQ(boxes.asked().size(), önceki);
            ASSERT_EQ(kabuk.opened.size(), 1);
            const xlsx::ReadBack kitap(kabuk.opened[0].toLocalFile());
            EXPECT_EQ(kitap.text(7, 2), QStringLiteral("ÜRÜN 2"));
            EXPECT_EQ(kitap.lastRow(), 7);
        } else {
            ASSERT_EQ(boxes.asked().size(), önceki + 1);
            EXPECT_EQ(boxes.asked().back().text, QStringLiteral("Bilgisayarınızda MS Excel kurulu değil!"));
            EXPECT_TRUE(kabuk.opened.isEmpty());
        }
    }
    // One file after four runs: the accepted case wrote it and the three refused ones wrote
    // nothing.
    EXPECT_EQ(dosyalar().size(), 1);
}

TEST_F(ExcelListeDüzeniTesti, AListLongerThanSixteenBitRowNumbersExportsWhole)
{
    // A single list column is enough, as only the row count matters: 33000 is above 32767, the
    // largest signed 16-bit number, and with the first item on row 6 the last one falls on row
    // 33005.
    pencere.düzen.ilkListeSütunu = pencere.düzen.sonListeSütunu = 1;
    pencere.düzen.birleşikAlan = QStringLiteral("A1:B1");
    satırEkle(33000);
    aktar();

    ASSERT_EQ(kabuk.opened.size(), 1);
    const xlsx::ReadBack kitap(kabuk.opened[0].toLocalFile());
    EXPECT_EQ(kitap.lastRow(), 33005);
    EXPECT_EQ(kitap.text(33005, 1), QStringLiteral("33000"));
    EXPECT_EQ(boxes.texts(), QStringList());
}

// The first failure ends the export: the error box once, after the sheet has been emptied and
// shown; then the progress window goes.
TEST_F(ExcelListeDüzeniTesti, AStepThatFailsIsReportedOnceAfterTheSheetIsEmptiedAndTheExportEnds)
{
    satırEkle(50);
    // With a dash in place of the colon this is no cell range, so the step that uses it for the
    // title fails. The answer is queued before the export starts because the box asks while the
    // export is still running.
    pencere.düzen.birleşikAlan = QStringLiteral("A1-F1");
    boxes.answer(controls::Answer::Yes);
    aktar();

    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked()[0].title, QStringLiteral("Hata oluştu!"));
    EXPECT_EQ(boxes.asked()[0].icon, controls::Icon::Critical);
    EXPECT_EQ(ExcelUygulaması, nullptr);
    EXPECT_EQ(Formlar::Açık<İlerlemeGösterFormu>(), nullptr);
    EXPECT_TRUE(koşucu.showings().back().closedItself);
    // The user has the emptied workbook in front of him.
    ASSERT_EQ(kabuk.opened.size(), 1);
    const xlsx::ReadBack kitap(kabuk.opened[0].toLocalFile());
    EXPECT_EQ(kitap.sheetName(), QStringLiteral("Stok Listesi"));
    EXPECT_EQ(kitap.lastRow(), 0);
}

TEST_F(ExcelListeDüzeniTesti, AWorkbookThatCannotBeWrittenIsTheOneFailureAndLeavesNoFile)
{
    // A plain file takes the place and the name of the cache folder, so no path below it can be
    // created and writing the workbook has to fail.
    QDir(önbellek()).removeRecursively();
    QFile engel(önbellek());
    ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
    engel.close();
    satırEkle(3);
    boxes.answer(controls::Answer::Yes);
    aktar();

    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_TRUE(boxes.asked()[0].text.contains(QStringLiteral("Hata Kodu: 75")));
    EXPECT_EQ(Formlar::Açık<İlerlemeGösterFormu>(), nullptr);
    EXPECT_TRUE(kabuk.opened.isEmpty());
    // Looks in the folder above, since the cache path is now a file: the blocking file has to be
    // the only one there, with no half-written workbook beside it.
    EXPECT_EQ(QDir(kök.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("cache")});
}

TEST_F(ExcelListeDüzeniTesti, AnsweringNoToTheErrorBoxEndsTheProgram)
{
    satırEkle(3);
    pencere.düzen.birleşikAlan = QStringLiteral("A1-F1");
    boxes.answer(controls::Answer::No);
    // Called without the progress job, so the end that follows the answer No reaches the test
    // directly as ProgramEnded. The unusable range is the same as in the case answered Yes; only
    // the answer differs.
    EXPECT_THROW(ExcelListeDüzeni(pencere.düzen, *pencere.liste), ProgramEnded);
    EXPECT_EQ(boxes.asked().size(), 1);
}

}  // namespace
