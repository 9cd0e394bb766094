/*
 * Drives the period choice of a list window through its date arithmetic, the state of its
 * controls, and the step that turns the choice into a start and an end date. DönemPenceresi hosts
 * one choice in a small window, and the base fixture holds the clock at 6 March 2024 so that
 * expected dates can be written as literals. The second fixture adds a database of stock movements
 * and two dates that DönemAdımı fills in. Cases act on the controls first, then call the step,
 * then compare the dates, the focus and the message boxes asked so far.
 */
#include "app/lists/DonemSecimi.h"

#include "app/shared/GirisKutusuKurallari.h"
#include "app/shared/Pencere.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ControlArrays.h"
#include "platform/controls/Twips.h"
#include "tests/app/FrameFixture.h"
#include "tests/support/TarihYazma.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WidgetDriving.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <memory>

namespace {

// A text that is no real calendar day gives an invalid QDate instead of an error, so the literals
// passed here must be existing days.
QDate gün(const char* iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// A list window's criteria as small as the period choice needs: the labels Etiket(0) to (3) and
// the choice, with or without the daily item.
class DönemPenceresi : public Pencere {
public:
    // Dönem is built from Etiket[1] to [3], so the labels must exist before it. Members are
    // initialised in the order they are declared, whatever the order written in this list.
    explicit DönemPenceresi(DönemSeçimi::Öğeler öğeler)
        : Etiket(4, this), Altlık(new QWidget(this)), Dönem(new DönemSeçimi(this, Etiket[1], Etiket[2], Etiket[3], öğeler))
    {
        controls::fixClientSizeInTwips(this, 6000, 1200);
        controls::placeInTwips(Altlık, 0, 0, 6000, 1200);
        // Placing comes before loading, so the controls already sit in the panel when Yükle puts
        // them in their starting state. The position is in twips: 120 becomes pixel 8, at 15 twips
        // to the pixel.
        Dönem->Yerleştir(Altlık, 120, 120);
        Dönem->Yükle();
    }

    // Must stay declared ahead of Dönem, whose construction uses three of these labels.
    controls::LabelArray Etiket;
    QWidget* Altlık;
    DönemSeçimi* Dönem;
};

class DönemSeçimiTesti : public FrameTest {
protected:
    // The index of an item in the box of either layout.
    static int sırası(DönemÖğesi öğe, DönemSeçimi::Öğeler öğeler)
    {
        // The enum counts from the daily item, so its values are the indexes of the layout that
        // has it; the other layout lacks that first row and stands one lower. The custom item is
        // thus 4 with the daily item and 3 without. Asking for the daily item in the four-item
        // layout would give -1, which means no selection, so callers must leave that pair out.
        return static_cast<int>(öğe) - (öğeler == DönemSeçimi::Öğeler::Günlüklü ? 0 : 1);
    }
    // Not the opposite of tarihlerKapalı: if one picker or label differs from the others, both
    // functions return false, so a half-locked state fails whichever of the two a case expects.
    static bool tarihlerEtkin(const DönemPenceresi& p)
    {
        return p.Etiket[2]->isEnabled() && p.Etiket[3]->isEnabled() && p.Dönem->BaşlangıçTarihiKutusu->isEnabled() &&
               p.Dönem->BitişTarihiKutusu->isEnabled();
    }
    static bool tarihlerKapalı(const DönemPenceresi& p)
    {
        return !p.Etiket[2]->isEnabled() && !p.Etiket[3]->isEnabled() && !p.Dönem->BaşlangıçTarihiKutusu->isEnabled() &&
               !p.Dönem->BitişTarihiKutusu->isEnabled();
    }
    // Reads what the pickers show, which can differ from the period DönemAdımı hands back: with
    // all dates chosen the pickers stay at today while the step returns the range of the tables.
    static TarihAralığı gösterilen(const DönemPenceresi& p)
    {
        return {p.Dönem->BaşlangıçTarihiKutusu->date(), p.Dönem->BitişTarihiKutusu->date()};
    }

    // A fixed, distinct colour for the label of the focused control, so the palette checks can
    // tell it from the ordinary text colour.
    DönemSeçimiTesti() { OdakRengi = QColor(10, 80, 220); }

    // Today for the cases unless they move it. It is a Wednesday, so its week runs from Monday 4
    // to Sunday 10 March 2024.
    FixedClock saat{gün("2024-03-06")};
};

// Day and month may lie outside their usual range and are counted on from there. Day 0 is the last
// day of the month before, so day -1 of January 2025 is 30 December 2024. Month 0 is December of
// the year before, so month -11 of 2024 is January 2023. 30 February 2024 is one day past the 29th
// and becomes 1 March.
TEST_F(DönemSeçimiTesti, DatesAreBuiltFromNumbersCarriedAcrossMonthsAndYears)
{
    const struct {
        int yıl, ay, gün;
        const char* tarih;
    } durumlar[] = {
        {2024, 3, 0, "2024-02-29"},   {2023, 3, 0, "2023-02-28"},  {2025, 1, -1, "2024-12-30"},
        {2024, 12, 32, "2025-01-01"}, {2024, 13, 1, "2025-01-01"}, {2024, 0, 1, "2023-12-01"},
        {2024, 2, 30, "2024-03-01"},  {2024, -11, 1, "2023-01-01"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.tarih);
        EXPECT_EQ(TarihOluştur(d.yıl, d.ay, d.gün), gün(d.tarih));
    }
}

TEST_F(DönemSeçimiTesti, EveryPresetOfEitherLayoutSetsThePickersForTheDayItIsChosen)
{
    // Weeks run from Monday to Sunday and may cross a month or a year: Friday 31 May 2024 gives 27
    // May to 2 June. A month ends on its real last day, and the daily and custom items both start
    // from today alone.
    const struct {
        const char* ad;
        const char* bugün;
        DönemÖğesi öğe;
        const char* ilk;
        const char* son;
    } durumlar[] = {
        {"weekly on a Monday", "2024-03-04", DönemÖğesi::Haftalık, "2024-03-04", "2024-03-10"},
        {"weekly on a Sunday", "2024-03-10", DönemÖğesi::Haftalık, "2024-03-04", "2024-03-10"},
        {"weekly over a month end", "2024-05-31", DönemÖğesi::Haftalık, "2024-05-27", "2024-06-02"},
        {"weekly on Wednesday 1 January", "2025-01-01", DönemÖğesi::Haftalık, "2024-12-30", "2025-01-05"},
        {"monthly in February of a leap year", "2024-02-10", DönemÖğesi::Aylık, "2024-02-01", "2024-02-29"},
        {"monthly in February of a common year", "2023-02-28", DönemÖğesi::Aylık, "2023-02-01", "2023-02-28"},
        {"monthly in February of 2000", "2000-02-03", DönemÖğesi::Aylık, "2000-02-01", "2000-02-29"},
        // Divisible by 4 yet a common year: the calendar, not the rule of four, ends the month.
        {"monthly in February of 2100", "2100-02-10", DönemÖğesi::Aylık, "2100-02-01", "2100-02-28"},
        {"monthly in a 30-day month", "2024-04-30", DönemÖğesi::Aylık, "2024-04-01", "2024-04-30"},
        {"monthly in a 31-day month", "2024-12-01", DönemÖğesi::Aylık, "2024-12-01", "2024-12-31"},
        {"yearly", "2024-07-15", DönemÖğesi::Yıllık, "2024-01-01", "2024-12-31"},
        {"daily", "2024-07-15", DönemÖğesi::Günlük, "2024-07-15", "2024-07-15"},
        {"custom dates", "2024-07-15", DönemÖğesi::TarihBelirle, "2024-07-15", "2024-07-15"},
    };
    for (const auto öğeler : {DönemSeçimi::Öğeler::Dört, DönemSeçimi::Öğeler::Günlüklü}) {
        for (const auto& d : durumlar) {
            const bool günlüklü = öğeler == DönemSeçimi::Öğeler::Günlüklü;
            // The four-item layout has no row for the daily item, so there is no index to choose.
            if (d.öğe == DönemÖğesi::Günlük && !günlüklü) continue;
            SCOPED_TRACE(std::string(d.ad) + (günlüklü ? ", with the daily item" : ""));
            // Moved before the window is built, because loading puts today into the pickers and
            // the custom row expects to find that day there untouched.
            saat.set(gün(d.bugün));
            const TarihAralığı beklenen{gün(d.ilk), gün(d.son)};
            // The calculation is checked by itself first, so a failure here points at the
            // arithmetic and one further down at the controls.
            EXPECT_EQ(DönemTarihleriniHesapla(d.öğe, gün(d.bugün)), beklenen);

            DönemPenceresi p(öğeler);
            // Focus is given to a control of an active window, so the window must be shown before
            // the item is chosen for the focus check below to hold.
            sürme::etkinGöster(p);
            // The preset box is locked while all dates are ticked; clearing the tick comes first,
            // as a user would have to do it.
            p.Dönem->TümTarihleriGösterOnayı->setChecked(false);
            p.Dönem->DönemSeçKutusu->setListIndex(sırası(d.öğe, öğeler));
            // Lets pending events run before the pickers and the focus are read.
            QCoreApplication::processEvents();

            EXPECT_EQ(gösterilen(p), beklenen);
            // Of all the items just the custom one unlocks the pickers and their labels and moves
            // the focus to the start date. A preset fills the pickers but leaves them locked.
            const bool özel = d.öğe == DönemÖğesi::TarihBelirle;
            EXPECT_EQ(p.Dönem->TarihBelirleSeçili(), özel);
            EXPECT_TRUE(özel ? tarihlerEtkin(p) : tarihlerKapalı(p));
            if (özel) {
                EXPECT_EQ(QApplication::focusWidget(), p.Dönem->BaşlangıçTarihiKutusu);
            }
        }
    }
}

TEST_F(DönemSeçimiTesti, TheItemsStandInTheirOrderWithTheDailyItemInFrontAndTheControlsInTheirPanel)
{
    const auto öğeler = [](const DönemPenceresi& p) {
        QStringList metinler;
        for (int i = 0; i < p.Dönem->DönemSeçKutusu->count(); ++i) metinler << p.Dönem->DönemSeçKutusu->text(i);
        return metinler;
    };
    const QStringList dört = {"HAFTALIK LİSTE", "AYLIK LİSTE", "YILLIK LİSTE", "TARİH BELİRLE"};
    // The window is a temporary that lives to the end of this statement; the lambda returns a list
    // of its own, so nothing refers to the window afterwards.
    EXPECT_EQ(öğeler(DönemPenceresi(DönemSeçimi::Öğeler::Dört)), dört);
    // The daily item comes first and pushes the other four down by one, which is the shift sırası
    // relies on.
    EXPECT_EQ(öğeler(DönemPenceresi(DönemSeçimi::Öğeler::Günlüklü)), QStringList({"GÜNLÜK LİSTE"}) + dört);
    DönemPenceresi p(DönemSeçimi::Öğeler::Dört);
    EXPECT_EQ(p.Dönem->TümTarihleriGösterOnayı->text(), QStringLiteral("Tüm Tari&hleri Göster"));
    // Placed in the window's panel, each box under its label, side by side.
    sürme::etkinGöster(p);
    // Shown first, because isVisible is true only when the window and the panel around a control
    // are shown too.
    const QList<QWidget*> sıra = {p.Etiket[1], p.Dönem->DönemSeçKutusu, p.Dönem->TümTarihleriGösterOnayı, p.Etiket[2],
                                  p.Dönem->BaşlangıçTarihiKutusu, p.Etiket[3], p.Dönem->BitişTarihiKutusu};
    for (QWidget* denetim : sıra) {
        // The labels were created for the window itself, so finding the panel as their parent
        // shows that placing moved them into it.
        EXPECT_EQ(denetim->parentWidget(), p.Altlık);
        EXPECT_TRUE(denetim->isVisible());
    }
    // Left edge 8 is the 120 twips given to Yerleştir. The top is 24 rather than 8 because the
    // label takes the space above the box.
    EXPECT_EQ(p.Dönem->DönemSeçKutusu->geometry(), QRect(8, 24, 153, 21));
    EXPECT_LT(p.Etiket[1]->geometry().bottom(), p.Dönem->DönemSeçKutusu->y());
    EXPECT_LT(p.Dönem->DönemSeçKutusu->geometry().bottom(), p.Dönem->TümTarihleriGösterOnayı->y());
    // The remaining places are checked against one another, not as pixel numbers: the columns must
    // not overlap, and a label starts where its picker starts.
    EXPECT_LT(p.Dönem->DönemSeçKutusu->geometry().right(), p.Dönem->BaşlangıçTarihiKutusu->x());
    EXPECT_LT(p.Dönem->BaşlangıçTarihiKutusu->geometry().right(), p.Dönem->BitişTarihiKutusu->x());
    EXPECT_EQ(p.Etiket[3]->x(), p.Dönem->BitişTarihiKutusu->x());
    // The ampersands mark the Alt keys. With the tick box's H these are N, B and A, four different
    // letters, so no two of the controls compete for one key.
    EXPECT_EQ(QStringList({p.Etiket[1]->text(), p.Etiket[2]->text(), p.Etiket[3]->text()}),
              QStringList({"Dö&nem Seç :", "&Başlangıç Tarihi :", "Bitiş T&arihi :"}));
}

TEST_F(DönemSeçimiTesti, TheAllDatesBoxClearsAndLocksTheBoxAndPutsTodayInThePickers)
{
    // The window is never shown here: enabled state, index and dates can be read without it, and
    // this case makes no check on the focus.
    DönemPenceresi p(DönemSeçimi::Öğeler::Dört);
    const TarihAralığı bugün{gün("2024-03-06"), gün("2024-03-06")};
    // The load state.
    EXPECT_TRUE(p.Dönem->TümTarihleriGösterOnayı->isChecked());
    // Index -1 means that no item is chosen.
    EXPECT_EQ(p.Dönem->DönemSeçKutusu->listIndex(), -1);
    EXPECT_FALSE(p.Dönem->DönemSeçKutusu->isEnabled());
    EXPECT_TRUE(tarihlerKapalı(p));
    EXPECT_EQ(gösterilen(p), bugün);

    // Cleared: the box opens empty, the pickers stay locked until the custom item.
    p.Dönem->TümTarihleriGösterOnayı->setChecked(false);
    // Clearing the tick frees the preset box without choosing anything, so a window can stand with
    // neither all dates nor a period; DönemAdımı has to refuse that state.
    EXPECT_TRUE(p.Dönem->DönemSeçKutusu->isEnabled());
    EXPECT_EQ(p.Dönem->DönemSeçKutusu->listIndex(), -1);
    EXPECT_TRUE(tarihlerKapalı(p));

    // Ticked after custom dates were typed: cleared, locked, today again.
    p.Dönem->DönemSeçKutusu->setListIndex(3);
    // Both typed dates differ from today, so the return to today below cannot pass merely because
    // nothing was changed.
    p.Dönem->BaşlangıçTarihiKutusu->setDate(gün("2023-01-01"));
    p.Dönem->BitişTarihiKutusu->setDate(gün("2023-06-30"));
    p.Dönem->TümTarihleriGösterOnayı->setChecked(true);
    EXPECT_EQ(p.Dönem->DönemSeçKutusu->listIndex(), -1);
    EXPECT_FALSE(p.Dönem->DönemSeçKutusu->isEnabled());
    // Taking the selection away also ends the custom state, so the dates typed under it no longer
    // count.
    EXPECT_FALSE(p.Dönem->TarihBelirleSeçili());
    EXPECT_TRUE(tarihlerKapalı(p));
    EXPECT_EQ(gösterilen(p), bugün);
    // With all dates ticked the heading is a fixed phrase and shows no dates, unlike the headings
    // of presets and custom periods.
    EXPECT_EQ(p.Dönem->DönemBaşlığıOluştur(), QStringLiteral("Tüm Tarihler"));
}

// The period step of a list button, over movements whose earliest and latest dates the case sets.
class DönemAdımıTesti : public DönemSeçimiTesti {
protected:
    // Puts in one warehouse and one product, which the movements written by hareket refer to by
    // number 1.
    DönemAdımıTesti()
    {
        db.execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('D1', 'MERKEZ')"));
        db.execute(QStringLiteral("INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi) VALUES ('U1', 'ÜRÜN')"));
        // The code under test works on a connection of its own, while the cases go on writing
        // through db.
        Veritabanı = db.openAnother();
    }

    // Adds one movement to the named table. A date between # signs is read month first, so 5 March
    // 2024 must be written #3/5/2024#; day first would store 3 May.
    void hareket(const char* tablo, const char* tarih)
    {
        db.execute(QStringLiteral("INSERT INTO %1 (UrunNo, DepoNo, IslemTarihi) VALUES (1, 1, #%2#)")
                       .arg(QString::fromLatin1(tablo), gün(tarih).toString(QStringLiteral("M/d/yyyy"))));
    }

    // A window shown with the custom item chosen, its start picker in the focus.
    std::unique_ptr<DönemPenceresi> özelTarihlePencere()
    {
        // A window cannot be copied or moved, so it is handed over by pointer and the caller keeps
        // it alive.
        auto p = std::make_unique<DönemPenceresi>(DönemSeçimi::Öğeler::Dört);
        // Shown before the custom item is chosen, or the start picker could not take the focus the
        // callers count on.
        sürme::etkinGöster(*p);
        p->Dönem->TümTarihleriGösterOnayı->setChecked(false);
        p->Dönem->DönemSeçKutusu->setListIndex(sırası(DönemÖğesi::TarihBelirle, DönemSeçimi::Öğeler::Dört));
        return p;
    }

    // The texts of the boxes asked since it was last asked.
    QStringList sorulanlar()
    {
        // The recorded texts are never cleared, so a count of those already handed out marks where
        // the new ones begin. With two seen and three recorded, this returns the third and the
        // count becomes 3.
        const QStringList metinler = boxes.texts().mid(görülen);
        görülen = boxes.texts().size();
        return metinler;
    }

    TestDatabase db;
    qsizetype görülen = 0;
    // No movement or clock date in these cases falls in 1999, so a value from that year means the
    // step wrote nothing.
    QDate IlkTarih = gün("1999-01-01");
    QDate SonTarih = gün("1999-12-31");
};

TEST_F(DönemAdımıTesti, AllDatesRunFromTheEarliestToTheLatestMovementOverEntriesAndExits)
{
    // Start and end are sought separately over both tables. In the last row the single entry lies
    // between two exits, so both ends come from exits. In the first, the dates are out of order
    // and there are no exits, so neither insertion order nor an empty table may affect the result.
    const struct {
        const char* ad;
        std::vector<const char*> girişler;
        std::vector<const char*> çıkışlar;
        const char* ilk;
        const char* son;
    } durumlar[] = {
        {"entries only", {"2024-03-05", "2023-11-20", "2024-01-02"}, {}, "2023-11-20", "2024-03-05"},
        {"exits inside the entries", {"2023-11-20", "2024-03-05"}, {"2024-01-01"}, "2023-11-20", "2024-03-05"},
        {"an exit before the first entry", {"2023-11-20", "2024-03-05"}, {"2023-10-31", "2024-01-01"}, "2023-10-31", "2024-03-05"},
        {"an exit after the last entry", {"2023-11-20", "2024-03-05"}, {"2024-03-06"}, "2023-11-20", "2024-03-06"},
        {"exits on both sides", {"2023-11-20"}, {"2024-03-06", "2022-02-02"}, "2022-02-02", "2024-03-06"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Both tables are emptied for each row, or an early date from one row would widen the
        // range of the next.
        db.execute(QStringLiteral("DELETE * FROM GirisIslemleriTablosu"));
        db.execute(QStringLiteral("DELETE * FROM CikisIslemleriTablosu"));
        for (const char* tarih : d.girişler) hareket("GirisIslemleriTablosu", tarih);
        for (const char* tarih : d.çıkışlar) hareket("CikisIslemleriTablosu", tarih);
        const TarihAralığı beklenen{gün(d.ilk), gün(d.son)};
        EXPECT_EQ(TümTarihlerAralığı(HareketTarihleri), beklenen);

        // A new window starts with all dates ticked, so the step takes the range of the tables
        // without any further choice.
        DönemPenceresi p(DönemSeçimi::Öğeler::Dört);
        ASSERT_TRUE(p.Dönem->DönemAdımı(IlkTarih, SonTarih, HareketTarihleri));
        EXPECT_EQ(TarihAralığı({IlkTarih, SonTarih}), beklenen);
        // The pickers keep today.
        EXPECT_EQ(gösterilen(p), TarihAralığı({gün("2024-03-06"), gün("2024-03-06")}));
    }
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(DönemAdımıTesti, TheReturnsRangeAndAListWithoutADateConditionReadTheirOwnTables)
{
    // Earlier than both returns: if the step read the movement tables here, the start would come
    // out as 2020.
    hareket("GirisIslemleriTablosu", "2020-01-01");
    db.execute(QStringLiteral("INSERT INTO IadeBilgileriTablosu (IslemNo, IadeTarihi) VALUES (1, #5/2/2023#)"));
    db.execute(QStringLiteral("INSERT INTO IadeBilgileriTablosu (IslemNo, IadeTarihi) VALUES (2, #1/9/2024#)"));
    DönemPenceresi p(DönemSeçimi::Öğeler::Dört);

    // The third argument decides which tables the earliest and latest dates are taken from. Month
    // first, the two returns are 2 May 2023 and 9 January 2024.
    ASSERT_TRUE(p.Dönem->DönemAdımı(IlkTarih, SonTarih, İadeTarihleri));
    EXPECT_EQ(TarihAralığı({IlkTarih, SonTarih}), TarihAralığı({gün("2023-05-02"), gün("2024-01-09")}));

    // No table named: all dates leave the stored dates as they are.
    ASSERT_TRUE(p.Dönem->DönemAdımı(IlkTarih, SonTarih, {}));
    // The step succeeds without writing, so the dates of the call before are still there.
    EXPECT_EQ(TarihAralığı({IlkTarih, SonTarih}), TarihAralığı({gün("2023-05-02"), gün("2024-01-09")}));
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(DönemAdımıTesti, ThePeriodIsRefusedWithoutAnItemAndForACustomStartAfterItsEnd)
{
    // This layout has the daily item, so the custom item is index 4 further down.
    DönemPenceresi p(DönemSeçimi::Öğeler::Günlüklü);
    sürme::etkinGöster(p);
    p.Dönem->TümTarihleriGösterOnayı->setChecked(false);
    // Kept to show that neither refusal touches the caller's dates.
    const QDate öncekiİlk = IlkTarih, öncekiSon = SonTarih;

    // No item chosen.
    EXPECT_FALSE(p.Dönem->DönemAdımı(IlkTarih, SonTarih, HareketTarihleri));
    // An assertion that stops the case, because the lines below index into the list.
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked()[0].text, QStringLiteral("Lütfen, bir DÖNEM seçiniz ya da TARİH belirleyiniz!"));
    EXPECT_EQ(boxes.asked()[0].icon, controls::Icon::Information);
    EXPECT_EQ(boxes.asked()[0].buttons, controls::Buttons::Ok);
    EXPECT_TRUE(boxes.asked()[0].centred);
    // A refusal puts the user in the control that needs attention, and its label takes the focus
    // colour.
    EXPECT_EQ(QApplication::focusWidget(), p.Dönem->DönemSeçKutusu);
    EXPECT_EQ(p.Etiket[1]->palette().color(QPalette::Active, QPalette::WindowText), OdakRengi);

    // Custom dates, the start after the end: the end takes the start date and the focus.
    p.Dönem->DönemSeçKutusu->setListIndex(4);
    // The start is one day after the end, the smallest difference that must be refused.
    p.Dönem->BaşlangıçTarihiKutusu->setDate(gün("2024-02-10"));
    p.Dönem->BitişTarihiKutusu->setDate(gün("2024-02-09"));
    EXPECT_FALSE(p.Dönem->DönemAdımı(IlkTarih, SonTarih, HareketTarihleri));
    ASSERT_EQ(boxes.asked().size(), 2);
    EXPECT_EQ(boxes.asked()[1].text, QStringLiteral("Bitiş tarihi, başlangıç tarihinden KÜÇÜK olamaz!"));
    EXPECT_EQ(boxes.asked()[1].icon, controls::Icon::Information);
    // The refusal also mends the dates: the end moves up to 10 February, so the same call can
    // succeed afterwards with nothing retyped.
    EXPECT_EQ(p.Dönem->BitişTarihiKutusu->date(), gün("2024-02-10"));
    EXPECT_EQ(QApplication::focusWidget(), p.Dönem->BitişTarihiKutusu);
    EXPECT_EQ(p.Etiket[3]->palette().color(QPalette::Active, QPalette::WindowText), OdakRengi);
    // The colour follows the focus, so the label marked by the first refusal is back to the
    // window's ordinary text colour.
    EXPECT_EQ(p.Etiket[1]->palette().color(QPalette::Active, QPalette::WindowText),
              p.palette().color(QPalette::Active, QPalette::WindowText));
    EXPECT_EQ(IlkTarih, öncekiİlk);
    EXPECT_EQ(SonTarih, öncekiSon);

    // Equal dates pass: one day.
    EXPECT_TRUE(p.Dönem->DönemAdımı(IlkTarih, SonTarih, HareketTarihleri));
    // No date was set since the refusal; the pair passes because the end was moved to the start.
    EXPECT_EQ(TarihAralığı({IlkTarih, SonTarih}), TarihAralığı({gün("2024-02-10"), gün("2024-02-10")}));
    EXPECT_EQ(p.Dönem->DönemBaşlığıOluştur(), QStringLiteral("10.02.2024 - 10.02.2024"));
    EXPECT_EQ(boxes.asked().size(), 2);
}

TEST_F(DönemAdımıTesti, CustomDatesTypedIntoThePickersAreThePeriodAndADayThatDoesNotExistIsRefused)
{
    DönemPenceresi p(DönemSeçimi::Öğeler::Dört);
    sürme::etkinGöster(p);
    p.Dönem->TümTarihleriGösterOnayı->setChecked(false);
    p.Dönem->DönemSeçKutusu->setListIndex(sırası(DönemÖğesi::TarihBelirle, DönemSeçimi::Öğeler::Dört));
    // Typed keys go to whatever has the focus, so this must hold before any are sent.
    ASSERT_EQ(QApplication::focusWidget(), p.Dönem->BaşlangıçTarihiKutusu);
    // Eight digits without separators are read as day, month and year: 31 January 2024.
    sürme::tuşlarıYaz(QStringLiteral("31012024"));
    sürme::sekmeyeBas();
    ASSERT_EQ(QApplication::focusWidget(), p.Dönem->BitişTarihiKutusu);
    sürme::tuşlarıYaz(QStringLiteral("30022024"));
    // The box comes with the last digit, before the picker is left, and names the refused day in
    // dotted form.
    EXPECT_EQ(boxes.texts(), QStringList{TarihMesajı(QStringLiteral("30.02.2024"))});
    // A refused day leaves the picker at the date it had, here still today.
    EXPECT_EQ(p.Dönem->BitişTarihiKutusu->date(), gün("2024-03-06"));
    // Typing goes on in the same picker after the refusal. Separators and a one-digit month are
    // accepted as well.
    sürme::tuşlarıYaz(QStringLiteral("29.2.2024"));

    ASSERT_TRUE(p.Dönem->DönemAdımı(IlkTarih, SonTarih, HareketTarihleri));
    EXPECT_EQ(TarihAralığı({IlkTarih, SonTarih}), TarihAralığı({gün("2024-01-31"), gün("2024-02-29")}));
    EXPECT_EQ(boxes.asked().size(), 1);
}

TEST_F(DönemAdımıTesti, WholeDatesTypedAfterAClickOnAnyPartOfThePickersAreThePeriod)
{
    auto pencere = özelTarihlePencere();
    DönemPenceresi& p = *pencere;
    // Leaves the start picker at 28 February 2026, which the period below expects. The helper
    // takes the box texts through sorulanlar, so those it checked do not show up again at the end.
    sürme::tamTarihleriYaz(p.Dönem->BaşlangıçTarihiKutusu, [this] { return sorulanlar(); }, TarihMesajı);
    // The click lands on the year, yet the keys that follow are a whole date and must be read from
    // the day onwards.
    sürme::tarihKutusunaGir(p.Dönem->BitişTarihiKutusu, sürme::TarihGirişi::YılaTıklama, nullptr, nullptr, Qt::Key_unknown);
    sürme::tuşlarıYaz(QStringLiteral("31122026"));

    ASSERT_TRUE(p.Dönem->DönemAdımı(IlkTarih, SonTarih, HareketTarihleri));
    EXPECT_EQ(TarihAralığı({IlkTarih, SonTarih}), TarihAralığı({gün("2026-02-28"), gün("2026-12-31")}));
    EXPECT_EQ(sorulanlar(), QStringList());
}

TEST_F(DönemAdımıTesti, TextsPastedIntoThePickersAreReadAsTypedKeysAndAreThePeriod)
{
    auto pencere = özelTarihlePencere();
    DönemPenceresi& p = *pencere;
    // As with typed dates, the helper ends with 28 February 2026 in the start picker and has
    // already collected the boxes it caused.
    sürme::yapıştırılanTarihleriDene(p.Dönem->BaşlangıçTarihiKutusu, [this] { return sorulanlar(); }, TarihMesajı);
    sürme::tarihKutusunaGir(p.Dönem->BitişTarihiKutusu, sürme::TarihGirişi::GüneTıklama, nullptr, nullptr, Qt::Key_unknown);
    // The line break at the end, as copied text often carries, must not spoil the date or raise a
    // box.
    QGuiApplication::clipboard()->setText(QStringLiteral("31.12.2026\n"));
    QTest::keyClick(p.Dönem->BitişTarihiKutusu, Qt::Key_V, Qt::ControlModifier);

    ASSERT_TRUE(p.Dönem->DönemAdımı(IlkTarih, SonTarih, HareketTarihleri));
    EXPECT_EQ(TarihAralığı({IlkTarih, SonTarih}), TarihAralığı({gün("2026-02-28"), gün("2026-12-31")}));
    EXPECT_EQ(sorulanlar(), QStringList());
}

// A wheel notch over a picker or the preset box changes the period only where the user is in it.
TEST_F(DönemAdımıTesti, TheWheelChangesAPickerOrThePresetOnlyWhereTheUserIs)
{
    auto pencere = özelTarihlePencere();
    DönemPenceresi& p = *pencere;
    ASSERT_EQ(QApplication::focusWidget(), p.Dönem->BaşlangıçTarihiKutusu);

    // Neither control has the focus. A notch that got through would change the end date, or move
    // the preset off the custom item and so replace both dates.
    sürme::tekerlekÇevir(p.Dönem->BitişTarihiKutusu);
    sürme::tekerlekÇevir(p.Dönem->DönemSeçKutusu);
    EXPECT_EQ(QApplication::focusWidget(), p.Dönem->BaşlangıçTarihiKutusu);
    EXPECT_TRUE(p.Dönem->TarihBelirleSeçili());
    ASSERT_TRUE(p.Dönem->DönemAdımı(IlkTarih, SonTarih, HareketTarihleri));
    EXPECT_EQ(TarihAralığı({IlkTarih, SonTarih}), TarihAralığı({gün("2024-03-06"), gün("2024-03-06")}));

    // In the box, a notch moves the date by a day.
    sürme::tekerlekÇevir(p.Dönem->BaşlangıçTarihiKutusu, -1);
    // The notch of -1 over the focused picker took the start from 6 to 5 March; the end did not
    // move.
    ASSERT_TRUE(p.Dönem->DönemAdımı(IlkTarih, SonTarih, HareketTarihleri));
    EXPECT_EQ(TarihAralığı({IlkTarih, SonTarih}), TarihAralığı({gün("2024-03-05"), gün("2024-03-06")}));
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(DönemAdımıTesti, APresetIsTakenAsChosenAndNamedInTheHeading)
{
    // Not shown, since choosing a preset and running the step depend on neither focus nor
    // visibility.
    DönemPenceresi p(DönemSeçimi::Öğeler::Günlüklü);
    p.Dönem->TümTarihleriGösterOnayı->setChecked(false);
    p.Dönem->DönemSeçKutusu->setListIndex(1);  // weekly on Wednesday 6 March 2024

    ASSERT_TRUE(p.Dönem->DönemAdımı(IlkTarih, SonTarih, HareketTarihleri));
    EXPECT_EQ(TarihAralığı({IlkTarih, SonTarih}), TarihAralığı({gün("2024-03-04"), gün("2024-03-10")}));
    // Despite the preset, the heading gives the two dates and not the item's text.
    EXPECT_EQ(p.Dönem->DönemBaşlığıOluştur(), QStringLiteral("04.03.2024 - 10.03.2024"));

    p.Dönem->DönemSeçKutusu->setListIndex(0);
    ASSERT_TRUE(p.Dönem->DönemAdımı(IlkTarih, SonTarih, HareketTarihleri));
    // Index 0 is the daily item. A single day is still written as a range, with the same date on
    // both sides.
    EXPECT_EQ(p.Dönem->DönemBaşlığıOluştur(), QStringLiteral("06.03.2024 - 06.03.2024"));
    EXPECT_TRUE(boxes.asked().isEmpty());
}

}  // namespace
