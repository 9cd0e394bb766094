// The spreadsheet export of the entry, exit and transfer windows: the pending list as a slip in a
// new workbook, read back from the written file.
#include "platform/controls/ProgressBar.h"
#include "tests/movements/HareketFixture.h"
#include "tests/support/XlsxReadBack.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

namespace {

// The desktop's open, which also notes what the progress window showed at that moment.
class AçanKabuk : public RecordingShell {
public:
    // Runs in the middle of the export, while the progress window is still up; once the button's
    // click has returned the window is gone and its state could no longer be read.
    bool openFile(const QString& path, const QString& contentType) override
    {
        açılanlar.append(path);
        // Without a progress window the fields keep their former values, so an export that shows
        // none does not end in a crash here but in a failed comparison in the test.
        if (İlerlemeGösterFormu* ilerleme = Formlar::Açık<İlerlemeGösterFormu>()) {
            ilerlemeBaşlığı = ilerleme->windowTitle();
            ilerlemeEtiketi = ilerleme->Etiket->text();
            ilerlemeEnÇok = ilerleme->İlerlemeÇubuğu->maximum();
            ilerlemeDeğeri = ilerleme->İlerlemeÇubuğu->value();
        }
        // The base class still records the call and gives the result, so the export sees the same
        // shell as in other tests.
        return RecordingShell::openFile(path, contentType);
    }
    QStringList açılanlar;
    QString ilerlemeBaşlığı;
    QString ilerlemeEtiketi;
    // Starts at -1, a value the expected 3 cannot be mistaken for; the same holds for the field
    // below.
    int ilerlemeEnÇok = -1;
    int ilerlemeDeğeri = -1;
};

enum class Tür { Giriş, Çıkış, Transfer };

// What one window's slip must look like. The sheet counts its columns from 1 and the list its own
// from 0, with the exported ones beginning at ilkSütun.
struct PencereDeğerleri {
    const char* ad;
    Tür tür;
    const char* sayfa;
    const char* başlık;
    const char* alan;
    QStringList başlıklar;
    std::vector<double> genişlikler;
    // The list column that lands in sheet column 1. With 5, sheet column c comes from list column
    // 5 + c - 1.
    int ilkSütun;
    int miktarSütunu;  // in the list, by creation index
};

std::vector<PencereDeğerleri> pencereler()
{
    return {
        {"entry", Tür::Giriş, "Giriş Fişi", "Depo/Stok Giriş Fişi", "A1:G1",
         {"Tarihi", "Firması", "Ürün Kodu", "Ürün Adı", "Depo Adı", "Miktarı", "Miktar Ağırlığı"},
         {12, 16, 13, 20, 19, 13, 13}, 5, 10},
        {"exit", Tür::Çıkış, "Çıkış Fişi", "Depo/Stok Çıkış Fişi", "A1:H1",
         {"Çıkış Nedeni", "Tarihi", "Firması", "Ürün Kodu", "Ürün Adı", "Depo Adı", "Miktarı", "Miktar Ağırlığı"},
         {0.01, 12, 19, 12, 20, 19, 12, 12}, 5, 11},
        {"transfer", Tür::Transfer, "Transfer Fişi", "Depo/Stok Transfer Fişi", "A1:G1",
         {"Tarihi", "Çıkan Depo", "Ürün Kodu", "Ürün Adı", "Giren Depo", "Miktarı", "Miktar Ağırlığı"},
         {12, 19, 12, 20, 19, 12, 12}, 5, 10},
    };
}

class ExceleAktarma : public HareketTest {
protected:
    ExceleAktarma()
    {
        // This product becomes number 4, the one used by the stock loop and by the third line. Its
        // code 0012 would turn into 12 if it were written as a number.
        db.execute(QStringLiteral("INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi, BirimAgirligi) VALUES ('0012', 'ÇİVİ', 0.5)"));
        // The exit and transfer windows refuse more than the stock holds, and the largest line
        // takes 1234,5; 5000 of each product leaves room for it.
        for (int ürün : {1, 2, 4}) girişYap(ürün, 1, "5000");
        QDir().mkpath(önbellek());
        // The export looks here to tell whether a spreadsheet program is installed. A value that
        // is not empty means yes; the test without a program sets it back to empty.
        kayıt.set(sys::RegistryRoot::ClassesRoot, QStringLiteral("Excel.Application"), QString(), QStringLiteral("calc.desktop"));
    }

