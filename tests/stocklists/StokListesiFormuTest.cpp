/*
 * Drives the current stock list window on a temporary database and compares what it shows with
 * figures worked out by hand. The class records a fixed set of movements before each case; the
 * cases then open the window, choose a warehouse and a period, press the list button and read back
 * the rows, the total, the count label and the headings. The list is built while a progress window
 * shows and closes itself, and message boxes are recorded, so nothing waits for a user. Expected
 * texts use a comma before the decimals and dots between thousands. Changing a movement in the
 * class shifts the rows, and the total of 180,01, that several cases share.
 */
#include "app/frame/KomutDagitici.h"
#include "app/lists/DonemSecimi.h"
#include "app/shared/Ayarlar.h"
#include "platform/controls/ComboBox.h"
#include "stocklists/StokListesiFormu.h"
#include "tests/stocklists/HareketVerisiFixture.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using Satırlar = QList<QStringList>;

// The movements of the cases: P-100 entered into MERKEZ, partly issued there and partly moved to
// ŞUBE; K-200 issued from ŞUBE beyond what entered there; Y-300 (a quarter of a kilogram a unit)
// entered last year and issued this month; Z-400 so light that its weights show rounded to the
// cent.
class GüncelStokListesi : public HareketVerisiTest {
protected:
    // An entry or exit takes the product, the warehouse, the quantity and the date; a transfer
    // takes the product, the source, the target, the quantity and the date. The expected rows,
    // ranges and totals below are computed from these lines, so a new movement has to be carried
    // into them.
    GüncelStokListesi()
    {
        // The expected weights of Y-300 rest on this value: 50 units entered weigh 50 × 0,25 =
        // 12,50, 10 issued weigh 2,50, and 10,00 is left.
        db.execute(QStringLiteral("UPDATE UrunBilgileriTablosu SET BirimAgirligi = 0.25 WHERE UrunNo = 3"));
        // At 0,004 a unit, 2 entered weigh 0,008 and show as 0,01, while 1 issued shows as 0,00.
        // The weight left is expected as 0,01, the difference of those two texts; taken from the
        // one unit left it would round to 0,00. The lines below address this product as number 4.
        hareketler.product(QStringLiteral("Z-400"), QStringLiteral("ZIMBA TELİ"), QStringLiteral("0,004"));
        hareketler.entry(1, 1, 100, QDate(2026, 1, 10));
        hareketler.exit(1, 1, 30, QDate(2026, 2, 1));
        // With all warehouses listed this must change nothing: P-100 keeps 100 - 30 = 70. Listed
        // alone, warehouse 1 shows 30 + 20 = 50 issued and warehouse 2 shows 20 entered.
        hareketler.transfer(1, 1, 2, 20, QDate(2026, 2, 15));
        hareketler.entry(2, 2, 10, QDate(2026, 3, 2));
        // Issues 15 where 10 were entered, so that a stock below zero, -5,00, has to appear with
        // its sign and lower the total.
        hareketler.exit(2, 2, 15, QDate(2026, 3, 3));
        // The earliest movement of the data, and so the expected start of the range when all dates
        // are listed. The exit of 4 March 2026 below gives its end.
        hareketler.entry(3, 3, 50, QDate(2025, 6, 1));
        hareketler.exit(3, 3, 10, QDate(2026, 3, 4));
        hareketler.entry(4, 3, 2, QDate(2025, 12, 1));
        hareketler.exit(4, 3, 1, QDate(2025, 12, 2));
    }

    // Chooses the warehouse by its name, as the user picks it from the combo.
    static void depoSeç(StokListesiFormu& p, const QString& ad)
    {
        // The box comes first because, while it is ticked, the combo is disabled and holds no
        // choice; ticking it again would clear a warehouse already chosen.
        p.TümDepolarıGösterOnayı->setChecked(false);
        p.DepoSeçKutusu->setListIndex(p.DepoSeçKutusu->findText(ad));
    }
};

