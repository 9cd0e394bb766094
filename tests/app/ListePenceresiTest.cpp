/*
 * Runs the shared list-window base class through two small fake windows, without any real list of
 * the program. The first cases open a window with aç, change or click it, and check what its close
 * stores, how it sorts and how its label is painted; one more checks the rules of find boxes on a
 * plain dialog. The later cases put a build description into the window's oluşturma and start the
 * progress window, which finds the list window by a job number and makes it build its rows, totals
 * and count. The sort state, the focus colour, the open windows and the program's database are
 * globals, so the fixtures set or clear them around each case.
 */
#include "app/lists/ListePenceresiDuzeni.h"
#include "app/progress/IlerlemeGosterFormu.h"
#include "app/progress/IlerlemeIsleri.h"
#include "app/shared/HataMesaji.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ListView.h"
#include "platform/controls/ProgressBar.h"
#include "tests/app/FrameFixture.h"
#include "tests/support/ScriptedModalRunner.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WidgetDriving.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Columns are numbered from 1 in the cases, so column 4 is the amount and column 5 the hidden one
// of width 1. The kind given here decides how a click sorts: the first two have none and sort as
// text.
const SütunTablosu kSütunlar = {
    {QStringLiteral("Ürün Kodu"), 1400},
    {QStringLiteral("Üretici Kodu"), 1600},
    {QStringLiteral("Tarihi"), 1200, SütunTürü::Tarih},
    {QStringLiteral("Miktarı"), 1300, SütunTürü::Sayı},
    {QStringLiteral("İşlem No"), 1},
};

// A list window as small as the kit lets one be: four columns and a hidden one, the label of its list, the count
// label and a total box; ListeOluştur builds whatever the case puts in oluşturma.
class SahteListe : public ListePenceresiDüzeni {
public:
    // The base creates the labels itself: Etiket[0] heads the list and Etiket[1] is the count
    // label named by sayıEtiketi.
    explicit SahteListe(const QString& bölüm)
        : ListePenceresiDüzeni({.sütunlar = kSütunlar, .bölüm = bölüm, .etiketSayısı = 2, .sayıEtiketi = 1}),
          SahteListesi(new controls::ListView(this)),
          ToplamKutusu(new QLineEdit(this))
    {
        // The base cannot know the list before this class has made it, so it is handed over here,
        // paired with the label that is painted while the list has the focus.
        ListeyiVer(SahteListesi, Etiket[0]);
        auto* düzen = new QVBoxLayout(this);
        for (QWidget* denetim : std::initializer_list<QWidget*>{Etiket[0], SahteListesi, Etiket[1], ToplamKutusu, KapatDüğmesi})
            düzen->addWidget(denetim);
    }
    // Builds from whatever oluşturma holds at that moment, so a case must fill it before the job
    // runs.
    void ListeOluştur() override { ListeOluşturmaDüzeni(oluşturma); }

    controls::ListView* SahteListesi;
    QLineEdit* ToplamKutusu;
    ListeOluşturma oluşturma;
};
// Two list windows of their own kinds, each with its own section.
class BirinciListe : public SahteListe {
public:
    BirinciListe() : SahteListe(KritikStokListesiBölümü) {}
};
class İkinciListe : public SahteListe {
public:
    İkinciListe() : SahteListe(İadeListesiBölümü) {}
};

// The texts of one column from top to bottom. Rows count from 0 and columns from 1, as cellText
// takes them.
QStringList sütun(const controls::ListView& liste, int sütun)
{
    QStringList hücreler;
    for (int satır = 0; satır < liste.rowCount(); ++satır) hücreler << liste.cellText(satır, sütun);
    return hücreler;
}

class ListePenceresi : public FrameTest {
protected:
    // The sort state is global and outlives a window. Without this reset the first click of a case
    // could count as the second click on a column that an earlier case had sorted.
    ListePenceresi()
    {
        SıralamaSütunu = 0;
        SıralamaYönü = 0;
        SayısalSıralama = 0;
        OdakRengi = QColor(10, 80, 220);
    }
    ~ListePenceresi() override { Formlar::HepsiniKaldır(); }

