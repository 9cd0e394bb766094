// The entry and exit lists opened by commands 206 and 207: the rows of each mode for a warehouse
// and a period, never a transfer; the refusals of the list button in their order; the headings of
// the last list built, as the print and the export show them.
#include "tests/movementlists/IslemListeleriFixture.h"

namespace {

using Pencere = GirişÇıkışİşlemleriListesiFormu;

// The tests on this fixture compare with the kGiriş and kÇıkış constants below, which repeat the
// rows written in the constructor. Change or add a row here and its constant has to follow,
// together with the cases whose warehouse and period take it in.
class GirisCikisListesi : public İşlemListeleriTest {
protected:
    GirisCikisListesi()
    {
        // After the table come firm, product, warehouse and reason, then the date as
        // month/day/year and the quantity with a decimal comma. The third entry, 1, 3, 3, 1, is
        // firm 1, product 3, warehouse 3 and comes back as kGiriş3. The entries are written newest
        // first while the lists are expected oldest first, so a list in the order of insertion
        // would fail.
        hareket("Giris", 1, 1, 1, 1, "3/5/2026", "10");
        hareket("Giris", 2, 2, 2, 1, "3/2/2026", "1234,5");
        hareket("Giris", 1, 3, 3, 1, "2/28/2026", "3");
        hareket("Giris", 1, 1, 1, 1, "12/31/2025", "7");
        // A transfer from MERKEZ DEPO to ŞUBE DEPO today: two rows of reason 99.
        hareket("Giris", 1, 2, 2, 99, "3/5/2026", "4");
        // This half shares warehouse 1 and 5 March with the plain exit written next, so neither
        // the warehouse nor the period can tell the two apart. Only the reason, 99, keeps it out
        // of the list.
        hareket("Cikis", 2, 2, 1, 99, "3/5/2026", "4");
        hareket("Cikis", 1, 1, 1, 0, "3/5/2026", "2");
        // Dated three days after the day the tests take as today: a list of all dates, or of the
        // current week, must not stop at today.
        hareket("Cikis", 2, 2, 2, 6, "3/8/2026", "1");
    }