// Checks the window before anything is listed, then the link between the warehouse box, the combo
// and the reason limit. The other cases build on this starting state: all warehouses, all dates,
// an empty list.
TEST_F(GüncelStokListesi, OpensWithEveryControlColumnAndTextAndAllWarehousesAndDatesTicked)
{
    StokListesiFormu& p = pencereAç<StokListesiFormu>();
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Güncel Stok Listesi"));
    // The order is that of the label array, so the empty text belongs to label 5. It stays empty
    // until a list is built and then holds the count of rows, such as (Toplam: 4).
    const QStringList etiketler = {"&Depo Seç :", "Dö&nem Seç :", "&Başlangıç Tarihi :", "Bitiş T&arihi :", "&Stok Listesi", "",
                                   "Toplam Ağırlık :"};
    for (int i = 0; i < etiketler.size(); ++i) EXPECT_EQ(p.Etiket[i]->text(), etiketler[i]) << i;
    EXPECT_EQ(p.Çerçeve[0]->title(), QStringLiteral("Listeleme Ölçütleri  "));
    EXPECT_EQ(p.Çerçeve[1]->title(), QStringLiteral("Toplam Ağırlık Bilgisi "));
    EXPECT_EQ(p.TümDepolarıGösterOnayı->text(), QStringLiteral("Tüm Dep&oları Göster "));
    EXPECT_EQ(p.ListeleDüğmesi->text(), QStringLiteral("&Listele"));
    EXPECT_EQ(p.MSExceleAktarDüğmesi->text(), QStringLiteral("MS E&xcel'e Aktar"));
    EXPECT_EQ(p.YazdırDüğmesi->text(), QStringLiteral("&Yazdır..."));
    EXPECT_EQ(p.KapatDüğmesi->text(), QStringLiteral("Kapat (Esc)"));

    const QStringList başlıklar = {"Ürün Kodu", "Ürün Adı", "Giren Miktar", "Ağırlığı", "Çıkan Miktar", "Ağırlığı", "Mevcut", "Ağırlığı"};
    // Widths are in twips, 1440 to the inch, so they do not depend on the screen's resolution.
    const int genişlikler[] = {1400, 2200, 1200, 1200, 1200, 1200, 1240, 1240};
    ASSERT_EQ(p.StokListesi->columnCount(), 8);
    for (int sütun = 1; sütun <= 8; ++sütun) {
        EXPECT_EQ(p.StokListesi->columnCaption(sütun), başlıklar[sütun - 1]);
        EXPECT_EQ(p.StokListesi->columnWidthTwips(sütun), genişlikler[sütun - 1]);
        EXPECT_EQ(p.StokListesi->columnAlignment(sütun), sütun <= 2 ? Qt::AlignLeft : Qt::AlignRight);
    }

    // The warehouses by name, each with its number; none chosen and the combo off while all are listed.
    ASSERT_EQ(p.DepoSeçKutusu->count(), 3);
    const QStringList depolar = {"ARKA DEPO", "MERKEZ DEPO", "ŞUBE DEPO"};
    // Sorting by name puts the warehouses in another order than their numbers, so the combo's
    // position must not be taken for the warehouse number; the item data carries it.
    const int numaralar[] = {3, 1, 2};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p.DepoSeçKutusu->text(i), depolar[i]);
        EXPECT_EQ(p.DepoSeçKutusu->itemData(i), numaralar[i]);
    }
    EXPECT_TRUE(p.TümDepolarıGösterOnayı->isChecked());
    EXPECT_FALSE(p.DepoSeçKutusu->isEnabled());
    // The first control of the tab order that can take the focus has it.
    EXPECT_EQ(QApplication::focusWidget(), p.TümDepolarıGösterOnayı);
    EXPECT_EQ(p.DepoSeçKutusu->listIndex(), -1);
    // The reason limit decides whether transfers count. The expected rows show them left out at
    // 99, when all warehouses are listed, and let in at 100, when one warehouse is listed and
    // goods moved in or out change its stock.
    EXPECT_EQ(p.Neden, 99);
    EXPECT_TRUE(p.Dönem->TümTarihleriGösterOnayı->isChecked());
    EXPECT_FALSE(p.Dönem->BaşlangıçTarihiKutusu->isEnabled());
    // The date box starts at today, which the fixed clock holds at 5 March 2026; with the real
    // clock this line would depend on the day of the run.
    EXPECT_EQ(p.Dönem->BaşlangıçTarihiKutusu->date(), QDate(2026, 3, 5));
    EXPECT_EQ(p.StokListesi->rowCount(), 0);
    EXPECT_TRUE(p.ToplamAğırlıkKutusu->text().isEmpty());
    EXPECT_TRUE(p.ToplamAğırlıkKutusu->isReadOnly());
    EXPECT_TRUE(p.DepoBaşlığı.isEmpty());
    EXPECT_TRUE(p.DönemBaşlığı.isEmpty());

    // The box decides the reason limit at every change; ticking it again clears the warehouse.
    depoSeç(p, QStringLiteral("ŞUBE DEPO"));
    // Only the box and the combo have been touched here, not the list button, so the limit has to
    // follow the box at once.
    EXPECT_TRUE(p.DepoSeçKutusu->isEnabled());
    EXPECT_EQ(p.Neden, 100);
    p.TümDepolarıGösterOnayı->setChecked(true);
    EXPECT_EQ(p.DepoSeçKutusu->listIndex(), -1);
    EXPECT_FALSE(p.DepoSeçKutusu->isEnabled());
    EXPECT_EQ(p.Neden, 99);
    EXPECT_TRUE(boxes.asked().isEmpty());
}

