/*
 * Drives the warehouse form through its own widgets and checks three things: what the widgets
 * show, which message boxes came up and which rows are left in DepoBilgileriTablosu. A typical
 * test seeds rows with depoEkle, searches with ara, selects an item, which loads its record into
 * the boxes, and then changes, adds or deletes. One button, SilKaydetDüğmesi, deletes in browse
 * mode and saves in editing mode, so the mode the form is in decides what kaydet() does. Messages
 * pile up in boxes for the length of a test, which is why some checks look at the last text and
 * others at the whole list.
 */
#include "masterdata/DepoIslemleriFormu.h"

#include "app/shared/OrtakDegiskenlerModulu.h"
#include "tests/masterdata/TanimlamaFixture.h"
#include "tests/support/ScriptedModalRunner.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace {

using controls::Answer;
using controls::Icon;

// The browse-mode caption, accelerator mark included. The form's mode is told from this text
// against "Kaydet", so a changed caption or a moved "&" fails the mode checks as well.
const QString kDepoyuSil = QStringLiteral("Depoyu &Sil");
// Shown when the list holds items but none is selected; an empty list has a different message.
const QString kSeçiniz = QStringLiteral("Lütfen, 'Bulunan Depolar' listesinden bir depo SEÇİNİZ!");
const QString kSoru = QStringLiteral("Seçilen depoyu SİLMEK istediğinizden emin misiniz?");
// Expected for an ordinary entry and for the entry half of a transfer alike; the exit has a text
// of its own.
const QString kGirişEngeli = QStringLiteral("Bu depoya GİRİŞ yapıldığı için, önce bu giriş işlem(ler)ini silmeniz gerekir!");
// Compared character by character, so the \r\n pairs count as much as the words do.
const QString kAdYineleniyor = QStringLiteral(
    "Girmeye çalıştığınız DEPO ADI daha önce girilmiş!\r\n\r\nLütfen, değiştirip yeniden deneyiniz.");

// Opens the form on the first call of p(), so a test can seed its rows before any window exists.
// The helpers below reach the form through p() and so open it too when it is not there yet.
class DepoPenceresi : public TanımlamaTesti {
protected:
    // Creates the window when pencere is null and returns the same one afterwards. It cannot
    // notice that the window was removed: whoever calls Formlar::HepsiniKaldır() and goes on must
    // set pencere to nullptr, or the next call returns a dead reference.
    DepoİşlemleriFormu& p() { return pencere ? *pencere : *(pencere = &aç<DepoİşlemleriFormu>()); }

    // Puts the text in with setText, so no key presses are involved and lowercase letters or
    // pattern characters can reach the search as given. Option 1 searches by code, option 0 by
    // name, and the option is set anew on each call, so a code search does not carry over into the
    // next one.
    void ara(const QString& metin, bool kodaGöre = false)
    {
        p().ArananDepoKutusu->setText(metin);
        p().AramaSeçeneği.select(kodaGöre ? 1 : 0);
        sürme::tıkla(p().AraDüğmesi);
    }
    // Adding or changing: the boxes filled as the user leaves them.
    void doldur(const QString& kod, const QString& ad)
    {
        p().DepoKoduKutusu->setText(kod);
        p().DepoAdıKutusu->setText(ad);
    }
    // Presses the button shared by save and delete. In browse mode this deletes the selected
    // warehouse, and the delete tests below use it for exactly that.
    void kaydet() { sürme::tıkla(p().SilKaydetDüğmesi); }
    // Browse mode is the sum of captions and enabled states: the search frame (0) and the add
    // button are open, the record frame (1) is closed. A form that switched only some of them back
    // fails here.
    bool gözatmaKipinde()
    {
        return p().SilKaydetDüğmesi->text() == kDepoyuSil && p().KapatİptalDüğmesi->text() == QStringLiteral("Kapat (Esc)") &&
               p().Çerçeve[0]->isEnabled() && p().EkleDüğmesi->isEnabled() && !p().Çerçeve[1]->isEnabled();
    }
    // Not the plain opposite of gözatmaKipinde(): a form caught between the modes makes both
    // return false, so the tests ask for the mode they expect instead of denying the other.
    bool düzenlemeKipinde()
    {
        return p().SilKaydetDüğmesi->text() == QStringLiteral("Kaydet") && p().KapatİptalDüğmesi->text() == QStringLiteral("İptal") &&
               !p().Çerçeve[0]->isEnabled() && !p().EkleDüğmesi->isEnabled() && !p().DeğiştirDüğmesi->isEnabled() &&
               p().Çerçeve[1]->isEnabled() && p().DepoKoduKutusu->isEnabled();
    }
    QWidget* odak() { return QApplication::focusWidget(); }

    // Filled by p() and not deleted here. It goes stale once the forms are removed.
    DepoİşlemleriFormu* pencere = nullptr;
};