    // Formlar keeps one window of each type, so a second call while it is open gives the same
    // object, loaded once. The build cases rely on this: oluştur sets oluşturma on the very window
    // whose cells the case reads afterwards.
    template <class F>
    static F& aç()
    {
        F& pencere = Formlar::Al<F>();
        pencere.YükleGerekirse();
        return pencere;
    }
    // The rows are chosen so that sorting by plain text gives a wrong order. As text, 1.234,50
    // comes before 12,00 and 999,00, and 15.01.2003 comes after both dates of 2004. The hidden
    // fifth cell is not given.
    static void doldur(SahteListe& p)
    {
        p.Liste().addRow({"ı-2", "B", "15.01.2003", "1.234,50"});
        p.Liste().addRow({"I-1", "A", "01.02.2004", "999,00"});
        p.Liste().addRow({"i-3", "C", "02.02.2004", "12,00"});
    }
    // Sends the header's own signal instead of a mouse click. Header sections count from 0, hence
    // the minus one.
    static void başlığaTıkla(SahteListe& p, int sütun) { emit p.Liste().header()->sectionClicked(sütun - 1); }
    // Reads a stored setting; "yok" comes back where the key was never written.
    QString saklı(const QString& bölüm, const QString& anahtar) { return AyarOku(bölüm, anahtar, QStringLiteral("yok")); }
};