    // The criteria as a user sets them (warehouse 0: all), then the list button.
    static void listele(Pencere& p, int depo, int öğe, QDate ilk = {}, QDate son = {})
    {
        // With depo 0 the check mark alone stands for all warehouses and the warehouse box is left
        // as it was. With another number the mark is taken away first and the warehouse picked
        // after it.
        p.TümDepolarıGösterOnayı->setChecked(depo == 0);
        if (depo) sürme::seç(p.DepoSeçKutusu, depo);
        // The dates count for item 4, the custom period; the other items are called with null
        // dates. Item -1 leaves no period chosen, and the list then covers all dates.
        dönemSeç(*p.Dönem, öğe, ilk, son);
        sürme::tıkla(p.ListeleDüğmesi);
    }
};

// The cells as text, the way the list shows them: dates as day.month.year, quantities with a dot
// for thousands, a comma and two decimals. The 1234,5 written by the fixture therefore reads
// 1.234,50 in kGiriş2.
const QStringList kGiriş1 = {"P-100", "PAMUK İPLİĞİ", "ANADOLU TEKSTİL", "05.03.2026", "10,00"};
const QStringList kGiriş2 = {"K-200", "KETEN KUMAŞ", "BOĞAZİÇİ İPLİK", "02.03.2026", "1.234,50"};
const QStringList kGiriş3 = {"Y-300", "YÜN ÇİLE", "ANADOLU TEKSTİL", "28.02.2026", "3,00"};
const QStringList kGiriş4 = {"P-100", "PAMUK İPLİĞİ", "ANADOLU TEKSTİL", "31.12.2025", "7,00"};
const QStringList kÇıkış1 = {"P-100", "PAMUK İPLİĞİ", "ÇINAR MAĞAZALARI", "05.03.2026", "2,00"};
const QStringList kÇıkış2 = {"K-200", "KETEN KUMAŞ", "DENİZ GİYİM", "08.03.2026", "1,00"};

TEST_F(GirisCikisListesi, EachModeListsItsMovementsOfAWarehouseAndAPeriodAndNeverATransfer)
{
    // Today is Thursday, 5 March 2026. The week runs from 2 to 8 March, so kGiriş3 of 28 February
    // drops out of the week and the month but stays in the year, while kGiriş4 of 31 December 2025
    // drops out of the year too. The custom period starts and ends exactly on the dates of two
    // entries, which shows that both ends belong to it.
    const struct {
        const char* ad;
        std::int32_t komut;
        int depo;
        int öğe;  // -1 all dates; 0 daily, 1 weekly, 2 monthly, 3 yearly, 4 custom
        QDate ilk, son;
        QList<QStringList> satırlar;
        const char* depoBaşlığı;
        const char* dönemBaşlığı;
    } durumlar[] = {
        {"entries, everything", 206, 0, -1, {}, {}, {kGiriş4, kGiriş3, kGiriş2, kGiriş1}, "Tüm Depolar", "Tüm Tarihler"},
        {"entries of one warehouse", 206, 2, -1, {}, {}, {kGiriş2}, "ŞUBE DEPO", "Tüm Tarihler"},
        {"today's entries", 206, 0, 0, {}, {}, {kGiriş1}, "Tüm Depolar", "05.03.2026 - 05.03.2026"},
        {"this week, Monday to Sunday", 206, 0, 1, {}, {}, {kGiriş2, kGiriş1}, "Tüm Depolar", "02.03.2026 - 08.03.2026"},
        {"this month", 206, 0, 2, {}, {}, {kGiriş2, kGiriş1}, "Tüm Depolar", "01.03.2026 - 31.03.2026"},
        {"this year", 206, 0, 3, {}, {}, {kGiriş3, kGiriş2, kGiriş1}, "Tüm Depolar", "01.01.2026 - 31.12.2026"},
        {"both ends of a custom period", 206, 0, 4, {2025, 12, 31}, {2026, 2, 28}, {kGiriş4, kGiriş3}, "Tüm Depolar",
         "31.12.2025 - 28.02.2026"},
        {"exits, everything", 207, 0, -1, {}, {}, {kÇıkış1, kÇıkış2}, "Tüm Depolar", "Tüm Tarihler"},
        {"today's exits of the transfer's source", 207, 1, 0, {}, {}, {kÇıkış1}, "MERKEZ DEPO", "05.03.2026 - 05.03.2026"},
        {"a warehouse without exits", 207, 3, -1, {}, {}, {}, "ARKA DEPO", "Tüm Tarihler"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        komutla<Pencere>(d.komut, [&](Pencere& p) {
            // One window class serves both commands; the mode shows in the caption, in the label
            // of the list and in the table the rows come from.
            const bool girişler = d.komut == 206;
            EXPECT_EQ(p.windowTitle(), girişler ? QStringLiteral("Giriş İşlemleri Listesi") : QStringLiteral("Çıkış İşlemleri Listesi"));
            EXPECT_EQ(p.Etiket[4]->text(), girişler ? QStringLiteral("&Giriş Listesi") : QStringLiteral("&Çıkış Listesi"));
            listele(p, d.depo, d.öğe, d.ilk, d.son);
            EXPECT_EQ(listeSatırları(*p.GirişÇıkışListesi), d.satırlar);
            // The count follows the rows of this build and is written for an empty list as well:
            // ARKA DEPO has no exits and must read (Toplam: 0).
            EXPECT_EQ(p.Etiket[5]->text(), QStringLiteral("(Toplam: %1)").arg(d.satırlar.size()));
            EXPECT_EQ(p.DepoBaşlığı, QString::fromUtf8(d.depoBaşlığı));
            EXPECT_EQ(p.DönemBaşlığı, QString::fromUtf8(d.dönemBaşlığı));
        });
        // An empty result is no error: the case without rows must pass without a message, like the
        // others.
        EXPECT_EQ(sorulanlar(), QStringList());
    }
}

TEST_F(GirisCikisListesi, TheListButtonRefusesInOrderAndKeepsTheListAndTheHeadingsOfTheLastBuild)
{
    komutla<Pencere>(207, [&](Pencere& p) {
        // A good build first, of both exits under the headings for everything. It is the state
        // that each refusal below has to leave untouched.
        listele(p, 0, -1);
        ASSERT_EQ(p.GirişÇıkışListesi->rowCount(), 2);
        // The cases build on each other and must stay in this order: each one mends what the case
        // before was refused for and leaves or adds the next fault. The warehouse picked in the
        // second case is still chosen in the third, and in the last build after the loop.
        const struct {
            const char* ad;
            std::function<void()> ölçütler;
            const char* mesaj;
            QWidget* odak;
        } durumlar[] = {
            {"no warehouse: the period is not looked at",
             [&] {
                 p.TümDepolarıGösterOnayı->setChecked(false);
                 // Custom dates in the wrong order are set before the period choice is cleared, so
                 // the period is unusable when the missing warehouse is reported. One message
                 // about the warehouse proves that this check comes first.
                 dönemSeç(*p.Dönem, 4, {2026, 3, 6}, {2026, 3, 1});
                 p.Dönem->DönemSeçKutusu->setListIndex(-1);
             },
             "Lütfen, bir DEPO seçiniz!", p.DepoSeçKutusu},
            {"no period", [&] { sürme::seç(p.DepoSeçKutusu, 1); }, "Lütfen, bir DÖNEM seçiniz ya da TARİH belirleyiniz!",
             p.Dönem->DönemSeçKutusu},
            {"a custom period ending before it starts", [&] { dönemSeç(*p.Dönem, 4, {2026, 3, 6}, {2026, 3, 1}); },
             "Bitiş tarihi, başlangıç tarihinden KÜÇÜK olamaz!", p.Dönem->BitişTarihiKutusu},
        };
        for (const auto& d : durumlar) {
            SCOPED_TRACE(d.ad);
            d.ölçütler();
            sürme::tıkla(p.ListeleDüğmesi);
            // Each pass expects exactly one message although the passes share the test, so
            // sorulanlar() has to hand out only what was asked since its last call.
            EXPECT_EQ(sorulanlar(), QStringList{QString::fromUtf8(d.mesaj)});
            // A refusal also puts the focus on the control the user has to correct, a different
            // one in each case.
            EXPECT_EQ(QApplication::focusWidget(), d.odak);
            EXPECT_EQ(listeSatırları(*p.GirişÇıkışListesi), (QList<QStringList>{kÇıkış1, kÇıkış2}));
            EXPECT_EQ(p.DepoBaşlığı, QStringLiteral("Tüm Depolar"));
            EXPECT_EQ(p.DönemBaşlığı, QStringLiteral("Tüm Tarihler"));
        }
        // The end takes the start's date; equal dates then pass.
        EXPECT_EQ(p.Dönem->BitişTarihiKutusu->date(), QDate(2026, 3, 6));
        // Warehouse 1 is still chosen from the second case, so of the two exits only that of 5
        // March in MERKEZ DEPO is left, and the headings change at last because this build goes
        // through.
        dönemSeç(*p.Dönem, 4, {2026, 3, 5}, {2026, 3, 5});
        sürme::tıkla(p.ListeleDüğmesi);
        EXPECT_EQ(listeSatırları(*p.GirişÇıkışListesi), QList<QStringList>{kÇıkış1});
        EXPECT_EQ(p.DepoBaşlığı, QStringLiteral("MERKEZ DEPO"));
    });
}

TEST_F(GirisCikisListesi, ThePrintShowsTheCaptionAndTheHeadingsOfTheLastBuildOverTheRowsInTheOrderShown)
{
    komutla<Pencere>(206, [&](Pencere& p) {
        // Warehouse 1 and today leave a single entry, kGiriş1, which keeps the expected page down
        // to one row.
        listele(p, 1, 0);
        // Criteria changed after the build: the paper still describes the rows it lists.
        sürme::seç(p.DepoSeçKutusu, 2);
        yazdır(p.YazdırDüğmesi);
    });
    // The page is examined after the command has returned; without this stop a print that never
    // began would be a null pointer in the next lines.
    ASSERT_NE(tuval, nullptr);
    // 14 pt bold title centred; 9 pt bold labels, colons 10 mm after them and regular values 12 mm
    // after the label and colon as regular text;
    // 9 pt bold heads; one 8 pt row: the quantity formatted anew and ending at 190; no total.
    EXPECT_EQ(printedTexts(*tuval), (std::vector<PrintedText>{
                                        centredTitle("Giriş İşlemleri Listesi"),
                                        {"Deposu", 15, 27, 9, true, false},
                                        {":", 15 + printedWidth("Deposu", 9, true) + 10, 27, 9, true, false},
                                        {"MERKEZ DEPO", 15 + printedWidth("Deposu:", 9, false) + 12, 27, 9, false, false},
                                        {"Dönemi", 15, 32, 9, true, false},
                                        {":", 15 + printedWidth("Dönemi", 9, true) + 10, 32, 9, true, false},
                                        {"05.03.2026 - 05.03.2026", 15 + printedWidth("Dönemi:", 9, false) + 12, 32, 9, false, false},
                                        {"Ürün Kodu", 15, 41.5, 9, true, false},
                                        {"Ürün Adı", 45, 41.5, 9, true, false},
                                        {"Firma Adı", 100, 41.5, 9, true, false},
                                        {"Tarihi", 155, 41.5, 9, true, false},
                                        endingAt("Miktarı", 190, 41.5, 9, true),
                                        {"P-100", 15, 49, 8, false, false},
                                        {"PAMUK İPLİĞİ", 45, 49, 8, false, false},
                                        {"ANADOLU TEKSTİL", 100, 49, 8, false, false},
                                        {"05.03.2026", 155, 49, 8, false, false},
                                        endingAt("10,00", 190, 49, 8, false),
                                    }));
    // The only line of the page: it lies below the row at 49 and runs from the first column at 15
    // to 190, where the quantities end.
    EXPECT_EQ(printedLines(*tuval), (std::vector<PrintedLine>{{15, 53.5, 190, 53.5}}));
    EXPECT_EQ(RaporBaşlığı, QStringLiteral("Giriş İşlemleri Listesi"));
    EXPECT_EQ(sorulanlar(), QStringList());
}

TEST_F(GirisCikisListesi, TheExportNamesItsSheetAndTitleAfterTheCaptionAndShowsTheHeadingsOfTheLastBuild)
{
    QString dosya;
    QList<QStringList> gösterilen;
    komutla<Pencere>(207, [&](Pencere& p) {
        listele(p, 0, -1);
        // The build puts 5 March with 2,00 before 8 March with 1,00; sorting by quantity turns the
        // two round. An export in the order of the build would therefore fail. The list counts the
        // quantity as column 5, though it is index 4 in the texts that satır() returns.
        başlığaTıkla(*p.GirişÇıkışListesi, 5);  // quantities ascending
        for (int i = 0; i < p.GirişÇıkışListesi->rowCount(); ++i) gösterilen << satır(*p.GirişÇıkışListesi, i);
        // Clearing the check mark without a new build must not reach the sheet, whose heading
        // still has to read Tüm Depolar.
        p.TümDepolarıGösterOnayı->setChecked(false);
        dosya = aktar(p.MSExceleAktarDüğmesi);
    });
    EXPECT_EQ(sorulanlar(), QStringList());
    const xlsx::ReadBack kitap(dosya);
    ASSERT_TRUE(kitap.ok());
    EXPECT_EQ(kitap.sheetName(), QStringLiteral("Çıkış İşlemleri Listesi"));
    xlsx::expectTitleRow(kitap, QStringLiteral("A1:E1"), QStringLiteral("Çıkış İşlemleri Listesi"), 14);
    EXPECT_EQ((QStringList{kitap.text(2, 1), kitap.text(2, 2), kitap.text(3, 1), kitap.text(3, 2)}),
              (QStringList{"Deposu:", "Tüm Depolar", "Dönemi:", "Tüm Tarihler"}));
    EXPECT_TRUE(kitap.format(2, 1).bold);
    EXPECT_FALSE(kitap.format(2, 2).bold);
    const QStringList başlıklar = {"Ürün Kodu", "Ürün Adı", "Firma Adı", "Tarihi", "Miktarı"};
    const double genişlikler[] = {16, 36, 28, 14, 14};
    // Sheet columns count from 1 and the arrays from 0, hence c - 1. The heads stand in row 5,
    // below the title in row 1 and the headings in rows 2 and 3.
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(kitap.text(5, c), başlıklar[c - 1]);
        EXPECT_EQ(kitap.columnWidth(c), genişlikler[c - 1]);
    }
    ASSERT_EQ(gösterilen.size(), 2);
    for (int r = 0; r < 2; ++r)
        for (int c = 1; c <= 5; ++c) EXPECT_EQ(xlsx::shownText(kitap, 6 + r, c), gösterilen[r][c - 1]) << r << ' ' << c;
    // Rows 6 and 7 hold the two exits and nothing follows them, so the sheet carries no total.
    EXPECT_EQ(kitap.lastRow(), 7);
}

}  // namespace