// Covers the matching rules of the search in one window: beginning of the text, Turkish letter
// case, plain treatment of pattern characters, order of the result, and where the focus goes.
TEST_F(DepoPenceresi, SearchListsTheBeginningOfNameOrCodeIgnoringTurkishCaseSortedWithTheirNumbers)
{
    const int ankara = depoEkle(QStringLiteral("A1"), QStringLiteral("ANKARA"));
    const int merkez = depoEkle(QStringLiteral("B2"), QStringLiteral("ANKARA MERKEZ"));
    depoEkle(QStringLiteral("A3"), QStringLiteral("İZMİR"));
    depoEkle(QStringLiteral("AB"), QStringLiteral("ISPARTA"));
    depoEkle(QStringLiteral("A_1"), QStringLiteral("A_B DEPO"));
    depoEkle(QStringLiteral("X1"), QStringLiteral("%5 DEPO"));
    depoEkle(QStringLiteral("X2"), QStringLiteral("ANTALYA"));

    // Each row is a search text, whether it goes against the code, and the expected items in list
    // order. "ısp" finds ISPARTA while "isp" finds nothing, because the capital of i is İ and that
    // of ı is I.
    const struct {
        const char* metin;
        bool kodaGöre;
        QStringList bulunan;
    } durumlar[] = {
        {"ank", false, {"ANKARA", "ANKARA MERKEZ"}},
        {"izm", false, {"İZMİR"}},
        {"ısp", false, {"ISPARTA"}},
        {"isp", false, {}},                     // i is İ, not I
        {"a", true, {"A1", "A3", "AB", "A_1"}},  // code order, though the query orders by name
        {"A#", true, {}},                        // # is a character like any other, no digit
        {"A_", false, {"A_B DEPO"}},             // _ and % are plain characters
        {"%", false, {"%5 DEPO"}},
        {"Z", false, {}},
    };
    // The searches follow one another in the same window, so each result must replace the one
    // before: after "izm" the two ANKARA items of "ank" may not linger.
    for (const auto& d : durumlar) {
        ara(QString::fromUtf8(d.metin), d.kodaGöre);
        EXPECT_EQ(sürme::metinler(*p().BulunanDepolarListesi), d.bulunan) << d.metin;
        EXPECT_EQ(p().BulunanDepolarListesi->listIndex(), -1) << d.metin;
        // A result moves the focus to the list; without one it stays in the search box for another
        // try. The cast gives both branches of the conditional a common pointer type.
        EXPECT_EQ(odak(), d.bulunan.isEmpty() ? static_cast<QWidget*>(p().ArananDepoKutusu) : p().BulunanDepolarListesi)
            << d.metin;
    }
    EXPECT_TRUE(boxes.asked().isEmpty()) << "finding nothing asks nothing";

    ara(QStringLiteral("ANK"));
    // The item data are the numbers of the rows, in the order of the shown names. Changing and
    // deleting rest on them, as the text alone does not identify a row.
    EXPECT_EQ(sürme::veriler(*p().BulunanDepolarListesi), (QList<int>{ankara, merkez}));
    // AramaAlanı is shared state outside the form and holds the column of the latest search.
    // Searches by code ran earlier in this test, so the value shows that the name search set it
    // again.
    EXPECT_EQ(AramaAlanı, QStringLiteral("DepoAdi"));
}

// Uses real key presses, unlike ara(), since the filtering under test happens while typing.
TEST_F(DepoPenceresi, EnterInTheSearchBoxSearchesTheTypedCapitals)
{
    depoEkle(QStringLiteral("A1"), QStringLiteral("İZMİR"));
    sürme::odakla(p().ArananDepoKutusu);
    // Traced: i becomes İ, z becomes Z, and the quote, the star and the question mark leave
    // nothing behind, so the box ends as "İZ" and still finds İZMİR.
    sürme::yaz(p().ArananDepoKutusu, QStringLiteral("iz'*?"));
    sürme::enter();
    EXPECT_EQ(p().ArananDepoKutusu->text(), QStringLiteral("İZ"));
    EXPECT_EQ(sürme::metinler(*p().BulunanDepolarListesi), QStringList{QStringLiteral("İZMİR")});
    EXPECT_EQ(odak(), p().BulunanDepolarListesi);
}

// An item is selected first so that the list and the boxes hold something; without that, the
// emptiness checked afterwards would prove nothing.
TEST_F(DepoPenceresi, AnEmptySearchEmptiesTheListAndBoxesBeforeAskingForALetter)
{
    depoEkle(QStringLiteral("A1"), QStringLiteral("ANKARA"));
    ara(QStringLiteral("A"));
    p().BulunanDepolarListesi->setListIndex(0);
    ASSERT_EQ(p().DepoAdıKutusu->text(), QStringLiteral("ANKARA"));

    // No letter at all is refused with a message, yet the old result is cleared too, so no record
    // stays on show that belongs to no search.
    ara(QString());
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Aradığınız depoyu bulmanız için en az BİR HARF girmelisiniz!")});
    EXPECT_EQ(boxes.asked().at(0).icon, Icon::Information);
    EXPECT_EQ(p().BulunanDepolarListesi->count(), 0);
    EXPECT_TRUE(p().DepoAdıKutusu->text().isEmpty());
    EXPECT_TRUE(p().DepoKoduKutusu->text().isEmpty());
    EXPECT_EQ(odak(), p().ArananDepoKutusu);
}

