// The per-firm stock list in its two modes: the chosen supplier's entries or customer's exits in a
// period or over all dates, transfers never, firms named with an apostrophe each with their own
// rows; the firm list, its find box and the rebuild on every choice, also with keys typed while a
// rebuild runs; its refusals; its commands, print and export.
#include "app/frame/KomutDagitici.h"
#include "app/lists/DonemSecimi.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListBox.h"
#include "stocklists/FirmalaraGoreStokListesi.h"
#include "tests/app/IsSirasindaYazma.h"
#include "tests/stocklists/HareketVerisiFixture.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

using Form = FirmalaraGöreStokListesi;

// The values are not the period box's list indexes: Tüm is a check box of its own, and
// TarihBelirle is item 3. dönemVer does the mapping.
enum class Dönem { Tüm, Haftalık, Aylık, TarihBelirle };

// The cases for this week and this month expect rows from the start of March 2026, so they hold
// only while the current day the window sees lies there. Moving a date in the constructor means
// checking those cases too.
class FirmaListesi : public HareketVerisiTest {
protected:
    FirmaListesi()
    {
        // In January, so it appears over all dates but not in the month; the next entry, on 1
        // March, appears in both.
        hareketler.entry(Pamuk, Merkez, 10, QDate(2026, 1, 15), 1, Anadolu);
        hareketler.entry(Keten, Şube, 1234.5, QDate(2026, 3, 1), 1, Anadolu);
        // AliDüz and AliKıvrık differ in the kind of apostrophe in their names. Each has one
        // entry, with a different product, so a mix-up of the two firms shows in the rows.
        hareketler.entry(Yün, Arka, 7, QDate(2026, 3, 5), 1, AliDüz);
        hareketler.entry(Pamuk, Şube, 2, QDate(2026, 3, 31), 1, AliKıvrık);
        // The entry row holds warehouse 1 (ANADOLU TEKSTİL's number), the exit row warehouse 2
        // (DENİZ GİYİM's).
        hareketler.transfer(Keten, Merkez, Şube, 50, QDate(2026, 3, 2));
        // Çınar's two exits lie on either side of the week's start: 2 March is listed for this
        // week, 28 February is not.
        hareketler.exit(Pamuk, Merkez, 3, QDate(2026, 3, 2), 0, Çınar);
        hareketler.exit(Keten, Şube, 1, QDate(2026, 2, 28), 4, Çınar);
        hareketler.exit(Yün, Arka, 0.5, QDate(2026, 3, 5), 6, Deniz);
    }

    // Sets the period as a user would, through the window's own controls. ilk and son count only
    // for TarihBelirle; the other choices leave them as null dates.
    static void dönemVer(Form& p, Dönem dönem, const QDate& ilk = {}, const QDate& son = {})
    {
        // Ticked for Tüm alone. For the other choices it is cleared first, and then the item is
        // set.
        p.Dönem->TümTarihleriGösterOnayı->setChecked(dönem == Dönem::Tüm);
        switch (dönem) {
        case Dönem::Tüm: break;
        case Dönem::Haftalık: p.Dönem->DönemSeçKutusu->setListIndex(0); break;
        case Dönem::Aylık: p.Dönem->DönemSeçKutusu->setListIndex(1); break;
        case Dönem::TarihBelirle:
            p.Dönem->DönemSeçKutusu->setListIndex(3);
            // The end may lie before the start: the refusal test passes 5 March and 1 March, and
            // expects the complaint only when the list is asked for.
            p.Dönem->BaşlangıçTarihiKutusu->setDate(ilk);
            p.Dönem->BitişTarihiKutusu->setDate(son);
            break;
        }
    }
    // Types into the find box and then leaves it. Both halves matter: typing chooses the firm, and
    // leaving puts the mended text into the box.
    static void bulKutusunaYaz(Form& p, const QString& metin)
    {
        sürme::odakla(p.FirmaBulKutusu);
        // Callers reuse one window, so without this the second case's "x" would be added to the
        // first one's "ANA".
        p.FirmaBulKutusu->clear();
        sürme::yaz(p.FirmaBulKutusu, metin);
        sürme::odakla(p.ListeleDüğmesi);
    }
};

