/*
 * Checks the sorting and the column layout of list windows. Sorting works from three globals, the
 * column, the direction and a flag for numbers or dates: SütunBaşlığıSıralaması sets them from a
 * click on a head, orders the rows and moves the arrow, while ListeyiSırala orders by them as they
 * stand. They outlive a window, so the fixture resets them for each test. The layout goes through
 * the settings store: SütunDüzeniniKaydet writes position and width of the columns under a
 * section, and SütunDüzeniniYükle applies them to columns that have already been added.
 */
#include "app/lists/ListePenceresiDuzeni.h"

#include "platform/controls/ListView.h"
#include "platform/controls/SortHeader.h"
#include "tests/app/FrameFixture.h"
#include "tests/support/WidgetDriving.h"

#include <QFile>
#include <optional>

namespace {

using controls::ListView;

// The sort state as the program starts: column 0, ascending, as dates.
class ListeDüzeni : public FrameTest {
protected:
    // Without the reset a test would start from the last click of the one before, and the
    // direction of its first sort would depend on the order of the tests.
    ListeDüzeni()
    {
        SıralamaSütunu = 0;
        SıralamaYönü = 0;
        SayısalSıralama = 0;
    }

    // Columns are counted from 1 here and rows from 0; SıralamaSütunu counts columns from 0, so
    // column 2 is 1 there.
    static QStringList sütun(const ListView& liste, int sütun)
    {
        QStringList hücreler;
        for (int satır = 0; satır < liste.rowCount(); ++satır) hücreler << liste.cellText(satır, sütun);
        return hücreler;
    }
};

TEST_F(ListeDüzeni, ListeyiSıralaOrdersNumberAndDateColumnsByTheValuesTheirTextsStandFor)
{
    // Column 1 holds each row's place as added, column 2 the cell compared (SıralamaSütunu 1).
    const QString uzunSıfır = QStringLiteral("0,") + QString(29, u'0');  // 31 characters
    struct Durum {
        const char* ad;
        std::uint8_t sayısal;
        // 0 sorts ascending, 1 descending.
        std::int32_t yön;
        QStringList hücreler;
        QStringList sıra;  // places as added, in the sorted order
    };
    // In the first case the dot groups thousands and the comma marks decimals: -5, 0 for the empty
    // cell, 12, 987, 1234.5 are the places 4, 5, 3, 1, 2. In the case of 31 characters the 9 and
    // the 1 stand at the 32nd, so both cells count as 0, keep their order and follow -1.
    const Durum durumlar[] = {
        {"numbers ascending, empty as 0", 1, 0, {"987,00", "1.234,50", "12,00", "-5,00", ""}, {"4", "5", "3", "1", "2"}},
        {"numbers descending", 1, 1, {"987,00", "1.234,50", "12,00", "-5,00", ""}, {"2", "1", "3", "5", "4"}},
        {"equal numbers keep their order", 1, 1, {"12,00", "12", "12,0"}, {"1", "2", "3"}},
        {"only 31 characters count", 1, 0, {uzunSıfır + "9", uzunSıfır + "1", "-1,00"}, {"3", "1", "2"}},
        {"dates ascending, empty first", 0, 0, {"15.01.2003", "01.02.2004", ""}, {"3", "1", "2"}},
        {"dates descending", 0, 1, {"15.01.2003", "01.02.2004", ""}, {"2", "1", "3"}},
        {"a direction other than 0 and 1 leaves the order", 1, 2, {"987,00", "12,00"}, {"1", "2"}},
    };
    for (const Durum& durum : durumlar) {
        SCOPED_TRACE(durum.ad);
        ListView liste;
        liste.addColumn(QStringLiteral("Sıra"), 600);
        liste.addColumn(QStringLiteral("Değer"), 1500, Qt::AlignRight);
        for (int i = 0; i < durum.hücreler.size(); ++i) liste.addRow({QString::number(i + 1), durum.hücreler[i]});
        // ListeyiSırala is given nothing but the list, so the three globals must be set before the
        // call.
        SıralamaSütunu = 1;
        SayısalSıralama = durum.sayısal;
        SıralamaYönü = durum.yön;

        ListeyiSırala(liste);

        EXPECT_EQ(sütun(liste, 1), durum.sıra);
    }
}

// A critical stock list: three text columns, two right-aligned quantities.
class BaşlıkTıklaması : public ListeDüzeni {
protected:
    BaşlıkTıklaması() { doldur(liste); }