// In a Jet Like pattern "[" opens a character list, and an unclosed one makes the pattern invalid.
// Here the search must neither fail with a message nor drop the bracket, which would bring up "A
// DEPO" instead.
TEST_F(DepoPenceresi, AnUnclosedBracketIsACharacterToFind)
{
    depoEkle(QStringLiteral("A1"), QStringLiteral("[A DEPO"));
    depoEkle(QStringLiteral("A2"), QStringLiteral("A DEPO"));
    ara(QStringLiteral("[A"));
    EXPECT_TRUE(boxes.asked().isEmpty());
    EXPECT_EQ(sürme::metinler(*p().BulunanDepolarListesi), QStringList{QStringLiteral("[A DEPO")});
    EXPECT_TRUE(gözatmaKipinde());
}

// Selecting from code is enough to load the record; no click is needed. Many tests below rely on
// this when they call setListIndex and go straight on to change or delete.
TEST_F(DepoPenceresi, SelectingAnItemLoadsItsRecord)
{
    depoEkle(QStringLiteral("A1"), QStringLiteral("ANKARA"), QStringLiteral("ORGANİZE SANAYİ"));
    ara(QStringLiteral("ANK"));
    p().BulunanDepolarListesi->setListIndex(0);
    EXPECT_EQ(p().DepoKoduKutusu->text(), QStringLiteral("A1"));
    EXPECT_EQ(p().DepoAdıKutusu->text(), QStringLiteral("ANKARA"));
    EXPECT_EQ(p().DepoYeriKutusu->text(), QStringLiteral("ORGANİZE SANAYİ"));
    EXPECT_FALSE(p().DepoAdıKutusu->isEnabled()) << "browse mode shows the record without taking input";
}

// Both buttons need a selected item and share the two refusals: an empty list sends the user to
// the search box, a list without a selection sends him to the list.
TEST_F(DepoPenceresi, ChangeAndDeleteAskForAListThenForASelection)
{
    depoEkle(QStringLiteral("A1"), QStringLiteral("ANKARA"));
    // The second button must meet the same starting state as the first, so a round has to begin
    // with an empty list and end with one.
    for (QPushButton* düğme : {p().DeğiştirDüğmesi, p().SilKaydetDüğmesi}) {
        boxes.answer(Answer::Ok);
        sürme::tıkla(düğme);
        EXPECT_EQ(boxes.asked().last().text,
                  QStringLiteral("'Bulunan Depolar' listeniz BOŞ! Lütfen, önce arama yaparak depo bulunuz."));
        EXPECT_EQ(odak(), p().ArananDepoKutusu);

        ara(QStringLiteral("A"));
        sürme::tıkla(düğme);
        EXPECT_EQ(boxes.asked().last().text, kSeçiniz);
        EXPECT_EQ(odak(), p().BulunanDepolarListesi);
        EXPECT_TRUE(gözatmaKipinde());
        // Matches no warehouse and so empties the list again for the next button.
        ara(QStringLiteral("YOK"));
    }
    EXPECT_EQ(sayı(QStringLiteral("SELECT Count(*) FROM DepoBilgileriTablosu")), 1);
}

// The checks run in a fixed order and stop at the first failure: with both boxes empty just the
// code is complained about, and the name is asked for once the code is there. The focus goes to
// the box at fault and the form stays in editing mode.
TEST_F(DepoPenceresi, SavingRequiresTheCodeThenTheName)
{
    sürme::tıkla(p().EkleDüğmesi);
    EXPECT_TRUE(düzenlemeKipinde());
    EXPECT_EQ(odak(), p().DepoKoduKutusu);
    kaydet();
    EXPECT_EQ(boxes.texts().last(), QStringLiteral("DEPO KODU boş bırakılamaz!"));
    EXPECT_EQ(odak(), p().DepoKoduKutusu);
    p().DepoKoduKutusu->setText(QStringLiteral("A1"));
    kaydet();
    EXPECT_EQ(boxes.texts().last(), QStringLiteral("DEPO ADI boş bırakılamaz!"));
    EXPECT_EQ(odak(), p().DepoAdıKutusu);
    EXPECT_TRUE(düzenlemeKipinde());
    EXPECT_EQ(sayı(QStringLiteral("SELECT Count(*) FROM DepoBilgileriTablosu")), 0);
}