namespace {

// 100,000 entries, past every 16-bit count, written straight into the file.
class UzunGirisListesi : public İşlemListeleriTest {
protected:
    UzunGirisListesi()
    {
        sqlite3* dosya = nullptr;
        EXPECT_EQ(sqlite3_open(db.path().toUtf8().constData(), &dosya), SQLITE_OK);
        // One transaction around all the inserts; without it SQLite would commit each of the
        // 100,000 rows on its own, which is far slower.
        sqlite3_exec(dosya, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* ekle = nullptr;
        sqlite3_prepare_v2(dosya,
                           "INSERT INTO GirisIslemleriTablosu (SaticiFirmaNo, UrunNo, DepoNo, GirisiYapan, GirisNedeni, "
                           "IslemTarihi, GirisMiktari) VALUES (1, 1, 1, 1, 1, '2026-03-05', ?1)",
                           -1, &ekle, nullptr);
        // The quantities run from 1 to 100,000 without a repeat, so sorting by them gives one
        // definite order whose first and last rows are known. The statement is prepared once and
        // has to be reset before the next value can be bound.
        for (int i = 1; i <= kSatırlar; ++i) {
            sqlite3_bind_int(ekle, 1, i);
            sqlite3_step(ekle);
            sqlite3_reset(ekle);
        }
        // The statement has to be finalized before the close, since sqlite3_close refuses a
        // connection that still has one open.
        sqlite3_finalize(ekle);
        EXPECT_EQ(sqlite3_exec(dosya, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(dosya);
    }
    static constexpr int kSatırlar = 100000;
};

TEST_F(UzunGirisListesi, AListOfAHundredThousandRowsBuildsSortsPrintsAndExportsWhole)
{
    QString dosya;
    komutla<GirişÇıkışİşlemleriListesiFormu>(206, [&](GirişÇıkışİşlemleriListesiFormu& p) {
        // No criteria are set here: the window as it opens has to list all the entries.
        sürme::tıkla(p.ListeleDüğmesi);
        controls::ListView& liste = *p.GirişÇıkışListesi;
        // A failed ASSERT leaves only this lambda, not the test; the checks after komutla still
        // run.
        ASSERT_EQ(liste.rowCount(), kSatırlar);
        EXPECT_EQ(p.Etiket[5]->text(), QStringLiteral("(Toplam: 100000)"));
        başlığaTıkla(liste, 5);
        // Sorting has to go by value. As text, 99.999,00 would come before 100.000,00 in
        // descending order and the first row would be wrong.
        başlığaTıkla(liste, 5);  // descending
        EXPECT_EQ(liste.cellText(0, 5), QStringLiteral("100.000,00"));
        EXPECT_EQ(liste.cellText(kSatırlar - 1, 5), QStringLiteral("1,00"));
        yazdır(p.YazdırDüğmesi);
        dosya = aktar(p.MSExceleAktarDüğmesi);
    });
    EXPECT_EQ(sorulanlar(), QStringList());
    // Every row printed, in the order shown: the last row's quantity last of all.
    ASSERT_NE(tuval, nullptr);
    const std::vector<PrintedText> yazılar = printedTexts(*tuval);
    // Each row prints its product code once, so the number of these texts is the number of rows
    // printed, over however many pages.
    EXPECT_EQ(std::count_if(yazılar.begin(), yazılar.end(), [](const PrintedText& t) { return t.text == QStringLiteral("P-100"); }),
              kSatırlar);
    EXPECT_EQ(yazılar.back().text, QStringLiteral("1,00"));
    const xlsx::ReadBack kitap(dosya);
    ASSERT_TRUE(kitap.ok());
    // Five rows of title, headings and column heads come before the data, so the entries fill rows
    // 6 to 100,005.
    EXPECT_EQ(kitap.lastRow(), 5 + kSatırlar);
    EXPECT_EQ(xlsx::shownText(kitap, 6, 5), QStringLiteral("100.000,00"));
    EXPECT_EQ(xlsx::shownText(kitap, 5 + kSatırlar, 5), QStringLiteral("1,00"));
}

}  // namespace