    // Static and apart from the constructor, so that a test can fill a second list in the same
    // way.
    static void doldur(ListView& liste)
    {
        liste.addColumn(QStringLiteral("Deposu"), 1500);
        liste.addColumn(QStringLiteral("Ürün Kodu"), 1500);
        liste.addColumn(QStringLiteral("Tarihi"), 1500);
        liste.addColumn(QStringLiteral("Mevcut Miktarı"), 1800, Qt::AlignRight);
        liste.addColumn(QStringLiteral("Kritik Miktarı"), 1800, Qt::AlignRight);
        // As added, the rows run downwards in column 4 (1234.5, 987, 12) and upwards in column 3,
        // so a sort that does nothing is noticed in one direction of each.
        liste.addRow({"MERKEZ", "ı-2", "15.01.2003", "1.234,50", "10,00"});
        liste.addRow({"ÇARŞI", "I-1", "01.02.2004", "987,00", "5,00"});
        liste.addRow({"ADA", "i-3", "02.02.2004", "12,00", "7,00"});
        liste.resize(900, 300);
        // The places of arrow and caption are asked of the head, so the list is shown and its
        // events are handled first.
        sürme::etkinGöster(liste);
    }

    // Where the arrow of a head stands: none, or to the left or right of its caption.
    static QString okYeri(const ListView& liste, int sütun)
    {
        const controls::SortHeader* başlık = liste.sortHeader();
        // The head counts its sections from 0, the list its columns from 1.
        const QRect ok = başlık->arrowRect(sütun - 1);
        if (ok.isEmpty()) return QStringLiteral("yok");
        // The arrow counts as right only when it begins beyond the caption's right edge.
        return ok.left() > başlık->captionRect(sütun - 1).right() ? QStringLiteral("sağ") : QStringLiteral("sol");
    }