// Follows one table through an add and three changes. The code carries no uniqueness at all; the
// name is compared under Turkish letter case and against other rows, not against the row being
// changed.
TEST_F(DepoPenceresi, TheNameIsUniqueIgnoringTurkishCaseWhileTheCodeMayRepeat)
{
    depoEkle(QStringLiteral("M1"), QStringLiteral("MERKEZ"));
    depoEkle(QStringLiteral("Ş1"), QStringLiteral("ŞUBE İKİ"));

    // A pasted lowercase copy of another warehouse's name.
    sürme::tıkla(p().EkleDüğmesi);
    // setText lets the lowercase text stand as a paste would, so the refusal has to come from the
    // comparison and not from the capitals typed keys are turned into.
    doldur(QStringLiteral("M2"), QStringLiteral("merkez"));
    kaydet();
    EXPECT_EQ(boxes.texts(), QStringList{kAdYineleniyor});
    EXPECT_EQ(odak(), p().DepoAdıKutusu);
    EXPECT_TRUE(düzenlemeKipinde());

    // The same code again is accepted.
    doldur(QStringLiteral("M1"), QStringLiteral("MERKEZ 2"));
    // The refusal left the form in adding mode, so the corrected input is saved without pressing
    // the add button again.
    kaydet();
    EXPECT_TRUE(gözatmaKipinde());
    EXPECT_EQ(sayı(QStringLiteral("SELECT Count(*) FROM DepoBilgileriTablosu WHERE DepoKodu='M1'")), 2);

    // Changing: the own name kept, or changed only in case, passes; another's name does not.
    ara(QStringLiteral("MERKEZ"));
    // The search finds "MERKEZ" and "MERKEZ 2"; index 0 is the shorter name, as the list is in
    // name order.
    p().BulunanDepolarListesi->setListIndex(0);
    sürme::tıkla(p().DeğiştirDüğmesi);
    p().DepoYeriKutusu->setText(QStringLiteral("ESKİ YER"));
    kaydet();
    EXPECT_TRUE(gözatmaKipinde());
    // Asks for code and name together, because M1 now belongs to two rows.
    EXPECT_EQ(db.value(QStringLiteral("SELECT DepoYeri FROM DepoBilgileriTablosu WHERE DepoKodu='M1' AND DepoAdi='MERKEZ'")).toText(),
              QStringLiteral("ESKİ YER"));

    // Saving selected the warehouse again, so it can be changed once more without a new search.
    sürme::tıkla(p().DeğiştirDüğmesi);
    p().DepoAdıKutusu->setText(QStringLiteral("Merkez"));
    kaydet();
    EXPECT_TRUE(gözatmaKipinde());
    EXPECT_EQ(p().DepoAdıKutusu->text(), QStringLiteral("Merkez"));

    sürme::tıkla(p().DeğiştirDüğmesi);
    p().DepoAdıKutusu->setText(QStringLiteral("şube iki"));
    kaydet();
    // Two refusals in the whole test, one for "merkez" and one for "şube iki". The saves in
    // between that kept the own name or altered its case added no message.
    EXPECT_EQ(boxes.texts(), (QStringList{kAdYineleniyor, kAdYineleniyor}));
    EXPECT_TRUE(düzenlemeKipinde());
    // The row is stored as "Merkez" by now and still counts, since the comparison in the query
    // ignores letter case. "MERKEZ 2" is not an equal name, hence 1; the refused "şube iki" did
    // not reach the table.
    EXPECT_EQ(sayı(QStringLiteral("SELECT Count(*) FROM DepoBilgileriTablosu WHERE DepoAdi='MERKEZ'")), 1);
}

// After a save the form searches for the saved name itself. The name DEPO is also the beginning of
// DEPO 2, so the result holds two items and the saved one has to be the selected one.
TEST_F(DepoPenceresi, ASavedWarehouseIsSearchedAgainSelectedAndShownInBrowseMode)
{
    depoEkle(QStringLiteral("D2"), QStringLiteral("DEPO 2"));
    depoEkle(QStringLiteral("X"), QStringLiteral("BAŞKA"));
    sürme::tıkla(p().EkleDüğmesi);
    doldur(QStringLiteral("D1"), QStringLiteral("DEPO"));
    p().DepoYeriKutusu->setText(QStringLiteral("KAT 1"));
    kaydet();

    EXPECT_EQ(sürme::metinler(*p().BulunanDepolarListesi), (QStringList{QStringLiteral("DEPO"), QStringLiteral("DEPO 2")}));
    EXPECT_EQ(p().BulunanDepolarListesi->listIndex(), 0);
    // Ties the selected item to the new row by its number, so a change or delete right after the
    // save hits the right warehouse.
    EXPECT_EQ(p().BulunanDepolarListesi->itemData(0),
              sayı(QStringLiteral("SELECT DepoNo FROM DepoBilgileriTablosu WHERE DepoAdi='DEPO'")));
    EXPECT_EQ(p().DepoYeriKutusu->text(), QStringLiteral("KAT 1"));
    // The search box and the name option are set by the save, not by the test, which never calls
    // ara() here.
    EXPECT_EQ(p().ArananDepoKutusu->text(), QStringLiteral("DEPO"));
    EXPECT_TRUE(p().AramaSeçeneği.isSelected(0));
    EXPECT_TRUE(gözatmaKipinde());
    EXPECT_EQ(odak(), p().BulunanDepolarListesi);
    EXPECT_TRUE(boxes.asked().isEmpty());
}