// Expected rows in the grid's column order: code, name, warehouse, date, quantity. They repeat the
// constructor's movements as display text, so a change there needs the same change here.
const QStringList kAnadoluKeten = {"K-200", "KETEN KUMAŞ", "ŞUBE DEPO", "01.03.2026", "1.234,50"};
const QStringList kAnadoluPamuk = {"P-100", "PAMUK İPLİĞİ", "MERKEZ DEPO", "15.01.2026", "10,00"};
const QStringList kAliDüzYün = {"Y-300", "YÜN ÇİLE", "ARKA DEPO", "05.03.2026", "7,00"};
const QStringList kAliKıvrıkPamuk = {"P-100", "PAMUK İPLİĞİ", "ŞUBE DEPO", "31.03.2026", "2,00"};
const QStringList kÇınarPamuk = {"P-100", "PAMUK İPLİĞİ", "MERKEZ DEPO", "02.03.2026", "3,00"};
const QStringList kÇınarKeten = {"K-200", "KETEN KUMAŞ", "ŞUBE DEPO", "28.02.2026", "1,00"};
const QStringList kDenizYün = {"Y-300", "YÜN ÇİLE", "ARKA DEPO", "05.03.2026", "0,50"};

TEST_F(FirmaListesi, ListsTheChosenFirmsOwnEntriesOrExitsInThePeriodAndNeverATransfer)
{
    const struct {
        const char* ad;
        const char* kip;
        int firma;
        Dönem dönem;
        // Left null except with TarihBelirle, where they are the first and last day, both
        // included: AliKıvrık's entry of 31 March is found by a period ending that day.
        QDate ilk, son;
        QList<QStringList> satırlar;
    } durumlar[] = {
        {"a supplier over all dates", "Satici", Anadolu, Dönem::Tüm, {}, {}, {kAnadoluKeten, kAnadoluPamuk}},
        {"a supplier this month", "Satici", Anadolu, Dönem::Aylık, {}, {}, {kAnadoluKeten}},
        {"the supplier with the typed apostrophe", "Satici", AliDüz, Dönem::Tüm, {}, {}, {kAliDüzYün}},
        {"the same on its one day", "Satici", AliDüz, Dönem::TarihBelirle, QDate(2026, 3, 5), QDate(2026, 3, 5), {kAliDüzYün}},
        {"the supplier with the typographic apostrophe", "Satici", AliKıvrık, Dönem::Tüm, {}, {}, {kAliKıvrıkPamuk}},
        {"the same this week", "Satici", AliKıvrık, Dönem::Haftalık, {}, {}, {}},
        {"the same up to the period's last day", "Satici", AliKıvrık, Dönem::TarihBelirle, QDate(2026, 3, 1),
         QDate(2026, 3, 31), {kAliKıvrıkPamuk}},
        {"a supplier without entries", "Satici", Ali, Dönem::Tüm, {}, {}, {}},
        {"a customer over all dates", "Alici", Çınar, Dönem::Tüm, {}, {}, {kÇınarKeten, kÇınarPamuk}},
        {"a customer this week", "Alici", Çınar, Dönem::Haftalık, {}, {}, {kÇınarPamuk}},
        {"the customer whose number a transfer holds", "Alici", Deniz, Dönem::Tüm, {}, {}, {kDenizYün}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        Form& p = pencereAç<Form>(QString::fromLatin1(d.kip));
        dönemVer(p, d.dönem, d.ilk, d.son);
        // Counted after the window is open and its period set, so that the difference measured
        // below comes from the choice of the firm alone.
        const auto gösterimler = runner.showings().size();

        sürme::seç(p.FirmaListesi, d.firma);

        EXPECT_EQ(sorulanlar(), QStringList());
        // An ASSERT, because back() just below needs at least one showing to exist.
        ASSERT_EQ(runner.showings().size(), gösterimler + 1) << "the choice rebuilds the list through its job";
        EXPECT_EQ(runner.showings().back().title, QStringLiteral("Liste Oluşturuluyor..."));
        // Compared in sorted order: Anadolu's Keten row is expected first although its Pamuk entry
        // was made first.
        EXPECT_EQ(sıralıSatırlar(*p.GirişÇıkışListesi), d.satırlar);
        // The count follows the rows shown, and a firm without movements gets "(Toplam: 0)" rather
        // than an empty label.
        EXPECT_EQ(p.Etiket[5]->text(), QStringLiteral("(Toplam: %1)").arg(d.satırlar.size()));
        // The recordset is shared beyond this window, so a build must leave it closed, also when
        // it found no rows.
        EXPECT_FALSE(ListeKayıtKümesi.isOpen());
        // Takes the window down so that the next case opens its own in its own mode. p must not be
        // used after this.
        Formlar::HepsiniKaldır();
    }
}

TEST_F(FirmaListesi, TheFindBoxChoosesTheFirstFirmItBeginsAndRebuildsAndLeavingMendsTheApostrophe)
{
    Form& p = pencereAç<Form>(QStringLiteral("Satici"));
    // Each item is written as its name and its firm number, which shows that the list is ordered
    // by name and not by number.
    EXPECT_EQ(sürme::numaralıMetinler(*p.FirmaListesi),
              QStringList({"ALİ=4", "ALİ'NİN=2", "ALİ’NİN=3", "ANADOLU TEKSTİL=1"}));
    // All cases run in one window, so their order counts: "x" expects the "(Toplam: 2)" left
    // behind by "ana" before it.
    const struct {
        const char* yazılan;
        // The box's text after leaving it: upper case by Turkish rules, so "ali" becomes "ALİ"
        // with a dotted capital, and without the blanks around it.
        const char* kutuda;
        int firma;  // 0: none chosen
        QList<QStringList> satırlar;
        const char* sayı;
    } durumlar[] = {
        {"ana", "ANA", Anadolu, {kAnadoluKeten, kAnadoluPamuk}, "(Toplam: 2)"},
        // No firm begins with it: the rows go, the count stays.
        {"x", "X", 0, {}, "(Toplam: 2)"},
        // Typed with a plain apostrophe between blanks, it finds the firm of the typographic one.
        {" ali'nin ", "ALİ’NİN", AliKıvrık, {kAliKıvrıkPamuk}, "(Toplam: 1)"},
        {"ali", "ALİ", Ali, {}, "(Toplam: 0)"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yazılan);
        bulKutusunaYaz(p, QString::fromUtf8(d.yazılan));
        EXPECT_EQ(p.FirmaBulKutusu->text(), QString::fromUtf8(d.kutuda));
        const int seçili = p.FirmaListesi->listIndex();
        // With nothing chosen the index is negative, and itemData is not asked. Firm numbers start
        // at 1, so 0 is free to mean none.
        EXPECT_EQ(seçili < 0 ? 0 : p.FirmaListesi->itemData(seçili), d.firma);
        EXPECT_EQ(sıralıSatırlar(*p.GirişÇıkışListesi), d.satırlar);
        EXPECT_EQ(p.Etiket[5]->text(), QString::fromUtf8(d.sayı));
    }
    EXPECT_EQ(sorulanlar(), QStringList());
}

TEST_F(FirmaListesi, KeysTypedWhileTheListIsRebuiltReachTheFindBoxInOrderAndTheWholeTextChoosesTheFirm)
{
    // Firms whose names differ in their last character only: a run of keys chooses one after another.
    for (const char* ad : {"SATICI 1", "SATICI 2", "SATICI 3"})
        db.execute(QStringLiteral("INSERT INTO SaticiFirmaBilgileriTablosu (FirmaAdi) VALUES ('%1')").arg(QString::fromLatin1(ad)));
    // The four suppliers already there hold numbers 1 to 4, so the three inserted above take 5, 6
    // and 7 in order.
    const int satıcı1 = 5, satıcı3 = 7;
    hareketler.entry(Pamuk, Merkez, 10, QDate(2026, 1, 15), 1, satıcı1);
    // Same product, warehouse, quantity and date as AliDüz's entry, which lets kAliDüzYün serve as
    // the expected row at the end. SATICI 1 has a different product, and SATICI 2 has no entries.
    hareketler.entry(Yün, Arka, 7, QDate(2026, 3, 5), 1, satıcı3);
    Form& p = pencereAç<Form>(QStringLiteral("Satici"));

    // At each build: the firm it is for, and what the user types meanwhile. During the first, two
    // keys still go to the list window (the focus has not moved yet), the rest to the progress
    // window; the second build comes from a handed-on key, while more wait behind it.
    QStringList yapılanlar;
    // The hook is called during each build with the number of builds before it, so 0 is the first.
    // It queues keys at a moment when the window itself is busy.
    işSırasında::Kanca kanca(p, [&](int yapılan) {
        yapılanlar << p.FirmaListesi->text(p.FirmaListesi->listIndex());
        if (yapılan == 0) {
            işSırasında::yaz(&p, QStringLiteral("at"));
            işSırasında::yaz(işSırasında::ilerlemePenceresi(), QStringLiteral("ıcı 2\b"));
        } else if (yapılan == 1) {
            işSırasında::yaz(işSırasında::ilerlemePenceresi(), QStringLiteral("3"));
        }
    });
    sürme::odakla(p.FirmaBulKutusu);
    // A single key is enough to start: "s" already finds SATICI 1, and its build is the first one
    // the hook sees.
    sürme::yaz(p.FirmaBulKutusu, QStringLiteral("s"));

    // The queued keys arrive through the event loop, so the test waits for both the fourth build
    // and the final text instead of checking at once.
    EXPECT_TRUE(sürme::bekle([&] { return kanca.yapılan() == 4 && p.FirmaBulKutusu->text() == QStringLiteral("SATICI 3"); }))
        << p.FirmaBulKutusu->text().toStdString();
    // "s" chooses SATICI 1, and the keys up to "SATICI " keep that choice without a new build. The
    // 2 chooses SATICI 2, the backspace returns to SATICI 1, and the 3, typed during the second
    // build, comes last. Had it overtaken the backspace, the builds and the text would differ.
    EXPECT_EQ(yapılanlar, QStringList({"SATICI 1", "SATICI 2", "SATICI 1", "SATICI 3"}));
    EXPECT_EQ(p.FirmaListesi->itemData(p.FirmaListesi->listIndex()), satıcı3);
    EXPECT_EQ(satırlar(*p.GirişÇıkışListesi), QList<QStringList>({kAliDüzYün}));
    EXPECT_EQ(p.Etiket[5]->text(), QStringLiteral("(Toplam: 1)"));
    EXPECT_EQ(sorulanlar(), QStringList());
}

// Enter pressed on the export button or "&Listele", then, while the job runs, Enter still queued for
// the list window and Enter and Escape typed to the progress window: none of them reaches the
// window, which stays open, having exported or built its list once.
TEST_F(FirmaListesi, AnEnterAndAnEscapePressedDuringAnExportOrABuildByTheButtonReachNobody)
{
    Form& p = pencereAç<Form>(QStringLiteral("Satici"));
    sürme::seç(p.FirmaListesi, Anadolu);
    ASSERT_EQ(p.GirişÇıkışListesi->rowCount(), 2);
    // Emptied so that the count at the end covers just the workbooks opened by this test's key
    // presses.
    kabuk.opened.clear();
    // Closed, the window is unloaded.
    const QPointer<Form> açık(&p);
    // QPointer turns null when the form is destroyed, so the checks below can ask whether the
    // window still exists without touching p.
    const struct {
        const char* ad;
        // These buttons belong to the window, so they can be used only while it lives. That is why
        // the check for an open window inside the loop is an ASSERT.
        QPushButton* düğme;
    } durumlar[] = {
        {"export", p.MSExceleAktarDüğmesi},
        {"list", p.ListeleDüğmesi},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        işSırasında::Kanca kanca(p, [&](int yapılan) {
            // Keys are queued during the first job alone. If one of them did start a second job,
            // that job would queue no more and could not set off a chain.
            if (yapılan > 0) return;
            işSırasında::yaz(&p, QStringLiteral("\r"));
            işSırasında::yaz(işSırasında::ilerlemePenceresi(), QStringLiteral("\r\x1b"));
        });
        sürme::odakla(d.düğme);
        sürme::enter();

        // The wait is meant to run out: it would end early only if the window closed or hid, or a
        // second job began. The time gives the queued keys a chance to arrive and do harm.
        EXPECT_FALSE(sürme::bekle([&] { return !açık || !açık->isVisible() || kanca.yapılan() > 1; }, 300));
        EXPECT_EQ(kanca.yapılan(), 1);
        ASSERT_TRUE(açık && açık->isVisible()) << "Escape closed the window";
        // The focus must be back on the button that was pressed, not lost with the progress
        // window.
        EXPECT_EQ(QApplication::focusWidget(), d.düğme);
    }
    // One workbook for both cases together: the export made it, and the rebuild by the list button
    // must not add another.
    EXPECT_EQ(kabuk.opened.size(), 1) << "workbooks opened";
    EXPECT_EQ(sıralıSatırlar(*p.GirişÇıkışListesi), QList<QStringList>({kAnadoluKeten, kAnadoluPamuk}));
    EXPECT_EQ(sorulanlar(), QStringList());
}

TEST_F(FirmaListesi, WithoutAFirmOrAPeriodTheListIsEmptiedAndTheUserAskedAtEveryChoice)
{
    Form& p = pencereAç<Form>(QStringLiteral("Satici"));
    sürme::seç(p.FirmaListesi, Anadolu);
    ASSERT_EQ(p.GirişÇıkışListesi->rowCount(), 2);

    // Clearing the choice empties the rows at once but leaves the count as it was; the refusal
    // that follows the button is what clears the label.
    p.FirmaListesi->setListIndex(-1);
    EXPECT_EQ(p.GirişÇıkışListesi->rowCount(), 0);
    EXPECT_EQ(p.Etiket[5]->text(), QStringLiteral("(Toplam: 2)"));
    // Taken after Anadolu's build, so the comparison further down proves that none of the refusals
    // started a job.
    const auto gösterimler = runner.showings().size();
    sürme::tıkla(p.ListeleDüğmesi);
    EXPECT_EQ(sorulanlar(), QStringList({"Lütfen, bir FİRMA seçiniz!"}));
    EXPECT_EQ(boxes.asked()[0].icon, controls::Icon::Information);
    // A refusal leads the user to the control that lacks a value: the firm list here, the period
    // box in the next part.
    EXPECT_EQ(QApplication::focusWidget(), p.FirmaListesi);
    EXPECT_EQ(p.Etiket[5]->text(), QString());

    // All dates off and no period item: each firm chosen is refused, the list left empty.
    dönemVer(p, Dönem::Aylık);
    // The monthly item is set first merely to untick all dates; removing it then leaves no period
    // at all.
    p.Dönem->DönemSeçKutusu->setListIndex(-1);
    sürme::seç(p.FirmaListesi, AliDüz);
    sürme::seç(p.FirmaListesi, Anadolu);
    const QString dönemMesajı = QStringLiteral("Lütfen, bir DÖNEM seçiniz ya da TARİH belirleyiniz!");
    // The texts gather over the whole test: one for the missing firm, then one for each of the two
    // firms chosen without a period.
    EXPECT_EQ(sorulanlar(), QStringList({"Lütfen, bir FİRMA seçiniz!", dönemMesajı, dönemMesajı}));
    EXPECT_EQ(QApplication::focusWidget(), p.Dönem->DönemSeçKutusu);
    EXPECT_EQ(p.GirişÇıkışListesi->rowCount(), 0);

    // A custom period ending before it begins: the end takes the start date.
    dönemVer(p, Dönem::TarihBelirle, QDate(2026, 3, 5), QDate(2026, 3, 1));
    sürme::tıkla(p.ListeleDüğmesi);
    EXPECT_EQ(boxes.asked().size(), 4);
    EXPECT_EQ(boxes.asked().back().text, QStringLiteral("Bitiş tarihi, başlangıç tarihinden KÜÇÜK olamaz!"));
    // The refusal also mends the input, so the same button pressed again finds a valid period of
    // one day.
    EXPECT_EQ(p.Dönem->BitişTarihiKutusu->date(), QDate(2026, 3, 5));
    EXPECT_EQ(runner.showings().size(), gösterimler) << "nothing was listed";
    // The period is now 5 March alone. Anadolu's entries are of 15 January and 1 March, so the
    // build runs and gives zero rows; the entry of that day is AliDüz's.
    sürme::tıkla(p.ListeleDüğmesi);
    EXPECT_EQ(sıralıSatırlar(*p.GirişÇıkışListesi), QList<QStringList>());
    EXPECT_EQ(p.Etiket[5]->text(), QStringLiteral("(Toplam: 0)"));
}

TEST_F(FirmaListesi, Commands203And204OpenTheWindowInTheirModeWithTheirFirmsAndCaptions)
{
    const struct {
        int komut;
        const char* kip;
        const char* başlık;
        const char* firmaEtiketi;
        const char* listeEtiketi;
        // Number 1 is a supplier in one mode and a customer in the other, so a firm's number means
        // something only together with its mode.
        QStringList firmalar;
    } durumlar[] = {
        {203, "Satici", "Satıcı Firmalara Göre Stok Listesi", "Satıcı &Firmalar", "&Giriş Listesi",
         {"ALİ=4", "ALİ'NİN=2", "ALİ’NİN=3", "ANADOLU TEKSTİL=1"}},
        {204, "Alici", "Alıcı Firmalara Göre Stok Listesi", "Alıcı &Firmalar", "&Çıkış Listesi",
         {"ÇINAR MAĞAZALARI=1", "DENİZ GİYİM=2"}},
    };
    QWidget anaForm;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.komut);
        // Set inside the callback. If the command showed no window, the checks in it would never
        // run, and this flag is what makes the test fail.
        bool görüldü = false;
        // Registered before the command is run, because the callback has to be waiting when the
        // window is shown.
        runner.then([&](QDialog& pencere) {
            görüldü = true;
            auto* p = dynamic_cast<Form*>(&pencere);
            // An ASSERT inside the callback leaves the callback only, which is enough to keep the
            // null pointer from being used below.
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->FirmaTürüBilgisi, QString::fromLatin1(d.kip));
            EXPECT_EQ(p->windowTitle(), QString::fromUtf8(d.başlık));
            EXPECT_EQ(p->Etiket[0]->text(), QString::fromUtf8(d.firmaEtiketi));
            EXPECT_EQ(p->Etiket[4]->text(), QString::fromUtf8(d.listeEtiketi));
            EXPECT_EQ(sürme::numaralıMetinler(*p->FirmaListesi), d.firmalar);
            EXPECT_EQ(p->FirmaListesi->listIndex(), -1);
            EXPECT_TRUE(p->Dönem->TümTarihleriGösterOnayı->isChecked());
            EXPECT_FALSE(p->Dönem->BaşlangıçTarihiKutusu->isEnabled());
            // The window opens without a firm chosen, so it has built nothing yet: no rows and an
            // empty count label, not a zero.
            EXPECT_EQ(p->GirişÇıkışListesi->rowCount(), 0);
            EXPECT_EQ(p->Etiket[5]->text(), QString());
            QStringList başlıklar;
            // The grid numbers its columns from 1, up to and including columnCount.
            for (int s = 1; s <= p->GirişÇıkışListesi->columnCount(); ++s)
                başlıklar << p->GirişÇıkışListesi->columnCaption(s) + u'=' +
                                 QString::number(p->GirişÇıkışListesi->columnWidthTwips(s));
            EXPECT_EQ(başlıklar, QStringList({"Ürün Kodu=1400", "Ürün Adı=2000", "Deposu=1900", "Tarihi=1200", "Miktarı=1200"}));
            EXPECT_EQ(p->GirişÇıkışListesi->columnAlignment(5), Qt::AlignRight);
        });
        KomutuÇalıştır(d.komut, &anaForm);
        EXPECT_TRUE(görüldü);
        EXPECT_EQ(sorulanlar(), QStringList());
    }
}