TEST_F(ListePenceresi, EachWindowKeepsItsColumnLayoutInItsOwnSectionFromOneOpeningToTheNext)
{
    {
        // This window is deleted before the block ends, so the reference is kept inside it.
        BirinciListe& p = aç<BirinciListe>();
        EXPECT_EQ(p.Liste().columnPositions(), std::vector<int>({1, 2, 3, 4, 5}));
        EXPECT_EQ(p.Liste().columnCaption(3), QStringLiteral("Tarihi"));
        EXPECT_EQ(p.Liste().columnAlignment(4), Qt::AlignRight);
        EXPECT_EQ(p.Liste().columnAlignment(3), Qt::AlignLeft);
        // The hidden column cannot be widened by dragging; the others can.
        EXPECT_EQ(p.Liste().header()->sectionResizeMode(4), QHeaderView::Fixed);
        EXPECT_EQ(p.Liste().header()->sectionResizeMode(3), QHeaderView::Interactive);
        // Entry i belongs to column i and is stored under that column's position key. Widths go by
        // column number too, not by place on screen: the 2700 stays with column 2 although the
        // columns have moved.
        p.Liste().setColumnPositions({3, 1, 4, 2, 5});
        p.Liste().setColumnWidthTwips(2, 2700);
        sürme::etkinGöster(p);
        sürme::esc();  // "Kapat (Esc)"
        // Qt holds a deferred delete back until control returns to an event loop, and a test body
        // has none running. Sending it by hand makes the window really go, so the next opening has
        // to read the settings again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(Formlar::Açık<BirinciListe>(), nullptr);
    const QStringList konumlar = {"3", "1", "4", "2", "5"};
    const QStringList genişlikler = {"1400", "2700", "1200", "1300", "1"};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(saklı(KritikStokListesiBölümü, SütunKonumuAnahtarı(i)), konumlar[i - 1]);
        EXPECT_EQ(saklı(KritikStokListesiBölümü, SütunGenişliğiAnahtarı(i)), genişlikler[i - 1]);
    }

    // The other window reads and writes its own section only.
    İkinciListe& öteki = aç<İkinciListe>();
    // These are the widths and places of the column table, as nothing was stored for this window
    // yet.
    EXPECT_EQ(öteki.Liste().columnPositions(), std::vector<int>({1, 2, 3, 4, 5}));
    EXPECT_EQ(öteki.Liste().columnWidthTwips(2), 1600);
    öteki.close();
    // Closing writes the layout even where nobody changed it, so the default width 1600 is now in
    // the section.
    EXPECT_EQ(saklı(İadeListesiBölümü, SütunGenişliğiAnahtarı(2)), QStringLiteral("1600"));
    EXPECT_EQ(saklı(KritikStokListesiBölümü, SütunGenişliğiAnahtarı(2)), QStringLiteral("2700"));

    BirinciListe& yeniden = aç<BirinciListe>();
    EXPECT_EQ(yeniden.Liste().columnPositions(), std::vector<int>({3, 1, 4, 2, 5}));
    EXPECT_EQ(yeniden.Liste().columnWidthTwips(2), 2700);
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(ListePenceresi, HeaderClicksSortByTheColumnTableThroughTheSortStateAllWindowsShare)
{
    BirinciListe& birinci = aç<BirinciListe>();
    İkinciListe& ikinci = aç<İkinciListe>();
    doldur(birinci);
    doldur(ikinci);

    // sütun counts from 1 as in the list, while the shared SıralamaSütunu counts from 0. In yön, 0
    // is ascending and 1 descending.
    struct Tıklama {
        SahteListe* pencere;
        int sütun;
        std::int32_t yön;
        QStringList birinciSütun;
    };
    // The clicks depend on each other and must stay in this order. Column 4 in the first window
    // leaves the shared state at 3 and 0; column 4 in the second finds the same 3 and turns to 1;
    // column 3 is a new column and starts at 0 again. The third click expects the same rows as the
    // second, so there the direction is what tells the two apart.
    const Tıklama tıklamalar[] = {
        // Numbers by value: 999,00 before 1.234,50.
        {&birinci, 4, 0, {"i-3", "I-1", "ı-2"}},
        // The same column number in the other window counts as a second click: descending.
        {&ikinci, 4, 1, {"ı-2", "I-1", "i-3"}},
        // Dates by value, ascending on another column.
        {&ikinci, 3, 0, {"ı-2", "I-1", "i-3"}},
        {&birinci, 3, 1, {"i-3", "I-1", "ı-2"}},
        // Text by Turkish rules: I, ı, i.
        {&birinci, 1, 0, {"I-1", "ı-2", "i-3"}},
    };
    for (const Tıklama& t : tıklamalar) {
        SCOPED_TRACE(t.sütun);
        başlığaTıkla(*t.pencere, t.sütun);
        EXPECT_EQ(SıralamaSütunu, t.sütun - 1);
        EXPECT_EQ(SıralamaYönü, t.yön);
        // Only the clicked window's rows are compared; the first column serves as the name of each
        // row.
        EXPECT_EQ(sütun(t.pencere->Liste(), 1), t.birinciSütun);
        EXPECT_EQ(t.pencere->Liste().sortArrowColumn(), t.sütun);
    }
    // Each list keeps the arrow of its own last click.
    EXPECT_EQ(ikinci.Liste().sortArrowColumn(), 3);
}

TEST_F(ListePenceresi, TheListPaintsItsLabelWhileItHasTheFocus)
{
    BirinciListe& p = aç<BirinciListe>();
    sürme::etkinGöster(p);
    // Reads the label's colour afresh at each call. The Active colour group is the one in use here
    // because the window has been activated.
    const auto renk = [&] { return p.Etiket[0]->palette().color(QPalette::Active, QPalette::WindowText); };
    sürme::odakla(&p.Liste());
    EXPECT_EQ(renk(), OdakRengi);
    // The total box is just another place for the focus. Once it leaves the list, the label must
    // be back at the window's own text colour.
    sürme::odakla(p.ToplamKutusu);
    EXPECT_EQ(renk(), p.palette().color(QPalette::Active, QPalette::WindowText));
}

TEST_F(ListePenceresi, TheTwoKindsOfFindBoxDifferOnlyInEnteringAndLeaving)
{
    // bırakınca is the text left in the box after the focus has gone, and seçilen the list row
    // then selected, counted from 0, with -1 for none. The firm box trims " ALİ'NİN ", turns the
    // straight apostrophe into a curly one and so finds "ALİ’NİN DÜKKANI" in row 1. The movement
    // box keeps the text as typed and selects nothing.
    const struct {
        const char* ad;
        Kurallar kurallar;
        bool girinceSeçili;
        const char* bırakınca;
        int seçilen;
    } durumlar[] = {
        {"a firm find box", FirmaBulKutusuKuralları, false, "ALİ’NİN", 1},
        {"a movement window's find box", HareketBulKutusuKuralları, true, " ALİ'NİN ", -1},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // A new dialog for each case; the layout makes it the parent of the three widgets, so they
        // go with it.
        QDialog pencere;
        auto* düzen = new QVBoxLayout(&pencere);
        auto* etiket = new QLabel(QStringLiteral("Firma Bul :"));
        auto* bul = new QLineEdit;
        auto* liste = new controls::ListBox;
        for (QWidget* w : std::initializer_list<QWidget*>{etiket, bul, liste}) düzen->addWidget(w);
        liste->addItem(QStringLiteral("ALİ BABA"));
        liste->addItem(QStringLiteral("ALİ’NİN DÜKKANI"));
        GirişKutusuKuralları(bul, etiket, d.kurallar, {.ara = {}, .liste = liste});
        sürme::etkinGöster(pencere);
        // The focus starts on the list, so that moving it to the box below is a real entry and the
        // rules for entering run.
        sürme::odakla(liste);

        bul->setText(QStringLiteral(" ALİ'NİN "));
        sürme::odakla(bul);
        // setText leaves nothing selected, so a selection found here was made by the entering
        // rule.
        EXPECT_EQ(bul->hasSelectedText(), d.girinceSeçili);
        EXPECT_EQ(etiket->palette().color(QPalette::Active, QPalette::WindowText), OdakRengi);
        sürme::odakla(liste);
        EXPECT_EQ(bul->text(), QString::fromUtf8(d.bırakınca));
        EXPECT_EQ(liste->listIndex(), d.seçilen);
    }
}

// The list-building frame, run by the progress window as a list job would run it.
class ListeOluşturmaDüzeniTesti : public ListePenceresi {
protected:
    // Replaces the global finder of target windows: job number 33 gives the fake list window,
    // opened if need be, and other numbers give none. The former finder is kept so that the
    // destructor can put it back; the lambda holds this and must not outlive the fixture.
    ListeOluşturmaDüzeniTesti()
        : öncekiBulucu(İlerlemeHedefiBulucusunuDeğiştir([this](std::uint8_t kod) -> İlerlemeHedefi* {
              return kod == 33 ? &aç<BirinciListe>() : nullptr;
          }))
    {
        İlerlemeİşiniKaydet(33, ListeOluşturmaİşi(İşMetinleri::Listelerin));
        // The order of the inserts matters: entries refer to products and to the depot by running
        // number, so U-1, U-2 and U-3 are products 1, 2 and 3 and this depot is number 1.
        db.execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('D1', 'MERKEZ')"));
        ürün("U-1", "ÜR-1", 2);
        // The missing maker's code becomes Null in the table, which makes reading that field an
        // error during a build.
        ürün("U-2", nullptr, 0.5);
        ürün("U-3", "ÜR-3", 0.01);
        giriş(1, "3/5/2024", 1234.5);
        // Half a cent is shown as 0,01. Two such entries make the sum of the shown figures differ
        // from the sum of the stored ones.
        giriş(2, "12/31/2023", 0.005);
        giriş(3, "1/1/2024", 0.005);
        // The code under test reads through its own connection, while the cases go on changing the
        // data through db.
        Veritabanı = db.openAnother();
    }
    ~ListeOluşturmaDüzeniTesti() override { İlerlemeHedefiBulucusunuDeğiştir(öncekiBulucu); }

    // A null üretici is written as the bare word Null, any other value as a quoted text. The
    // weight is formatted by QString::arg with a decimal point whatever the locale, as SQL needs
    // it.
    void ürün(const char* kod, const char* üretici, double ağırlık)
    {
        db.execute(QStringLiteral("INSERT INTO UrunBilgileriTablosu (UrunKodu, UreticiKodu, UrunAdi, BirimAgirligi) "
                                  "VALUES ('%1', %2, 'AD', %3)")
                       .arg(QString::fromUtf8(kod), üretici ? QStringLiteral("'%1'").arg(QString::fromUtf8(üretici)) : QStringLiteral("Null"))
                       .arg(ağırlık));
    }
    // Access reads a date between # signs with the month first, so "3/5/2024" is the 5th of March.
    // The depot and the reason are 1 for each entry.
    void giriş(int ürün, const char* tarih, double miktar)
    {
        db.execute(QStringLiteral("INSERT INTO GirisIslemleriTablosu (UrunNo, DepoNo, GirisNedeni, IslemTarihi, GirisMiktari) "
                                  "VALUES (%1, 1, 1, #%2#, %3)")
                       .arg(ürün)
                       .arg(QString::fromLatin1(tarih))
                       .arg(miktar));
    }

    // Describes a list of the entries with their products, one reader per column from left to
    // right. The total of column 4 goes to a box of the open window, so the description must not
    // be used after that window is gone. The query sorts by entry number, which fixes the row
    // order the cases expect.
    static ListeOluşturma girişler()
    {
        BirinciListe& p = aç<BirinciListe>();
        return {.kaynak = ListeKaynağı::Sorgu(QStringLiteral("SELECT UrunBilgileriTablosu.UrunKodu, UrunBilgileriTablosu.UreticiKodu, "
                                                             "GirisIslemleriTablosu.IslemTarihi, GirisIslemleriTablosu.GirisMiktari "
                                                             "FROM GirisIslemleriTablosu INNER JOIN UrunBilgileriTablosu ON "
                                                             "GirisIslemleriTablosu.UrunNo = UrunBilgileriTablosu.UrunNo "
                                                             "ORDER BY GirisIslemleriTablosu.IslemNo"),
                                              KritikStokKayıtKümesi),
                .hücreler = {Alan(QStringLiteral("UrunKodu")), Alan(QStringLiteral("UreticiKodu")),
                             Tarih(QStringLiteral("IslemTarihi")), İkiOndalık(QStringLiteral("GirisMiktari"))},
                .toplamlar = {{4, p.ToplamKutusu}}};
    }

    // What the progress bar showed when the window closed, and how often its value moved.
    struct Çubuk {
        // The -1 stands until something is read; değer keeps it if the bar never moves.
        int enÇok = -1;
        int değer = -1;
        int değişim = 0;
    };
    // Runs one build from start to end and returns what the bar did. The progress window closes
    // itself before the run returns, so its figures are copied at each change and the bar is not
    // touched afterwards.
    Çubuk oluştur(const ListeOluşturma& oluşturma)
    {
        aç<BirinciListe>().oluşturma = oluşturma;
        Çubuk çubuk;
        İlerlemeGösterFormu& ilerleme = Formlar::Al<İlerlemeGösterFormu>();
        controls::ProgressBar* bar = ilerleme.İlerlemeÇubuğu;
        QObject::connect(bar, &QProgressBar::valueChanged, bar, [&] {
            ++çubuk.değişim;
            çubuk.enÇok = bar->maximum();
            çubuk.değer = bar->value();
        });
        // Taken before the run as well, so that enÇok is filled in even if no change arrives.
        çubuk.enÇok = bar->maximum();
        // koşucu stands in for the modal showing of the progress window, so the call returns
        // without a user.
        İlerlemeİşiniÇalıştır(33, &sahip);
        EXPECT_EQ(Formlar::Açık<İlerlemeGösterFormu>(), nullptr);
        EXPECT_TRUE(koşucu.showings().back().closedItself);
        return çubuk;
    }

    // The constructor's body already fills tables in it, and as the first member it is destroyed
    // after the others.
    TestDatabase db;
    İlerlemeHedefiBulucu öncekiBulucu;
    QDialog sahip;
    ScriptedModalRunner koşucu;
};

TEST_F(ListeOluşturmaDüzeniTesti, RowsTotalsCountAndProgressOfOneBuild)
{
    boxes.answer(controls::Answer::Yes);  // the empty maker's code of U-2: go on
    const Çubuk çubuk = oluştur(girişler());

    BirinciListe& p = aç<BirinciListe>();
    EXPECT_EQ(sütun(p.Liste(), 1), QStringList({"U-1", "U-2", "U-3"}));
    // The failed cell stays empty, but the row is kept and the cells after it are filled.
    EXPECT_EQ(sütun(p.Liste(), 2), QStringList({"ÜR-1", "", "ÜR-3"}));
    EXPECT_EQ(sütun(p.Liste(), 3), QStringList({"05.03.2024", "31.12.2023", "01.01.2024"}));
    EXPECT_EQ(sütun(p.Liste(), 4), QStringList({"1.234,50", "0,01", "0,01"}));
    // The total of the shown figures, not of the stored ones (1.234,51).
    EXPECT_EQ(p.ToplamKutusu->text(), QStringLiteral("1.234,52"));
    EXPECT_EQ(p.Etiket[1]->text(), QStringLiteral("(Toplam: 3)"));
    EXPECT_EQ(çubuk.enÇok, 3);
    EXPECT_EQ(çubuk.değer, 3);
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked()[0].icon, controls::Icon::Critical);
    // 94 is Visual Basic's error for a wrong use of Null, raised here by the maker's code of U-2.
    EXPECT_TRUE(boxes.asked()[0].text.contains(QStringLiteral("Hata Kodu: 94"))) << boxes.asked()[0].text.toStdString();

    // A second build in a row: totals of its own rows only.
    db.execute(QStringLiteral("DELETE * FROM GirisIslemleriTablosu WHERE UrunNo=2"));
    // With the row of U-2 gone no Null is read, so the count of asked boxes stays at 1. The total
    // is 1.234,50 + 0,01; a sum carried over from the first build would give 2.469,03.
    oluştur(girişler());
    EXPECT_EQ(sütun(p.Liste(), 1), QStringList({"U-1", "U-3"}));
    EXPECT_EQ(p.ToplamKutusu->text(), QStringLiteral("1.234,51"));
    EXPECT_EQ(p.Etiket[1]->text(), QStringLiteral("(Toplam: 2)"));
    EXPECT_EQ(boxes.asked().size(), 1);
}