// Another desk on the same file, with a connection of its own, writes to the warehouse between its
// showing and the save of a change: a warehouse it changed meanwhile is not written over, the user
// is told and shown it as it stands now, still changing; one it deleted is told gone and leaves the
// list.
TEST_F(DepoPenceresi, AChangeNeverWritesOverWhatAnotherDeskSavedToTheWarehouseSinceItWasShown)
{
    // The texts of başkası are run as they stand once %1 is filled in. sonra is checked against
    // the table and, where the user is told, against the boxes too.
    const struct {
        const char* ne;
        const char* başkası;  // the other desk's statement, %1 the warehouse's number; nullptr: nothing
        bool söylenir;
        QStringList sonra;  // its stored name and place after the save; empty: no row
    } durumlar[] = {
        {"nothing meanwhile", nullptr, false, {"DEPO YENİ", "KAT 2"}},
        {"the place changed", "UPDATE DepoBilgileriTablosu SET DepoYeri= 'BODRUM' WHERE DepoNo= %1", true, {"DEPO A", "BODRUM"}},
        {"the code changed", "UPDATE DepoBilgileriTablosu SET DepoKodu= 'D9' WHERE DepoNo= %1", true, {"DEPO A", "KAT 1"}},
        {"the warehouse deleted", "DELETE * FROM DepoBilgileriTablosu WHERE DepoNo= %1", true, {}},
    };
    // One second connection serves all the cases; it plays the other desk and never touches the
    // form.
    std::unique_ptr<jet::Connection> masa = db.openAnother();
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        // The order matters: the windows go first, then the pointer to them is dropped, so that
        // the next p() opens a fresh form. Keeping either would carry the list of the previous
        // case into this one.
        Formlar::HepsiniKaldır();
        pencere = nullptr;
        db.execute(QStringLiteral("DELETE * FROM DepoBilgileriTablosu"));
        const int depo = depoEkle(QStringLiteral("D1"), QStringLiteral("DEPO A"), QStringLiteral("KAT 1"));
        depoEkle(QStringLiteral("D2"), QStringLiteral("DEPO B"));
        // Reads by number, not by name, so it finds the row after a rename and gives an empty list
        // once the row is gone. It is a lambda because it must be read after the save.
        const auto saklanan = [&] {
            return kayıtAlanları(QStringLiteral("DepoBilgileriTablosu"), QStringLiteral("DepoNo"), depo,
                                 {QStringLiteral("DepoAdi"), QStringLiteral("DepoYeri")});
        };
        ara(QStringLiteral("DEPO"));
        p().BulunanDepolarListesi->setListIndex(0);
        // Remembers how many messages there were, since boxes is not emptied between the cases.
        const qsizetype önce = boxes.asked().size();
        sürme::tıkla(p().DeğiştirDüğmesi);
        doldur(QStringLiteral("D1"), QStringLiteral("DEPO YENİ"));
        p().DepoYeriKutusu->setText(QStringLiteral("KAT 2"));
        // Falls between the press of the change button and the save, so the form still holds DEPO
        // A and KAT 1 as its picture of the row. Moved above the selection, the form would load
        // the new state and there would be nothing to notice.
        if (d.başkası) masa->execute(QString::fromUtf8(d.başkası).arg(depo));
        kaydet();
        EXPECT_EQ(saklanan(), d.sonra);
        if (d.sonra.isEmpty()) {
            // Named by the name that was loaded, DEPO A, and not by the DEPO YENİ typed over it.
            silinmişSöylendi(önce, QStringLiteral("depo"), QStringLiteral("DEPO A"));
            EXPECT_EQ(sürme::metinler(*p().BulunanDepolarListesi), QStringList{QStringLiteral("DEPO B")});
            EXPECT_EQ(p().BulunanDepolarListesi->listIndex(), -1);
            EXPECT_EQ(p().DepoAdıKutusu->text(), QString());
            EXPECT_TRUE(gözatmaKipinde());
            continue;
        }
        başkaMasaSöylendi(önce, d.söylenir);
        if (d.söylenir) {
            EXPECT_TRUE(düzenlemeKipinde());
            // The typed DEPO YENİ and KAT 2 are gone from the boxes. With the place changed they
            // read DEPO A and BODRUM, just as stored.
            EXPECT_EQ((QStringList{p().DepoAdıKutusu->text(), p().DepoYeriKutusu->text()}), d.sonra);
            // Read from the table because it differs by case: D9 where the other desk changed the
            // code, otherwise D1.
            EXPECT_EQ(p().DepoKoduKutusu->text(),
                      db.value(QStringLiteral("SELECT DepoKodu FROM DepoBilgileriTablosu WHERE DepoNo= %1").arg(depo)).toText());
            EXPECT_EQ(odak(), p().DepoKoduKutusu);
        } else {
            EXPECT_TRUE(gözatmaKipinde());
        }
    }
}