    // Three lines out of quantity order; the third product's code has leading zeros.
    static constexpr Satır kSatırlar[] = {{2, "2", 0}, {1, "1234,5", 3}, {4, "3", 6}};

    QString önbellek() const { return kök.filePath(QStringLiteral("cache")); }
    // Hidden files are listed too, so a leftover temporary file with a leading dot would be
    // counted.
    QStringList dosyalar() const { return QDir(önbellek()).entryList(QDir::Files | QDir::Hidden); }

    YapılacakListeDüzeni& aç(Tür tür)
    {
        switch (tür) {
        case Tür::Giriş: return girişPenceresi();
        case Tür::Çıkış: return çıkışPenceresi();
        // Transfer leaves the switch for the return at the end, which gives the function a value
        // on every path without a default branch.
        case Tür::Transfer: break;
        }
        return transferPenceresi();
    }

    // The lines go in by way of the window's own controls, so they pass its add checks and the
    // window is left in the state a user would have.
    YapılacakListeDüzeni& doluPencere(Tür tür)
    {
        YapılacakListeDüzeni& p = aç(tür);
        for (const Satır& s : kSatırlar) satırEkle(p, s);
        return p;
    }

    // Must stand before klasörler, whose initializer reads its path; members are built in the
    // order of their declaration.
    QTemporaryDir kök;
    FakeFolders klasörler{kök.path(), kök.path(), kök.filePath(QStringLiteral("cache"))};
    FakeRegistry kayıt;
    AçanKabuk kabuk;
};

TEST_F(ExceleAktarma, EachWindowWritesItsSlipWithTheListsRowsInTheOrderAHeaderSortLeft)
{
    for (const PencereDeğerleri& d : pencereler()) {
        SCOPED_TRACE(d.ad);
        YapılacakListeDüzeni& p = doluPencere(d.tür);
        controls::ListView& liste = p.YapılacakListe();
        // Quantities ascending: 2, 3, 1234,5.
        başlığaTıkla(liste, d.miktarSütunu);
        // Shows that the sort went by number. As text, 1.234,50 would come before 2,00 and stand
        // in the first row instead of the last.
        ASSERT_EQ(liste.cellText(2, d.miktarSütunu), QStringLiteral("1.234,50"));
        // The three windows share this one shell, and the path is read from index 0 below.
        kabuk.açılanlar.clear();

        sürme::tıkla(p.ListeyiExceleAktarDüğmesi);

        EXPECT_EQ(sorulanlar(), QStringList());
        EXPECT_EQ(Formlar::Açık<İlerlemeGösterFormu>(), nullptr);
        // The export must have let go of its spreadsheet object as well as closed the progress
        // window.
        EXPECT_EQ(ExcelUygulaması, nullptr);
        EXPECT_EQ(kabuk.ilerlemeBaşlığı, QStringLiteral("MS Excel'e Aktarılıyor..."));
        EXPECT_EQ(kabuk.ilerlemeEtiketi, QStringLiteral("MS Excel'e aktarılırken lütfen, bekleyiniz!"));
        // The bar runs over the lines, three here, and stands at its end when the file is opened.
        EXPECT_EQ(kabuk.ilerlemeEnÇok, 3);
        EXPECT_EQ(kabuk.ilerlemeDeğeri, 3);
        // Stops the test if no file was opened, because the next line takes the first path.
        ASSERT_EQ(kabuk.açılanlar.size(), 1);
        const xlsx::ReadBack kitap(kabuk.açılanlar[0]);
        ASSERT_TRUE(kitap.ok());

        const int sütunSayısı = static_cast<int>(d.başlıklar.size());
        EXPECT_EQ(kitap.sheetName(), QString::fromUtf8(d.sayfa));
        xlsx::expectTitleRow(kitap, QString::fromUtf8(d.alan), QString::fromUtf8(d.başlık), 11);
        for (int c = 1; c <= sütunSayısı; ++c) {
            SCOPED_TRACE(c);
            EXPECT_EQ(kitap.text(2, c), d.başlıklar[c - 1]);
            const xlsx::ReadFormat f = kitap.format(2, c);
            EXPECT_TRUE(f.bold && f.wrap && f.horizontal == QStringLiteral("center") && f.vertical == QStringLiteral("center"));
            ASSERT_TRUE(kitap.columnWidth(c));
            // The hiding width of 0.01 is checked by a bound, the ordinary ones exactly.
            if (d.genişlikler[c - 1] < 1)
                EXPECT_LT(*kitap.columnWidth(c), 0.1);
            else
                EXPECT_EQ(*kitap.columnWidth(c), d.genişlikler[c - 1]);
        }
        // List row 0 is sheet row 3, below the title and the headings. The shown texts are
        // compared, so numbers and dates must look in the sheet as they do in the list.
        for (int r = 0; r < 3; ++r)
            for (int c = 1; c <= sütunSayısı; ++c)
                EXPECT_EQ(xlsx::shownText(kitap, r + 3, c), liste.cellText(r, d.ilkSütun + c - 1)) << "row " << r + 3 << " column " << c;
        // Title, headings and three lines make five rows; nothing follows the last line.
        EXPECT_EQ(kitap.lastRow(), 5);
        EXPECT_EQ(kitap.lastColumn(), sütunSayısı);

        // Quantities and weights are numbers shown with two decimals, dates are dates, the code
        // with leading zeros stays text.
        const int miktar = d.miktarSütunu - d.ilkSütun + 1;
        ASSERT_TRUE(kitap.cell(5, miktar) && kitap.cell(5, miktar)->isNumber);
        EXPECT_DOUBLE_EQ(kitap.cell(5, miktar)->number, 1234.5);
        EXPECT_EQ(kitap.format(5, miktar).numberFormat, QStringLiteral("#,##0.00"));
        // 1234.5 pieces at 2.5 each. The weight stands in the column right after the quantity.
        EXPECT_DOUBLE_EQ(kitap.cell(5, miktar + 1)->number, 3086.25);
        const int tarih = d.tür == Tür::Çıkış ? 2 : 1;
        ASSERT_TRUE(kitap.cell(3, tarih) && kitap.cell(3, tarih)->isNumber);
        EXPECT_EQ(kitap.format(3, tarih).numberFormat, QStringLiteral("dd.mm.yyyy"));
        EXPECT_EQ(xlsx::shownText(kitap, 3, tarih), QStringLiteral("05.03.2026"));
        const int kod = d.tür == Tür::Çıkış ? 4 : 3;
        // Sheet row 4 is the second line after the sort, the 3 pieces of the product with code
        // 0012.
        EXPECT_EQ(kitap.text(4, kod), QStringLiteral("0012"));
        EXPECT_FALSE(kitap.cell(4, kod)->isNumber);
        if (d.tür == Tür::Çıkış) {
            // The reasons follow their lines through the sort: they were entered as 0, 3, 6 and
            // come out as 0, 6, 3, since the line with reason 3 has the largest quantity.
            EXPECT_EQ(kitap.text(3, 1), QStringLiteral("0"));
            EXPECT_EQ(kitap.text(4, 1), QStringLiteral("6"));
            EXPECT_EQ(kitap.text(5, 1), QStringLiteral("3"));
        }

        // Without a printer: the application's margins, no centring, no grid lines.
        EXPECT_NE(kitap.page().left, 0.6);
        EXPECT_FALSE(kitap.page().centredHorizontally);
        EXPECT_FALSE(kitap.page().printGridlines);

        // The window and its list as they were.
        EXPECT_TRUE(p.isVisible());
        EXPECT_EQ(liste.rowCount(), 3);
        // Emptied before closing, because a window with uncommitted lines asks a question on
        // closing; the next window of the loop then starts with a clean record.
        liste.clear();
        p.close();
    }
}

TEST_F(ExceleAktarma, WithAPrinterTheSheetGetsItsPageSetUp)
{
    YazıcıVar = true;
    YapılacakListeDüzeni& p = doluPencere(Tür::Çıkış);
    sürme::tıkla(p.ListeyiExceleAktarDüğmesi);

    ASSERT_EQ(kabuk.açılanlar.size(), 1);
    const xlsx::ReadPage sayfa = xlsx::ReadBack(kabuk.açılanlar[0]).page();
    // The same 0.6 that the test without a printer expects not to find on the left, so the margins
    // come from the printer branch.
    for (const auto& kenar : {sayfa.left, sayfa.right, sayfa.top, sayfa.bottom}) EXPECT_EQ(kenar, 0.6);
    EXPECT_TRUE(sayfa.centredHorizontally);
    EXPECT_TRUE(sayfa.printGridlines);
}

TEST_F(ExceleAktarma, AnEmptyListDoesNothingAndWithoutASpreadsheetProgramOnlyTheMessageComes)
{
    YapılacakListeDüzeni& p = aç(Tür::Giriş);
    const auto gösterimler = runner.showings().size();
    // Enabled by hand so that the click reaches the export even if an empty list has the button
    // disabled. The export must check the list itself.
    p.ListeyiExceleAktarDüğmesi->setEnabled(true);
    sürme::tıkla(p.ListeyiExceleAktarDüğmesi);
    EXPECT_EQ(sorulanlar(), QStringList());
    // No further window was shown, so the progress window did not even appear for a moment.
    EXPECT_EQ(runner.showings().size(), gösterimler);

    satırEkle(p, kSatırlar[0]);
    kayıt.set(sys::RegistryRoot::ClassesRoot, QStringLiteral("Excel.Application"), QString(), QString());
    sürme::tıkla(p.ListeyiExceleAktarDüğmesi);
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked()[0].text, QStringLiteral("Bilgisayarınızda MS Excel kurulu değil!"));
    EXPECT_EQ(boxes.asked()[0].icon, controls::Icon::Information);
    EXPECT_EQ(boxes.asked()[0].buttons, controls::Buttons::Ok);
    EXPECT_TRUE(boxes.asked()[0].centred);
    // The program is looked for before the progress window opens and before a file is made.
    EXPECT_EQ(runner.showings().size(), gösterimler);
    EXPECT_TRUE(dosyalar().isEmpty());
    EXPECT_TRUE(kabuk.açılanlar.isEmpty());
}