TEST_F(FirmaListesi, TheQuantitySortsAsANumberAndTheDateByItsText)
{
    // Chosen to part the two kinds of order. As text 1.234,50 would come before 10,00 and 999,00,
    // while as a number it is last; and the oldest date, 31.12.2025, comes last as text because
    // its day is the highest.
    hareketler.entry(Yün, Merkez, 999, QDate(2025, 12, 31), 1, Anadolu);
    Form& p = pencereAç<Form>(QStringLiteral("Satici"));
    sürme::seç(p.FirmaListesi, Anadolu);
    başlığaTıkla(*p.GirişÇıkışListesi, 5);
    EXPECT_EQ(sütun(*p.GirişÇıkışListesi, 5), QStringList({"10,00", "999,00", "1.234,50"}));
    başlığaTıkla(*p.GirişÇıkışListesi, 4);
    EXPECT_EQ(sütun(*p.GirişÇıkışListesi, 4), QStringList({"01.03.2026", "15.01.2026", "31.12.2025"}));
}

TEST_F(FirmaListesi, ThePrintIsTitledWithTheFirmAndWrapsTheNameWithTheLastCellsOnItsLastLine)
{
    db.execute(QStringLiteral("INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi, BirimAgirligi) "
                              "VALUES ('Ç-400', 'PAMUKLU DOKUMA KUMAŞ RENKLİ DESENLİ', 1)"));
    // The product inserted just above gets number 4, after the three already there.
    hareketler.entry(4, Merkez, 5, QDate(2026, 3, 3), 1, Anadolu);
    Form& p = pencereAç<Form>(QStringLiteral("Satici"));
    sürme::seç(p.FirmaListesi, Anadolu);
    // The print follows the grid's current order, so sorting by quantity fixes the rows as 5, 10
    // and 1234.5. The long name then comes first, and the rows below it show how far it pushes
    // them down.
    başlığaTıkla(*p.GirişÇıkışListesi, 5);

    const TestCanvas& tuval = yazdır(p.YazdırDüğmesi);

    EXPECT_EQ(sorulanlar(), QStringList());
    EXPECT_TRUE(p.YazdırDüğmesi->isEnabled());
    // A row of one line takes 6 mm and each further line adds 4: the first row starts at 34.5 and
    // wraps to 38.5, the next starts at 44.5, and the one after it at 50.5.
    const std::vector<PrintedText> beklenen = {
        centredTitle("ANADOLU TEKSTİL ADLI FİRMAYA GÖRE STOK LİSTESİ"),
        {"Ürün Kodu", 15, 27, 9, true, false},
        {"Ürün Adı", 50, 27, 9, true, false},
        {"Deposu", 100, 27, 9, true, false},
        {"Tarihi", 155, 27, 9, true, false},
        endingAt("Miktarı", 190, 27, 9, true),
        // A name wider than its 45 mm column: "RENKLİ DESENLİ" goes to the second line, with the
        // cells after it.
        {"Ç-400", 15, 34.5, 8, false, false},
        {"PAMUKLU DOKUMA KUMAŞ", 50, 34.5, 8, false, false},
        {"RENKLİ DESENLİ", 50, 38.5, 8, false, false},
        {"MERKEZ DEPO", 100, 38.5, 8, false, false},
        {"03.03.2026", 155, 38.5, 8, false, false},
        endingAt("5,00", 190, 38.5, 8, false),
        {"P-100", 15, 44.5, 8, false, false},
        {"PAMUK İPLİĞİ", 50, 44.5, 8, false, false},
        {"MERKEZ DEPO", 100, 44.5, 8, false, false},
        {"15.01.2026", 155, 44.5, 8, false, false},
        endingAt("10,00", 190, 44.5, 8, false),
        {"K-200", 15, 50.5, 8, false, false},
        {"KETEN KUMAŞ", 50, 50.5, 8, false, false},
        {"ŞUBE DEPO", 100, 50.5, 8, false, false},
        {"01.03.2026", 155, 50.5, 8, false, false},
        endingAt("1.234,50", 190, 50.5, 8, false),
    };
    EXPECT_EQ(printedTexts(tuval), beklenen);
    // Each rule lies 4.5 mm below the last line of its row, so the wrapped row's is at 43, counted
    // from 38.5. The rules end at 190, where the quantities are aligned.
    EXPECT_EQ(printedLines(tuval), (std::vector<PrintedLine>{{15, 43, 190, 43}, {15, 49, 190, 49}, {15, 55, 190, 55}}));
    EXPECT_EQ(RaporBaşlığı, QStringLiteral("ANADOLU TEKSTİL ADLI FİRMAYA GÖRE STOK LİSTESİ"));
}