// Saving searches for the new name, so a name made of pattern characters has to find itself, and
// nothing but itself.
TEST_F(DepoPenceresi, ASavedNameWithPatternCharactersIsFoundAgain)
{
    // A decoy: taken as a pattern, "DEPO ?" would match this name as well. "DEPO #1" would ask for
    // a digit in place of # and "DEPO [A] *" for a plain A, so neither would find its own row.
    depoEkle(QStringLiteral("Y"), QStringLiteral("DEPO 15"));
    for (const char* ad : {"DEPO #1", "DEPO [A] *", "DEPO ?"}) {
        sürme::tıkla(p().EkleDüğmesi);
        doldur(QStringLiteral("K"), QString::fromUtf8(ad));
        kaydet();
        EXPECT_EQ(sürme::metinler(*p().BulunanDepolarListesi), QStringList{QString::fromUtf8(ad)}) << ad;
        EXPECT_EQ(p().DepoAdıKutusu->text(), QString::fromUtf8(ad));
        EXPECT_TRUE(gözatmaKipinde());
    }
    EXPECT_TRUE(boxes.asked().isEmpty());
}

// A save that fails in the database must lose nothing: what was typed stays for another try, and
// the list still shows the earlier result.
TEST_F(DepoPenceresi, AFailedInsertStaysInAddingModeWithTheInputAndTheListAsTheyWere)
{
    depoEkle(QStringLiteral("A1"), QStringLiteral("ANKARA"));
    ara(QStringLiteral("ANK"));
    p().BulunanDepolarListesi->setListIndex(0);
    // Comes after the seeding and the search, because from here on the insert has to fail.
    yalnızOkunur();

    sürme::tıkla(p().EkleDüğmesi);
    doldur(QStringLiteral("A2"), QStringLiteral("ANKARA 2"));
    p().AçıklamaKutusu->setPlainText(QStringLiteral("NOT"));
    kaydet();

    // Stops the test when no message came, as the next line reads the first one.
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked().at(0).icon, Icon::Critical);
    EXPECT_TRUE(düzenlemeKipinde());
    EXPECT_EQ(p().DepoKoduKutusu->text(), QStringLiteral("A2"));
    EXPECT_EQ(p().DepoAdıKutusu->text(), QStringLiteral("ANKARA 2"));
    EXPECT_EQ(p().AçıklamaKutusu->toPlainText(), QStringLiteral("NOT"));
    EXPECT_EQ(sürme::metinler(*p().BulunanDepolarListesi), QStringList{QStringLiteral("ANKARA")});
    EXPECT_EQ(sayı(QStringLiteral("SELECT Count(*) FROM DepoBilgileriTablosu")), 1);
}

// Three warehouses with one kind of movement each, and KAYNAK as the source of the transfer. A
// blocker is told without the delete question being asked.
TEST_F(DepoPenceresi, DeleteIsBlockedByEntriesIntoTheWarehouseAndByExitsFromIt)
{
    const int girişli = depoEkle(QStringLiteral("A1"), QStringLiteral("A GİRİŞLİ"));
    const int transferli = depoEkle(QStringLiteral("A2"), QStringLiteral("A TRANSFERLİ"));
    const int çıkışlı = depoEkle(QStringLiteral("A3"), QStringLiteral("A ÇIKIŞLI"));
    const int kaynak = depoEkle(QStringLiteral("K"), QStringLiteral("KAYNAK"));
    girişEkle(1, girişli, 1);
    // The entry half of a transfer, with the source warehouse's number where an ordinary entry has
    // the firm's. It blocks the warehouse it goes into.
    girişEkle(kaynak, transferli, 99);
    çıkışEkle(1, çıkışlı, 0);

    // sıra is the place in the sorted list, not the order of seeding: ÇIKIŞLI is 0, GİRİŞLİ 1 and
    // TRANSFERLİ 2.
    const struct {
        int sıra;
        QString engel;
    } durumlar[] = {
        {0, QStringLiteral("Bu depodan ÇIKIŞ yapıldığı için, önce bu çıkış işlem(ler)ini silmeniz gerekir!")},
        {1, kGirişEngeli},
        {2, kGirişEngeli},
    };
    ara(QStringLiteral("A "));
    // Guards the positions used in the loop; with another order the messages would be checked
    // against the wrong warehouses.
    ASSERT_EQ(sürme::metinler(*p().BulunanDepolarListesi),
              (QStringList{QStringLiteral("A ÇIKIŞLI"), QStringLiteral("A GİRİŞLİ"), QStringLiteral("A TRANSFERLİ")}));
    for (const auto& d : durumlar) {
        p().BulunanDepolarListesi->setListIndex(d.sıra);
        kaydet();
        EXPECT_EQ(boxes.asked().last().text, d.engel) << d.sıra;
        EXPECT_EQ(boxes.asked().last().icon, Icon::Information);
    }
    EXPECT_EQ(boxes.asked().size(), 3) << "no question after a blocker";
    EXPECT_EQ(p().BulunanDepolarListesi->count(), 3);
    // The three listed warehouses and KAYNAK.
    EXPECT_EQ(sayı(QStringLiteral("SELECT Count(*) FROM DepoBilgileriTablosu")), 4);
}