TEST_F(ExceleAktarma, TwoExportsInARowWriteTwoFilesAndLeaveTheFirstWhole)
{
    YapılacakListeDüzeni& p = doluPencere(Tür::Transfer);
    sürme::tıkla(p.ListeyiExceleAktarDüğmesi);
    ASSERT_EQ(kabuk.açılanlar.size(), 1);
    QFile ilk(kabuk.açılanlar[0]);
    ASSERT_TRUE(ilk.open(QIODevice::ReadOnly));
    // The bytes are kept rather than the content read from them, so that even a rewrite with the
    // same cells would show if it changed the file.
    const QByteArray önce = ilk.readAll();
    ilk.close();

    sürme::tıkla(p.ListeyiExceleAktarDüğmesi);

    ASSERT_EQ(kabuk.açılanlar.size(), 2);
    // The second export takes a name of its own. Under the same name it would replace a workbook
    // that the user may still have open.
    EXPECT_NE(kabuk.açılanlar[0], kabuk.açılanlar[1]);
    EXPECT_EQ(dosyalar().size(), 2);
    ASSERT_TRUE(ilk.open(QIODevice::ReadOnly));
    EXPECT_EQ(ilk.readAll(), önce);
    EXPECT_EQ(xlsx::ReadBack(kabuk.açılanlar[0]).lastRow(), 5);
    EXPECT_EQ(xlsx::ReadBack(kabuk.açılanlar[1]).lastRow(), 5);
}