TEST_F(FirmaListesi, TheExportIsTitledWithTheFirmItsHeadsInRowTwoAndItsRowsFromThree)
{
    Form& p = pencereAç<Form>(QStringLiteral("Alici"));
    sürme::seç(p.FirmaListesi, Çınar);
    // Sorted by quantity, the exit of 1 comes before the exit of 3, which settles which product is
    // in row 3 and which in row 4.
    başlığaTıkla(*p.GirişÇıkışListesi, 5);

    const auto kitap = aktar(p.MSExceleAktarDüğmesi);
    // An ASSERT, since everything below reads from the workbook.
    ASSERT_TRUE(kitap && kitap->ok());

    EXPECT_EQ(sorulanlar(), QStringList());
    EXPECT_EQ(kitap->sheetName(), QStringLiteral("Stok Listesi"));
    xlsx::expectTitleRow(*kitap, QStringLiteral("A1:E1"), QStringLiteral("ÇINAR MAĞAZALARI ADLI FİRMAYA GÖRE STOK LİSTESİ"), 14);
    const QStringList başlıklar = {"Ürün Kodu", "Ürün Adı", "Deposu", "Tarihi", "Miktarı"};
    for (int c = 1; c <= 5; ++c) {
        // Sheet columns count from 1 and the string list from 0, hence c - 1.
        EXPECT_EQ(kitap->text(2, c), başlıklar[c - 1]);
        EXPECT_TRUE(kitap->format(2, c).bold);
    }
    EXPECT_EQ(kitap->columnWidth(2), 20);
    EXPECT_EQ(kitap->text(3, 1), QStringLiteral("K-200"));
    EXPECT_EQ(kitap->text(3, 3), QStringLiteral("ŞUBE DEPO"));
    // The quantity is read as a number, not as the grid's text "1,00", so the exported cell can be
    // used in sums.
    EXPECT_DOUBLE_EQ(kitap->cell(3, 5)->number, 1);
    EXPECT_EQ(kitap->text(4, 1), QStringLiteral("P-100"));
    EXPECT_DOUBLE_EQ(kitap->cell(4, 5)->number, 3);
    // Title, headings and two movements make four rows: nothing such as a total may follow them.
    EXPECT_EQ(kitap->lastRow(), 4);
    EXPECT_EQ(kitap->lastColumn(), 5);
}

}  // namespace