TEST_F(DepoPenceresi, NoToTheDeleteQuestionChangesNothing)
{
    depoEkle(QStringLiteral("A1"), QStringLiteral("ANKARA"));
    depoEkle(QStringLiteral("A2"), QStringLiteral("ANTALYA"));
    ara(QStringLiteral("AN"));
    p().BulunanDepolarListesi->setListIndex(1);
    // Set before the press, since the question comes up and is answered while the click is still
    // running.
    boxes.answer(Answer::No);
    kaydet();

    ASSERT_EQ(boxes.asked().size(), 1);
    const auto& soru = boxes.asked().at(0);
    EXPECT_EQ(soru.text, kSoru);
    EXPECT_EQ(soru.icon, Icon::Question);
    EXPECT_EQ(soru.buttons, controls::Buttons::YesNo);
    // With No as the default, a stray Enter on the question deletes nothing.
    EXPECT_EQ(soru.defaultAnswer, Answer::No);
    EXPECT_EQ(sürme::metinler(*p().BulunanDepolarListesi), (QStringList{QStringLiteral("ANKARA"), QStringLiteral("ANTALYA")}));
    // The second item was chosen on purpose: a form that wrongly searched again or reset its list
    // would lose the selection or fall back to another place.
    EXPECT_EQ(p().BulunanDepolarListesi->listIndex(), 1);
    EXPECT_EQ(p().DepoAdıKutusu->text(), QStringLiteral("ANTALYA"));
    EXPECT_EQ(sayı(QStringLiteral("SELECT Count(*) FROM DepoBilgileriTablosu")), 2);
}

// The new selection is the item above the deleted one, or the new first when the first was
// deleted. With three items, deleting 0, 1 and 2 gives 0, 0 and 1.
TEST_F(DepoPenceresi, ADeletedItemGivesItsPlaceToTheItemAboveOrTheNewFirst)
{
    const struct {
        int silinen;
        QStringList kalan;
        int seçili;
    } durumlar[] = {
        {0, {"DB", "DC"}, 0},
        {1, {"DA", "DC"}, 0},
        {2, {"DA", "DB"}, 1},
    };
    for (const auto& d : durumlar) {
        // The same window serves all rounds; the search below replaces the list left by the round
        // before.
        db.execute(QStringLiteral("DELETE * FROM DepoBilgileriTablosu"));
        // Seeded out of order on purpose. The list sorts by name, so index 0 is DA, 1 is DB and 2
        // is DC.
        for (const char* ad : {"DC", "DA", "DB"}) depoEkle(QStringLiteral("K"), QString::fromUtf8(ad));
        ara(QStringLiteral("D"));
        ASSERT_EQ(p().BulunanDepolarListesi->count(), 3);

        p().BulunanDepolarListesi->setListIndex(d.silinen);
        boxes.answer(Answer::Yes);
        kaydet();
        EXPECT_EQ(sürme::metinler(*p().BulunanDepolarListesi), d.kalan) << d.silinen;
        EXPECT_EQ(p().BulunanDepolarListesi->listIndex(), d.seçili) << d.silinen;
        EXPECT_EQ(p().DepoAdıKutusu->text(), d.kalan.at(d.seçili)) << "the selection loads it";
        // The shared SeçiliSıraNo keeps the place that was deleted and does not follow the new
        // selection: after deleting index 2 it is 2 while the list stands on 1.
        EXPECT_EQ(SeçiliSıraNo, d.silinen);
        EXPECT_EQ(odak(), p().BulunanDepolarListesi);
        EXPECT_EQ(sayı(QStringLiteral("SELECT Count(*) FROM DepoBilgileriTablosu")), 2);
    }

    // The only item deleted: the boxes are emptied.
    db.execute(QStringLiteral("DELETE * FROM DepoBilgileriTablosu"));
    depoEkle(QStringLiteral("T"), QStringLiteral("TEK"));
    ara(QStringLiteral("TEK"));
    p().BulunanDepolarListesi->setListIndex(0);
    boxes.answer(Answer::Yes);
    kaydet();
    EXPECT_EQ(p().BulunanDepolarListesi->count(), 0);
    EXPECT_TRUE(p().DepoAdıKutusu->text().isEmpty());
    EXPECT_TRUE(p().DepoKoduKutusu->text().isEmpty());
}