// One window builds every case in turn, so each case is also a build right after another.
TEST_F(GüncelStokListesi, BuildsEachWarehouseAndPeriodFromTheSavedQueryWithFiguresAndTotalFromTheShownTexts)
{
    // One case of the table: what is chosen in the window, then the fields, headings, rows and
    // total expected after listing.
    struct Durum {
        const char* ad;
        QString depo;  // empty: all warehouses
        // Item 0 is the current week, item 1 the current month, and item 3 takes its dates from
        // the two date boxes.
        int dönem;     // -1: all dates; else the period item
        // The warehouses are passed as a range of numbers: 1 to 3 for all of them, and the same
        // number twice for a single one, such as 2 and 2 for ŞUBE DEPO.
        std::int32_t ilkDepo, sonDepo;
        std::uint8_t neden;
        QDate ilk, son;
        QString depoBaşlığı, dönemBaşlığı;
        Satırlar satırlar;
        QString toplam;
    };
    // The total is the sum of the last column as shown: -5,00 + 175,00 + 10,00 + 0,01 = 180,01 in
    // the first case, and -5,00 + 50,00 = 45,00 for ŞUBE DEPO. The order of the cases matters too:
    // the empty list comes last, after filled ones, so rows left from an earlier build would be
    // noticed.
    const Durum durumlar[] = {
        {"all warehouses, all dates: the transfer counts nowhere, Y-300 issued beyond nothing, Z-400 from its rounded weights",
         QString(), -1, 1, 3, 99, QDate(2025, 6, 1), QDate(2026, 3, 4), "Tüm Depolar", "Tüm Tarihler",
         {{"K-200", "KETEN KUMAŞ", "10,00", "10,00", "15,00", "15,00", "-5,00", "-5,00"},
          {"P-100", "PAMUK İPLİĞİ", "100,00", "250,00", "30,00", "75,00", "70,00", "175,00"},
          {"Y-300", "YÜN ÇİLE", "50,00", "12,50", "10,00", "2,50", "40,00", "10,00"},
          {"Z-400", "ZIMBA TELİ", "2,00", "0,01", "1,00", "0,00", "1,00", "0,01"}},
         "180,01"},
        {"the source of the transfer: what moved out counts as issued there", "MERKEZ DEPO", -1, 1, 1, 100, QDate(2025, 6, 1),
         QDate(2026, 3, 4), "MERKEZ DEPO", "Tüm Tarihler",
         {{"P-100", "PAMUK İPLİĞİ", "100,00", "250,00", "50,00", "125,00", "50,00", "125,00"}}, "125,00"},
        {"the target of the transfer: what moved in counts as entered, with \"0\" issued", "ŞUBE DEPO", -1, 2, 2, 100,
         QDate(2025, 6, 1), QDate(2026, 3, 4), "ŞUBE DEPO", "Tüm Tarihler",
         {{"K-200", "KETEN KUMAŞ", "10,00", "10,00", "15,00", "15,00", "-5,00", "-5,00"},
          {"P-100", "PAMUK İPLİĞİ", "20,00", "50,00", "0", "0", "20,00", "50,00"}},
         "45,00"},
        {"this month: Y-300 has exits but no entry in it and is not listed", QString(), 1, 1, 3, 99, QDate(2026, 3, 1),
         QDate(2026, 3, 31), "Tüm Depolar", "01.03.2026 - 31.03.2026",
         {{"K-200", "KETEN KUMAŞ", "10,00", "10,00", "15,00", "15,00", "-5,00", "-5,00"}}, "-5,00"},
        {"this week: the entry and the exit of K-200 on Monday and Tuesday", QString(), 0, 1, 3, 99, QDate(2026, 3, 2), QDate(2026, 3, 8), "Tüm Depolar",
         "02.03.2026 - 08.03.2026", {{"K-200", "KETEN KUMAŞ", "10,00", "10,00", "15,00", "15,00", "-5,00", "-5,00"}}, "-5,00"},
        {"a year before any entry: empty list, total 0,00, count 0", "ARKA DEPO", 3, 3, 3, 100, QDate(2024, 1, 1), QDate(2024, 12, 31),
         "ARKA DEPO", "01.01.2024 - 31.12.2024", {}, "0,00"},
    };

    StokListesiFormu& p = pencereAç<StokListesiFormu>();
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        p.TümDepolarıGösterOnayı->setChecked(d.depo.isEmpty());
        if (!d.depo.isEmpty()) depoSeç(p, d.depo);
        p.Dönem->TümTarihleriGösterOnayı->setChecked(d.dönem < 0);
        // In Qt, setChecked emits toggled but not clicked, so the click handler is run by hand. It
        // runs in each case, also when the tick did not change.
        p.Dönem->TümTarihleriGösterOnayı_Click();
        if (d.dönem >= 0) p.Dönem->DönemSeçKutusu->setListIndex(d.dönem);
        // Only the custom period needs dates. Items 0 and 1 must find theirs from today, Thursday
        // 5 March 2026: Monday 2 to Sunday 8 March for the week, 1 to 31 March for the month.
        if (d.dönem == 3) {
            p.Dönem->BaşlangıçTarihiKutusu->setDate(d.ilk);
            p.Dönem->BitişTarihiKutusu->setDate(d.son);
        }
        // The runner keeps the showings of all earlier cases, so the check below compares with
        // this count to prove that one press opens exactly one progress window.
        const size_t öncekiGösterimler = runner.showings().size();

        sürme::tıkla(p.ListeleDüğmesi);

        EXPECT_EQ(p.IlkDepo, d.ilkDepo);
        EXPECT_EQ(p.SonDepo, d.sonDepo);
        EXPECT_EQ(p.Neden, d.neden);
        // For all dates the range is still filled with real days, 1 June 2025 to 4 March 2026, the
        // first and last movement of the data.
        EXPECT_EQ(p.IlkTarih, d.ilk);
        EXPECT_EQ(p.SonTarih, d.son);
        EXPECT_EQ(p.DepoBaşlığı, d.depoBaşlığı);
        EXPECT_EQ(p.DönemBaşlığı, d.dönemBaşlığı);
        // The rows are sorted by product code before comparing because the query promises no
        // order; comparing them as listed could fail without any wrong figure.
        EXPECT_EQ(sıralıSatırlar(*p.StokListesi), d.satırlar);
        EXPECT_EQ(p.ToplamAğırlıkKutusu->text(), d.toplam);
        EXPECT_EQ(p.Etiket[5]->text(), QStringLiteral("(Toplam: %1)").arg(d.satırlar.size()));
        // This one is an ASSERT because the lines below read the last showing, which would not
        // exist if none had been recorded.
        ASSERT_EQ(runner.showings().size(), öncekiGösterimler + 1);
        EXPECT_EQ(runner.showings().back().title, QStringLiteral("Liste Oluşturuluyor..."));
        EXPECT_EQ(runner.showings().back().owner, &p);
        EXPECT_TRUE(runner.showings().back().closedItself);
        EXPECT_EQ(İlerlemeİşKodu, 30);
    }
    EXPECT_TRUE(boxes.asked().isEmpty());
}