TEST_F(ExceleAktarma, AWorkbookThatCannotBeWrittenGivesOneErrorBoxAndLeavesNoFile)
{
    YapılacakListeDüzeni& p = doluPencere(Tür::Çıkış);
    // The folder gives way to a plain file of the same name, so no workbook can be created beneath
    // it. The folder has to go first, since a file cannot be opened for writing where a directory
    // stands.
    QDir(önbellek()).removeRecursively();
    QFile engel(önbellek());
    ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
    engel.close();
    // Queued before the click, because the error box is asked and answered while the click is
    // still running.
    boxes.answer(controls::Answer::Yes);

    sürme::tıkla(p.ListeyiExceleAktarDüğmesi);

    const QStringList kutular = sorulanlar();
    ASSERT_EQ(kutular.size(), 1);
    EXPECT_TRUE(kutular[0].contains(QStringLiteral("Hata Kodu: 75")));
    // The failure must still take the path that cleans up: progress window closed, spreadsheet
    // object released, nothing handed to the shell.
    EXPECT_EQ(Formlar::Açık<İlerlemeGösterFormu>(), nullptr);
    EXPECT_EQ(ExcelUygulaması, nullptr);
    EXPECT_TRUE(kabuk.açılanlar.isEmpty());
    // The one file there is the obstacle itself, so nothing was written beside it either.
    EXPECT_EQ(QDir(kök.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("cache")});
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.YapılacakListe().rowCount(), 3);
}

}  // namespace