// The same key has two meanings, told apart by the mode: the first Esc gives up the half-typed
// warehouse, the second closes the window.
TEST_F(DepoPenceresi, EscCancelsWhileEditingAndClosesInBrowseMode)
{
    depoEkle(QStringLiteral("A1"), QStringLiteral("ANKARA"));
    depoEkle(QStringLiteral("A2"), QStringLiteral("ANTALYA"));
    ara(QStringLiteral("AN"));
    p().BulunanDepolarListesi->setListIndex(1);
    sürme::tıkla(p().EkleDüğmesi);
    sürme::yaz(p().DepoKoduKutusu, QStringLiteral("yeni"));
    sürme::esc();

    EXPECT_TRUE(gözatmaKipinde());
    EXPECT_EQ(p().DepoAdıKutusu->text(), QStringLiteral("ANTALYA")) << "the item selected before is shown again";
    EXPECT_EQ(odak(), p().BulunanDepolarListesi);
    EXPECT_EQ(sayı(QStringLiteral("SELECT Count(*) FROM DepoBilgileriTablosu")), 2);

    // Becomes null by itself if closing destroys the window, so the check below holds for a
    // destroyed form as well as for a hidden one.
    QPointer<DepoİşlemleriFormu> açık(&p());
    sürme::esc();
    EXPECT_TRUE(!açık || !açık->isVisible());
}

// The first showing is closed while adding, with a result list and a half-typed code. The second
// must show none of it.
TEST_F(DepoPenceresi, EveryOpeningStartsInBrowseModeWhateverModeTheWindowWasClosedIn)
{
    depoEkle(QStringLiteral("A1"), QStringLiteral("ANKARA"));
    ScriptedModalRunner runner;
    // Scripts are used up in order, one per modal showing: this one belongs to the first
    // FormuGöster, the next to the second. They work on the dialog they are handed and not on p(),
    // which would open a window of its own.
    runner.then([](QDialog& d) {
        auto& depo = static_cast<DepoİşlemleriFormu&>(d);
        depo.ArananDepoKutusu->setText(QStringLiteral("ANK"));
        depo.AraDüğmesi->click();
        depo.BulunanDepolarListesi->setListIndex(0);
        depo.EkleDüğmesi->click();
        depo.DepoKoduKutusu->setText(QStringLiteral("YARIM"));
        d.close();  // the close box, while adding
    });
    // Taken down inside the second script, before it changes anything, and checked once both
    // showings are over.
    bool gözatıyordu = false;
    runner.then([&](QDialog& d) {
        auto& depo = static_cast<DepoİşlemleriFormu&>(d);
        gözatıyordu = depo.SilKaydetDüğmesi->text() == kDepoyuSil && !depo.Çerçeve[1]->isEnabled() &&
                      depo.BulunanDepolarListesi->count() == 0 && depo.DepoKoduKutusu->text().isEmpty() &&
                      depo.ArananDepoKutusu->text().isEmpty() && depo.AramaSeçeneği.isSelected(0);
        depo.ArananDepoKutusu->setText(QStringLiteral("ANK"));
        depo.AraDüğmesi->click();
        depo.BulunanDepolarListesi->setListIndex(0);
        // Acts as delete only because the form is back in browse mode. Were it still adding, this
        // press would try to save, and the question expected below would not come.
        depo.SilKaydetDüğmesi->click();  // deletes, after the question
        d.close();
    });
    FormuGöster(Formlar::Al<DepoİşlemleriFormu>(), nullptr);
    FormuGöster(Formlar::Al<DepoİşlemleriFormu>(), nullptr);

    EXPECT_TRUE(gözatıyordu);
    EXPECT_EQ(boxes.texts(), QStringList{kSoru});
    EXPECT_EQ(sayı(QStringLiteral("SELECT Count(*) FROM DepoBilgileriTablosu")), 1) << "No is the default answer";
}

// In add mode the delete button reads "Kaydet": Alt+S, its browse accelerator, is taken by nothing
// and must not type a small "s" past the capitals rule.
TEST_F(DepoPenceresi, AltWithALetterNoAcceleratorTakesTypesNothingInAddMode)
{
    sürme::tıkla(p().EkleDüğmesi);
    ASSERT_EQ(p().SilKaydetDüğmesi->text(), QStringLiteral("Kaydet"));
    sürme::odakla(p().DepoAdıKutusu);
    // Built by hand to carry the text "s" along with Alt, and sent straight to the box, so the box
    // itself has to refuse it.
    QKeyEvent altS(QEvent::KeyPress, Qt::Key_S, Qt::AltModifier, QStringLiteral("s"));
    QApplication::sendEvent(p().DepoAdıKutusu, &altS);
    // Ordinary typing still works and is turned into capitals. Had the Alt press left its letter,
    // the box would hold an extra S or s beside ZABC.
    sürme::yaz(p().DepoAdıKutusu, QStringLiteral("zabc"));
    EXPECT_EQ(p().DepoAdıKutusu->text(), QStringLiteral("ZABC"));
}

}  // namespace