// A successful list is built first, then each refused attempt must leave it as it was: rows,
// total, count, headings and warehouse range. The choices in the window do change, so these fields
// must only be written once the choices have passed the checks.
TEST_F(GüncelStokListesi, ARefusedListKeepsTheListItsTotalAndItsHeadingsAndTheWarehouseIsCheckedFirst)
{
    struct Durum {
        const char* ad;
        bool tümDepolar;
        bool tümTarihler;
        int dönem;  // the period item, -1 for none
        QString mesaj;
        // A function rather than a pointer, because the table is built before the window exists;
        // each case looks its widget up in the open window.
        QWidget* (*odak)(StokListesiFormu&);
    };
    // The first case lacks both a warehouse and a period and expects the warehouse message alone,
    // which fixes the order of the checks.
    const Durum durumlar[] = {
        {"no warehouse, and no period either: the warehouse first", false, false, -1, "Lütfen, bir DEPO seçiniz!",
         [](StokListesiFormu& p) -> QWidget* { return p.DepoSeçKutusu; }},
        {"no period item", true, false, -1, "Lütfen, bir DÖNEM seçiniz ya da TARİH belirleyiniz!",
         [](StokListesiFormu& p) -> QWidget* { return p.Dönem->DönemSeçKutusu; }},
        {"custom dates, the start after the end", true, false, 3, "Bitiş tarihi, başlangıç tarihinden KÜÇÜK olamaz!",
         [](StokListesiFormu& p) -> QWidget* { return p.Dönem->BitişTarihiKutusu; }},
    };

    StokListesiFormu& p = pencereAç<StokListesiFormu>();
    sürme::tıkla(p.ListeleDüğmesi);
    const Satırlar önceki = satırlar(*p.StokListesi);
    // The later comparisons would prove nothing against an empty list, so the case stops here
    // unless all four products were listed.
    ASSERT_EQ(önceki.size(), 4);
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const qsizetype öncekiKutular = boxes.asked().size();
        p.TümDepolarıGösterOnayı->setChecked(d.tümDepolar);
        p.Dönem->TümTarihleriGösterOnayı->setChecked(d.tümTarihler);
        p.Dönem->TümTarihleriGösterOnayı_Click();
        if (d.dönem >= 0) {
            p.Dönem->DönemSeçKutusu->setListIndex(d.dönem);
            // Only the start moves, to 9 March. The end box is left alone, and the expected
            // message says it now lies before the start.
            p.Dönem->BaşlangıçTarihiKutusu->setDate(QDate(2026, 3, 9));
        }
        const size_t öncekiGösterimler = runner.showings().size();

        sürme::tıkla(p.ListeleDüğmesi);

        // Exactly one message for each attempt, even in the case where two choices are missing.
        ASSERT_EQ(boxes.asked().size(), öncekiKutular + 1);
        EXPECT_EQ(boxes.asked().back().text, d.mesaj);
        EXPECT_EQ(boxes.asked().back().icon, controls::Icon::Information);
        EXPECT_TRUE(boxes.asked().back().centred);
        EXPECT_EQ(QApplication::focusWidget(), d.odak(p));
        // No progress window may have opened: the refusal has to come before the building starts.
        EXPECT_EQ(runner.showings().size(), öncekiGösterimler);
        EXPECT_EQ(satırlar(*p.StokListesi), önceki);
        EXPECT_EQ(p.ToplamAğırlıkKutusu->text(), QStringLiteral("180,01"));
        EXPECT_EQ(p.Etiket[5]->text(), QStringLiteral("(Toplam: 4)"));
        EXPECT_EQ(p.DepoBaşlığı, QStringLiteral("Tüm Depolar"));
        EXPECT_EQ(p.DönemBaşlığı, QStringLiteral("Tüm Tarihler"));
        EXPECT_EQ(p.IlkDepo, 1);
        EXPECT_EQ(p.SonDepo, 3);
    }
}