TEST_F(ListeOluşturmaDüzeniTesti, AnEmptyResultEmptiesTheListAndLeavesTheBarsMaximum)
{
    BirinciListe& p = aç<BirinciListe>();
    // A row from before the build, which must go although the query brings nothing to replace it.
    p.Liste().addRow({"ESKİ"});
    db.execute(QStringLiteral("DELETE * FROM GirisIslemleriTablosu"));

    const Çubuk çubuk = oluştur(girişler());

    EXPECT_EQ(p.Liste().rowCount(), 0);
    // The total is written even without rows, as a formatted zero and not as an empty box.
    EXPECT_EQ(p.ToplamKutusu->text(), QStringLiteral("0,00"));
    EXPECT_EQ(p.Etiket[1]->text(), QStringLiteral("(Toplam: 0)"));
    EXPECT_EQ(çubuk.değişim, 0);
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(ListeOluşturmaDüzeniTesti, ASavedQueryWithParametersFiguresFromShownCellsAndAListEmptiedBeforehand)
{
    BirinciListe& p = aç<BirinciListe>();
    p.Liste().addRow({"ÖNCE"});
    // The range takes in the dates of the three entries, from 31.12.2023 to 05.03.2024.
    const QDate ilk(2023, 1, 1), son(2024, 12, 31);
    // The parameters are given by position. Fark(3, 2) fills column 4 with column 3 minus column 2
    // of the same row. As listeyiBoşalt is false, the row added above stays at the top.
    oluştur({.kaynak = ListeKaynağı::KayıtlıSorgu(QStringLiteral("MevcutStokSorgusu"),
                                                 {jet::Value(1), jet::Value(1), jet::Value(ilk), jet::Value(son), jet::Value(100)},
                                                 ListeKayıtKümesi),
             .hücreler = {Alan(QStringLiteral("UrunKodu")), İkiOndalık(QStringLiteral("GirenToplamMiktar")),
                          İkiOndalık(QStringLiteral("GirenToplamAgirlik")), Fark(3, 2)},
             .toplamlar = {{4, p.ToplamKutusu}},
             .listeyiBoşalt = false});

    EXPECT_EQ(sütun(p.Liste(), 1), QStringList({"ÖNCE", "U-1", "U-2", "U-3"}));
    EXPECT_EQ(sütun(p.Liste(), 2), QStringList({"", "1.234,50", "0,01", "0,01"}));
    // Weight times amount: 2 × 1234,5 is 2.469,00 for U-1, while 0,5 × 0,005 for U-2 rounds to
    // 0,00.
    EXPECT_EQ(sütun(p.Liste(), 3), QStringList({"", "2.469,00", "0,00", "0,00"}));
    // Differences of the figures as shown, to the cent.
    EXPECT_EQ(sütun(p.Liste(), 4), QStringList({"", "1.234,50", "-0,01", "-0,01"}));
    // 1.234,50 - 0,01 - 0,01. The earlier row has no figure and adds nothing, but it is counted in
    // the label below.
    EXPECT_EQ(p.ToplamKutusu->text(), QStringLiteral("1.234,48"));
    EXPECT_EQ(p.Etiket[1]->text(), QStringLiteral("(Toplam: 4)"));
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(ListeOluşturmaDüzeniTesti, AHundredThousandRowsAreListedWholeAndTheBarMovesOnlyWhereItShows)
{
    {
        // The inserts go into one transaction, committed before the build reads the tables through
        // the program's own connection.
        jet::Connection& bağlantı = db.connection();
        jet::Transaction birlikte(bağlantı);
        // The fixture has already made one depot and three products, so the loops start at 2 and 4
        // and end with 100 and 1000.
        for (int i = 2; i <= 100; ++i)
            bağlantı.execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('D%1', 'DEPO %1')").arg(i));
        for (int i = 4; i <= 1000; ++i)
            bağlantı.execute(QStringLiteral("INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi, BirimAgirligi) "
                                            "VALUES ('U-%1', 'AD', 0.01)")
                                 .arg(i));
        // Brings the fixture's products to the same weight, so that 100.000 rows of 0,01 add up to
        // 1.000,00.
        bağlantı.execute(QStringLiteral("UPDATE UrunBilgileriTablosu SET BirimAgirligi = 0.01"));
        birlikte.commit();
    }
    BirinciListe& p = aç<BirinciListe>();
    // The two tables are joined without a condition, so each depot meets each product: 100 × 1000
    // rows. Their order is not defined, hence the checks on count and total alone.
    const Çubuk çubuk = oluştur({.kaynak = ListeKaynağı::Sorgu(QStringLiteral("SELECT DepoAdi, UrunKodu, BirimAgirligi "
                                                                                "FROM DepoBilgileriTablosu, UrunBilgileriTablosu"),
                                                                 ListeKayıtKümesi),
                                 .hücreler = {Alan(QStringLiteral("UrunKodu")), Alan(QStringLiteral("DepoAdi")),
                                              Alan(QStringLiteral("DepoAdi")), İkiOndalık(QStringLiteral("BirimAgirligi"))},
                                 .toplamlar = {{4, p.ToplamKutusu}}});

    EXPECT_EQ(p.Liste().rowCount(), 100000);
    EXPECT_EQ(p.Etiket[1]->text(), QStringLiteral("(Toplam: 100000)"));
    EXPECT_EQ(p.ToplamKutusu->text(), QStringLiteral("1.000,00"));
    EXPECT_EQ(çubuk.enÇok, 100000);
    EXPECT_EQ(çubuk.değer, 100000);
    // The bar is a few hundred pixels wide: it moved once per pixel at most, not once per row.
    const int genişlik = Formlar::Al<İlerlemeGösterFormu>().İlerlemeÇubuğu->width();
    // The lower bound shows that the bar did move during the build and did not just jump to its
    // end.
    EXPECT_GT(çubuk.değişim, 10);
    EXPECT_LE(çubuk.değişim, genişlik + 2);
    EXPECT_TRUE(boxes.asked().isEmpty());
}

}  // namespace