    ListView liste;
};

TEST_F(BaşlıkTıklaması, TheFirstClickAfterTheStartOnTheFirstHeadSortsDescending)
{
    // The start state already names column 0 as sorted ascending, so this counts as a second click
    // on the same head and turns the direction to 1.
    SütunBaşlığıSıralaması(liste, 1, SütunTürü::Metin);
    EXPECT_EQ(sütun(liste, 1), QStringList({"MERKEZ", "ÇARŞI", "ADA"}));
    EXPECT_EQ(SıralamaSütunu, 0);
    EXPECT_EQ(SıralamaYönü, 1);
    EXPECT_EQ(liste.sortArrowDirection(), controls::SortDirection::Descending);
    EXPECT_EQ(okYeri(liste, 1), QStringLiteral("sağ"));
}

TEST_F(BaşlıkTıklaması, ClicksTurnTheDirectionOnOneHeadAndMoveTheArrowWithItsSideByAlignment)
{
    struct Tıklama {
        int sütun;
        SütunTürü tür;
        std::int32_t yön;
        QStringList birinciSütun;
        const char* okYeri;
    };
    // Each click builds on the one before. Column 4 goes 0, 1, 0 because the same head turns the
    // direction; going from column 3 at direction 1 to column 2 starts again at 0.
    const Tıklama tıklamalar[] = {
        {4, SütunTürü::Sayı, 0, {"ADA", "ÇARŞI", "MERKEZ"}, "sol"},
        {4, SütunTürü::Sayı, 1, {"MERKEZ", "ÇARŞI", "ADA"}, "sol"},
        {4, SütunTürü::Sayı, 0, {"ADA", "ÇARŞI", "MERKEZ"}, "sol"},
        {3, SütunTürü::Tarih, 0, {"MERKEZ", "ÇARŞI", "ADA"}, "sağ"},
        {3, SütunTürü::Tarih, 1, {"ADA", "ÇARŞI", "MERKEZ"}, "sağ"},
        // Turkish text order, ignoring case: I-1, ı-2, i-3.
        {2, SütunTürü::Metin, 0, {"ÇARŞI", "MERKEZ", "ADA"}, "sağ"},
        {5, SütunTürü::Sayı, 0, {"ÇARŞI", "ADA", "MERKEZ"}, "sol"},
    };
    for (const Tıklama& tıklama : tıklamalar) {
        SCOPED_TRACE(tıklama.sütun);
        SütunBaşlığıSıralaması(liste, tıklama.sütun, tıklama.tür);
        EXPECT_EQ(SıralamaSütunu, tıklama.sütun - 1);
        EXPECT_EQ(SıralamaYönü, tıklama.yön);
        // The flag tells numbers from dates, so it is not checked after a text sort.
        if (tıklama.tür != SütunTürü::Metin) {
            EXPECT_EQ(SayısalSıralama, tıklama.tür == SütunTürü::Sayı ? 1 : 0);
        }
        EXPECT_EQ(sütun(liste, 1), tıklama.birinciSütun);
        EXPECT_EQ(liste.sortArrowColumn(), tıklama.sütun);
        EXPECT_EQ(liste.sortArrowDirection(), static_cast<controls::SortDirection>(tıklama.yön));
        // Goes over the five heads, so an arrow left behind on the previous column fails as well.
        for (int baş = 1; baş <= 5; ++baş)
            EXPECT_EQ(okYeri(liste, baş), baş == tıklama.sütun ? QString::fromUtf8(tıklama.okYeri) : QStringLiteral("yok")) << baş;
    }
}

TEST_F(BaşlıkTıklaması, TheSortStateCarriesOverToTheNextListWindow)
{
    SütunBaşlığıSıralaması(liste, 2, SütunTürü::Metin);
    ASSERT_EQ(SıralamaYönü, 0);

    ListView sonraki;
    doldur(sonraki);
    EXPECT_EQ(sonraki.sortArrowColumn(), 0);  // no arrow before the first click in the window
    // The first click in this window, yet the globals still name column 2 as ascending from the
    // other list, so the direction turns to descending.
    SütunBaşlığıSıralaması(sonraki, 2, SütunTürü::Metin);
    EXPECT_EQ(SıralamaYönü, 1);
    EXPECT_EQ(sütun(sonraki, 2), QStringList({"i-3", "ı-2", "I-1"}));
    // The earlier list keeps its arrow and order until its next click.
    EXPECT_EQ(liste.sortArrowColumn(), 2);
    EXPECT_EQ(liste.sortArrowDirection(), controls::SortDirection::Ascending);
}

// A movements list with its hidden columns, laid out under its own section.
class SütunDüzeni : public ListeDüzeni {
protected:
    static void sütunlarıEkle(ListView& liste)
    {
        // A width of 1 twip keeps the column in the list but out of sight; it is stored and
        // restored like the others.
        liste.addColumn(QStringLiteral("İşlem No"), 1);
        liste.addColumn(QStringLiteral("Firması"), 2400);
        liste.addColumn(QStringLiteral("Deposu"), 1800);
        liste.addColumn(QStringLiteral("Tarihi"), 1200);
        liste.addColumn(QStringLiteral("Miktarı"), 1300, Qt::AlignRight);
    }
    // Widths are listed by column number and not by place on screen, so moving columns about
    // leaves the order of this result unchanged.
    static std::vector<int> genişlikler(const ListView& liste)
    {
        std::vector<int> sonuç;
        for (int sütun = 1; sütun <= liste.columnCount(); ++sütun) sonuç.push_back(liste.columnWidthTwips(sütun));
        return sonuç;
    }
    // The default makes a missing key readable as a result of its own.
    QString oku(const QString& anahtar) { return AyarOku(ÜrünHareketListesiBölümü, anahtar, QStringLiteral("yok")); }
};

TEST_F(SütunDüzeni, NothingStoredKeepsTheColumnsAsAddedAndClosingWritesEveryColumn)
{
    ListView liste;
    sütunlarıEkle(liste);
    SütunDüzeniniYükle(liste, ÜrünHareketListesiBölümü);
    EXPECT_EQ(liste.columnPositions(), std::vector<int>({1, 2, 3, 4, 5}));
    EXPECT_EQ(genişlikler(liste), std::vector<int>({1, 2400, 1800, 1200, 1300}));

    SütunDüzeniniKaydet(liste, ÜrünHareketListesiBölümü);
    // Positions are written even though nothing was moved.
    for (int sütun = 1; sütun <= 5; ++sütun) EXPECT_EQ(oku(SütunKonumuAnahtarı(sütun)), QString::number(sütun));
    EXPECT_EQ(oku(QStringLiteral("Genislik-1")), QStringLiteral("1"));
    EXPECT_EQ(oku(QStringLiteral("Genislik-2")), QStringLiteral("2400"));
    EXPECT_EQ(oku(QStringLiteral("Genislik-5")), QStringLiteral("1300"));
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(SütunDüzeni, AnOrderAndWidthsTheUserGaveComeBackAtTheNextOpening)
{
    {
        ListView liste;
        sütunlarıEkle(liste);
        SütunDüzeniniYükle(liste, ÜrünHareketListesiBölümü);
        // Entry n is the place of column n: column 1 goes to place 4 and column 3 to place 1.
        liste.setColumnPositions({4, 3, 1, 2, 5});
        liste.setColumnWidthTwips(3, 2700);
        // The header counts from 0, so section 1 is column 2. At 15 twips to the pixel, 101 pixels
        // are stored as 1515.
        liste.header()->resizeSection(1, 101);  // column 2 dragged to 101 pixels
        SütunDüzeniniKaydet(liste, ÜrünHareketListesiBölümü);
    }
    EXPECT_EQ(oku(QStringLiteral("Konum-1")), QStringLiteral("4"));
    EXPECT_EQ(oku(QStringLiteral("Genislik-2")), QStringLiteral("1515"));

    // The first list is gone by now, so order and widths can come only from the store.
    ListView yeniden;
    sütunlarıEkle(yeniden);
    SütunDüzeniniYükle(yeniden, ÜrünHareketListesiBölümü);
    EXPECT_EQ(yeniden.columnPositions(), std::vector<int>({4, 3, 1, 2, 5}));
    EXPECT_EQ(genişlikler(yeniden), std::vector<int>({1, 1515, 2700, 1200, 1300}));
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(SütunDüzeni, MissingAndUnreadableValuesKeepTheirColumnAsAdded)
{
    struct Durum {
        const char* ad;
        // Keys not named here are missing from the store, and their columns keep what they were
        // added with.
        QList<std::pair<QString, QString>> saklı;
        std::vector<int> konumlar;
        std::vector<int> genişlikler;
        QStringList hatalar;  // the error numbers reported, in order
    };
    // Columns 1 and 5 change places in the first case while the rest stay. In the third, the
    // stored 2 and 2 together with 3, 4, 5 use a place twice, so the order as a whole is dropped
    // without a message. In the last, 9, 0 and -1 are each reported as error 9, their columns keep
    // 1, 2, 3, and columns 4 and 5 still change places.
    const Durum durumlar[] = {
        {"only some keys stored",
         {{"Konum-5", "1"}, {"Konum-1", "5"}, {"Genislik-4", "900"}},
         {5, 2, 3, 4, 1},
         {1, 2400, 1800, 900, 1300},
         {}},
        {"a position and a width that are no numbers",
         {{"Konum-1", "2"}, {"Konum-2", "1"}, {"Konum-3", "üç"}, {"Genislik-3", "geniş"}, {"Genislik-2", "2000"}},
         {2, 1, 3, 4, 5},
         {1, 2000, 1800, 1200, 1300},
         {"13", "13"}},
        {"positions that are no order of the columns",
         {{"Konum-1", "2"}, {"Konum-2", "2"}, {"Genislik-1", "1"}},
         {1, 2, 3, 4, 5},
         {1, 2400, 1800, 1200, 1300},
         {}},
        // Positions outside the columns, which only a hand-edited store holds, are reported; the
        // others still come back.
        {"positions beyond the columns",
         {{"Konum-1", "9"}, {"Konum-2", "0"}, {"Konum-3", "-1"}, {"Konum-4", "5"}, {"Konum-5", "4"}},
         {1, 2, 3, 5, 4},
         {1, 2400, 1800, 1200, 1300},
         {"9", "9", "9"}},
    };
    for (const Durum& durum : durumlar) {
        SCOPED_TRACE(durum.ad);
        // A new store for each case, since keys left from the case before would count as stored.
        TemporarySettings temiz;
        ScriptedMessageBoxes kutular;
        for (const auto& [anahtar, değer] : durum.saklı) AyarYaz(ÜrünHareketListesiBölümü, anahtar, değer);
        ListView liste;
        sütunlarıEkle(liste);

        SütunDüzeniniYükle(liste, ÜrünHareketListesiBölümü);

        EXPECT_EQ(liste.columnPositions(), durum.konumlar);
        EXPECT_EQ(genişlikler(liste), durum.genişlikler);
        // ASSERT, because the loop below reads as many boxes as there are expected errors.
        ASSERT_EQ(kutular.asked().size(), durum.hatalar.size());
        for (qsizetype i = 0; i < durum.hatalar.size(); ++i) {
            const auto& kutu = kutular.asked()[i];
            EXPECT_EQ(kutu.icon, controls::Icon::Critical);
            // The space before and the line end after the number keep 9 from matching inside a
            // longer number such as 91.
            EXPECT_TRUE(kutu.text.contains(u' ' + durum.hatalar[i] + QStringLiteral("\r\n"))) << kutu.text.toStdString();
        }
    }
}

TEST_F(SütunDüzeni, AStoreThatCannotBeWrittenIsPassedOver)
{
    TemporarySettings kapalı;
    // A plain file takes the name of a folder inside the settings folder, so nothing can be
    // written beneath it.
    QFile engel(kapalı.folder() + QStringLiteral("/Tamrek"));
    ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
    engel.close();
    ListView liste;
    sütunlarıEkle(liste);

    SütunDüzeniniKaydet(liste, ÜrünHareketListesiBölümü);

    EXPECT_TRUE(boxes.asked().isEmpty());
    // Reading falls back to the default, which shows that nothing was stored.
    EXPECT_EQ(oku(QStringLiteral("Konum-1")), QStringLiteral("yok"));
}

}  // namespace