TEST_F(GüncelStokListesi, CommandF5OpensTheWindowOverTheMainWindowOnlyWhenEntriesExist)
{
    QWidget anaForm;
    StokListesiFormu* açılan = nullptr;
    // Runs while the modal window is showing, the one moment its type can be asked. By the time
    // the command returns the window is closed, so the pointer is afterwards only compared with
    // null.
    runner.then([&](QDialog& d) { açılan = dynamic_cast<StokListesiFormu*>(&d); });
    KomutuÇalıştır(201, &anaForm);
    ASSERT_EQ(runner.showings().size(), 1u);
    EXPECT_EQ(runner.showings()[0].title, QStringLiteral("Güncel Stok Listesi"));
    EXPECT_EQ(runner.showings()[0].owner, &anaForm);
    EXPECT_NE(açılan, nullptr);
    EXPECT_EQ(Formlar::Açık<StokListesiFormu>(), nullptr);

    // With no movements left, the same command must show a message in place of the window, so the
    // number of showings stays at 1.
    db.execute(QStringLiteral("DELETE * FROM CikisIslemleriTablosu"));
    db.execute(QStringLiteral("DELETE * FROM GirisIslemleriTablosu"));
    KomutuÇalıştır(201, &anaForm);
    EXPECT_EQ(runner.showings().size(), 1u);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("GİRİŞ İŞLEMİ yapılmadığı için stok listesi görüntülenemez!")});
    EXPECT_EQ(boxes.asked()[0].icon, controls::Icon::Exclamation);
}

// Covers sorting by a click on a heading, then the layout: changed, closed, read from the settings
// and found again in a new window.
TEST_F(GüncelStokListesi, NumberColumnsSortByValueNegativeFirstAndTheLayoutIsKeptInItsOwnSection)
{
    {
        StokListesiFormu& p = pencereAç<StokListesiFormu>();
        sürme::tıkla(p.ListeleDüğmesi);
        // The column is counted from 1 here and the helper turns it into Qt's section 7, the
        // weight left. Its values in rising order are -5, 0,01, 10 and 175.
        başlığaTıkla(*p.StokListesi, 8);
        QStringList ağırlıklar;
        for (const QStringList& satır : satırlar(*p.StokListesi)) ağırlıklar << satır[7];
        EXPECT_EQ(ağırlıklar, QStringList({"-5,00", "0,01", "10,00", "175,00"}));
        başlığaTıkla(*p.StokListesi, 2);
        EXPECT_EQ(satırlar(*p.StokListesi)[0][1], QStringLiteral("KETEN KUMAŞ"));
        p.StokListesi->setColumnPositions({2, 1, 3, 4, 5, 6, 7, 8});
        p.StokListesi->setColumnWidthTwips(2, 3000);
        p.close();
        // Carries out a deletion that closing may have put off to the event loop, which does not
        // run here. Otherwise the window opened below could be the old one, still holding the
        // layout in memory. The block around these lines keeps the old reference from being used
        // afterwards.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The keys count from 1 and the values are stored as text: the first position holds column 2,
    // and column 2 holds its width in twips.
    EXPECT_EQ(AyarOku(StokListesiBölümü, SütunKonumuAnahtarı(1), QString()), QStringLiteral("2"));
    EXPECT_EQ(AyarOku(StokListesiBölümü, SütunGenişliğiAnahtarı(2), QString()), QStringLiteral("3000"));
    StokListesiFormu& yeniden = pencereAç<StokListesiFormu>();
    EXPECT_EQ(yeniden.StokListesi->columnPositions(), std::vector<int>({2, 1, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(yeniden.StokListesi->columnWidthTwips(2), 3000);
}

// A product holding the largest quantity a box takes, at 2,50 a unit: each figure as stored, the
// figures left and the total summed from the shown texts in hundredths, exactly.
TEST_F(GüncelStokListesi, FiguresOfTheLargestQuantityAreListedAndTotalledExactly)
{
    const qint64 büyük = hareketler.product(QStringLiteral("B-900"), QStringLiteral("BÜYÜK"), QStringLiteral("2,5"));
    // The weight is 9.999.999.999.999,99 × 2,5 = 24.999.999.999.999,975, shown as ,98. Less the
    // 2,50 issued, 24.999.999.999.997,48 is left, and with the 180,01 of the other products the
    // total is 25.000.000.000.177,49.
    hareketler.entry(büyük, 1, 9999999999999.99, QDate(2026, 1, 10));
    hareketler.exit(büyük, 1, 1, QDate(2026, 2, 1));
    StokListesiFormu& p = pencereAç<StokListesiFormu>();
    sürme::tıkla(p.ListeleDüğmesi);
    EXPECT_EQ(sıralıSatırlar(*p.StokListesi)[0], QStringList({"B-900", "BÜYÜK", "9.999.999.999.999,99", "24.999.999.999.999,98",
                                                               "1,00", "2,50", "9.999.999.999.998,99", "24.999.999.999.997,48"}));
    EXPECT_EQ(p.ToplamAğırlıkKutusu->text(), QStringLiteral("25.000.000.000.177,49"));
    EXPECT_TRUE(boxes.asked().isEmpty());
}

// Figures far beyond what a box takes (a file written by other tools) are shown whole: never a
// broken text, never a stock of nought.
TEST_F(GüncelStokListesi, FiguresBeyondTheLargestQuantityAreShownWhole)
{
    // In hundredths 1E17 becomes 1E19, above the 9,22E18 that a signed 64-bit integer holds, so
    // the figures of this case do not fit the plain way of counting in hundredths.
    const qint64 hacim = hareketler.product(QStringLiteral("H-999"), QStringLiteral("HACİM"), QStringLiteral("1"));
    db.execute(QStringLiteral("INSERT INTO GirisIslemleriTablosu (UrunNo, DepoNo, GirisNedeni, IslemTarihi, GirisMiktari) "
                              "VALUES (%1, 1, 1, #1/10/2026#, 1E17)")
                   .arg(hacim));
    // Dates between # signs are month/day/year, so this is 1 February. Reason 0 here and reason 1
    // above mark ordinary movements, which count when all warehouses are listed.
    db.execute(QStringLiteral("INSERT INTO CikisIslemleriTablosu (UrunNo, DepoNo, CikisNedeni, IslemTarihi, CikisMiktari) "
                              "VALUES (%1, 1, 0, #2/1/2026#, 5E16)")
                   .arg(hacim));
    StokListesiFormu& p = pencereAç<StokListesiFormu>();
    sürme::tıkla(p.ListeleDüğmesi);
    EXPECT_EQ(sıralıSatırlar(*p.StokListesi)[0],
              QStringList({"H-999", "HACİM", "100.000.000.000.000.000,00", "100.000.000.000.000.000,00", "50.000.000.000.000.000,00",
                           "50.000.000.000.000.000,00", "50.000.000.000.000.000,00", "50.000.000.000.000.000,00"}));
    // Near 5E16 neighbouring doubles lie 8 apart, so a sum kept in a double could not end in
    // 180,01; the total has to be added exactly.
    EXPECT_EQ(p.ToplamAğırlıkKutusu->text(), QStringLiteral("50.000.000.000.000.180,01"));
    EXPECT_TRUE(boxes.asked().isEmpty());
}

}  // namespace
