/*
 * Exercises the firm form, which serves suppliers and customers with one window class and a table
 * for each kind. Unlike a form with a search, it lists its firms on opening, so a test seeds the
 * rows first and then calls aç with the kind; p(), seç and the other helpers need that call before
 * them. From there a test selects a firm, changes, adds or deletes it, and compares the list, the
 * boxes, the messages and the table. SilKaydetDüğmesi is the save button while editing and the
 * delete button while browsing, which is the whole difference between kaydet() and sil() apart
 * from the scripted answer.
 */
#include "masterdata/FirmaIslemleriFormu.h"

#include "app/frame/KomutDagitici.h"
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

// The two kinds are also the beginnings of the table names, "Satici" giving
// SaticiFirmaBilgileriTablosu, so they are spelled without Turkish letters and must stay so.
const QString kSatıcı = QStringLiteral("Satici");
const QString kAlıcı = QStringLiteral("Alici");
const QString kAdYineleniyor = QStringLiteral(
    "Girmeye çalıştığınız FİRMA ADI daha önce girilmiş!\r\n\r\nLütfen, değiştirip yeniden deneyiniz.");

// Keeps the window opened last; a second aç replaces the pointer, which is how a test goes from
// suppliers to customers.
class FirmaPenceresi : public TanımlamaTesti {
protected:
    // Hides the template of the same name in the base class, hence the qualified call. The kind is
    // given in the callback and not after the opening, because the list must already hold that
    // kind's firms when this returns.
    FirmaİşlemleriFormu& aç(const QString& tür)
    {
        pencere = &TanımlamaTesti::aç<FirmaİşlemleriFormu>([&](FirmaİşlemleriFormu& f) {
            f.FirmaTürüBilgisi = tür;
            f.setWindowTitle(tür == kSatıcı ? QStringLiteral("Satıcı Firma İşlemleri") : QStringLiteral("Alıcı Firma İşlemleri"));
        });
        return *pencere;
    }
    // Opens nothing: before the first aç it would follow a null pointer, and after
    // Formlar::HepsiniKaldır() a stale one until the next aç.
    FirmaİşlemleriFormu& p() { return *pencere; }
    // Selects by exact name, so tests need not count places in the sorted list. A failed assertion
    // leaves this helper alone; the calling test runs on without the selection.
    void seç(const QString& ad)
    {
        const int sıra = static_cast<int>(sürme::metinler(*p().FirmaListesi).indexOf(ad));
        ASSERT_GE(sıra, 0) << ad.toStdString();
        p().FirmaListesi->setListIndex(sıra);
    }
    void kaydet() { sürme::tıkla(p().SilKaydetDüğmesi); }
    // Sets the answer before the click, because the question is asked and answered within it. When
    // a movement blocks the delete, the question does not come up at all.
    void sil(Answer cevap = Answer::Yes)
    {
        boxes.answer(cevap);
        sürme::tıkla(p().SilKaydetDüğmesi);
    }
    // The list and the find box are open and the record boxes closed; the name box stands for all
    // of them here.
    bool gözatmaKipinde()
    {
        return p().SilKaydetDüğmesi->text() == QStringLiteral("Firmayı &Sil") &&
               p().KapatİptalDüğmesi->text() == QStringLiteral("Kapat (Esc)") && p().FirmaListesi->isEnabled() &&
               p().FirmaBulKutusu->isEnabled() && p().EkleDüğmesi->isEnabled() && !p().FirmaAdıKutusu->isEnabled();
    }
    // While a firm is edited the list and the find box are locked, so the selection cannot move
    // away from the firm being changed.
    bool düzenlemeKipinde()
    {
        return p().SilKaydetDüğmesi->text() == QStringLiteral("Kaydet") && p().KapatİptalDüğmesi->text() == QStringLiteral("İptal") &&
               !p().FirmaListesi->isEnabled() && !p().FirmaBulKutusu->isEnabled() && !p().EkleDüğmesi->isEnabled() &&
               !p().DeğiştirDüğmesi->isEnabled() && p().FirmaAdıKutusu->isEnabled();
    }
    // Counts one kind; the table name is put together from tür.
    int firmaSayısı(const QString& tür)
    {
        return sayı(QStringLiteral("SELECT Count(*) FROM %1FirmaBilgileriTablosu").arg(tür));
    }
    QWidget* odak() { return QApplication::focusWidget(); }

    FirmaİşlemleriFormu* pencere = nullptr;
};

// The customer BETA must not turn up among the suppliers, and nothing is selected or shown until
// the user picks a firm.
TEST_F(FirmaPenceresi, LoadsTheFirmsOfItsKindSortedWithTheirNumbers)
{
    const int zeynep = firmaEkle(kSatıcı, QStringLiteral("ZEYNEP TİC"));
    const int alfa = firmaEkle(kSatıcı, QStringLiteral("ALFA"));
    // Checks the Turkish order: ÇELİK belongs right after CAN, while an order by character codes
    // would put it behind ZEYNEP.
    const int çelik = firmaEkle(kSatıcı, QStringLiteral("ÇELİK"));
    const int can = firmaEkle(kSatıcı, QStringLiteral("CAN"));
    firmaEkle(kAlıcı, QStringLiteral("BETA"));

    aç(kSatıcı);
    EXPECT_EQ(sürme::metinler(*p().FirmaListesi),
              (QStringList{QStringLiteral("ALFA"), QStringLiteral("CAN"), QStringLiteral("ÇELİK"), QStringLiteral("ZEYNEP TİC")}));
    // The numbers go with the sorted names, not with the order in which the rows were added.
    EXPECT_EQ(sürme::veriler(*p().FirmaListesi), (QList<int>{alfa, can, çelik, zeynep}));
    EXPECT_EQ(p().FirmaListesi->listIndex(), -1);
    EXPECT_TRUE(p().FirmaAdıKutusu->text().isEmpty());
    EXPECT_TRUE(gözatmaKipinde());
    EXPECT_EQ(p().windowTitle(), QStringLiteral("Satıcı Firma İşlemleri"));
}

// The find box acts on each change of its text, without Enter, and selecting the firm loads its
// record.
TEST_F(FirmaPenceresi, TheFindBoxSelectsAndShowsTheFirstFirmBeginningWithItsText)
{
    firmaEkle(kAlıcı, QStringLiteral("CAN"));
    firmaEkle(kAlıcı, QStringLiteral("ÇELİK"), QStringLiteral("0212 444 55 66"));
    firmaEkle(kAlıcı, QStringLiteral("ÇINAR"));
    aç(kAlıcı);

    sürme::odakla(p().FirmaBulKutusu);
    sürme::yaz(p().FirmaBulKutusu, QStringLiteral("ç"));
    EXPECT_EQ(p().FirmaBulKutusu->text(), QStringLiteral("Ç"));
    // Three candidates, one answer: CAN at 0 does not begin with Ç, ÇELİK at 1 is the first that
    // does, and ÇINAR behind it is left alone.
    EXPECT_EQ(p().FirmaListesi->listIndex(), 1);
    EXPECT_EQ(p().FirmaAdıKutusu->text(), QStringLiteral("ÇELİK"));
    EXPECT_EQ(p().TelefonuKutusu->text(), QStringLiteral("0212 444 55 66"));

    // No firm begins with what the box holds now, so the earlier hit must be given up along with
    // its record.
    sürme::yaz(p().FirmaBulKutusu, QStringLiteral("x"));
    EXPECT_EQ(p().FirmaListesi->listIndex(), -1);
    EXPECT_TRUE(p().FirmaAdıKutusu->text().isEmpty()) << "no firm found empties the boxes";
}

// With no firms at all the focus goes to the add button, the one useful next step; with firms but
// no selection it goes to the list.
TEST_F(FirmaPenceresi, ChangeAndDeleteAskForAFirmThenForASelection)
{
    aç(kSatıcı);
    for (QPushButton* düğme : {p().DeğiştirDüğmesi, p().SilKaydetDüğmesi}) {
        sürme::tıkla(düğme);
        EXPECT_EQ(boxes.asked().last().text, QStringLiteral("Firma listeniz BOŞ! Lütfen, önce firma ekleyiniz."));
        EXPECT_EQ(boxes.asked().last().icon, Icon::Information);
        EXPECT_EQ(odak(), p().EkleDüğmesi);
    }
    // The list is read when the form opens, so the firm added next needs a new window to be seen.
    Formlar::HepsiniKaldır();

    firmaEkle(kSatıcı, QStringLiteral("ALFA"));
    aç(kSatıcı);
    for (QPushButton* düğme : {p().DeğiştirDüğmesi, p().SilKaydetDüğmesi}) {
        sürme::tıkla(düğme);
        EXPECT_EQ(boxes.asked().last().text, QStringLiteral("Lütfen, listeden bir firma SEÇİNİZ!"));
        EXPECT_EQ(odak(), p().FirmaListesi);
        EXPECT_TRUE(gözatmaKipinde());
    }
    // One message for each press: two on the empty list and two without a selection.
    EXPECT_EQ(boxes.asked().size(), 4);
}

// Goes through the boxes with the keyboard, so it also covers what typing and leaving a box do to
// the text before it is stored.
TEST_F(FirmaPenceresi, ANewFirmTakesItsSortedPlaceWithTheNumberOfItsRow)
{
    firmaEkle(kSatıcı, QStringLiteral("ALFA"));
    firmaEkle(kSatıcı, QStringLiteral("ZETA"));
    aç(kSatıcı);
    // Gives the boxes a record, without which their being empty after the add button would say
    // nothing.
    seç(QStringLiteral("ZETA"));

    sürme::tıkla(p().EkleDüğmesi);
    EXPECT_TRUE(düzenlemeKipinde());
    EXPECT_TRUE(p().FirmaAdıKutusu->text().isEmpty()) << "adding starts from empty boxes";
    EXPECT_EQ(odak(), p().FirmaAdıKutusu);
    // The letters become capitals and the straight quote a curly one, which needs no escaping
    // inside the quoted SQL text of the query below.
    sürme::yaz(p().FirmaAdıKutusu, QStringLiteral("mehmet o'nal"));
    sürme::enter();
    // The ten digits are put into the mask when the box is left: 5321234567 gives 0532 123 45 67,
    // with the leading zero added.
    sürme::yaz(p().TelefonuKutusu, QStringLiteral("5321234567"));
    sürme::enter();
    kaydet();

    // Looks up the number the database gave the row; the item and the delete further down are
    // checked against it.
    const int yeni = sayı(QStringLiteral("SELECT FirmaNo FROM SaticiFirmaBilgileriTablosu WHERE FirmaAdi='MEHMET O’NAL'"));
    ASSERT_GT(yeni, 0);
    EXPECT_EQ(sürme::metinler(*p().FirmaListesi),
              (QStringList{QStringLiteral("ALFA"), QStringLiteral("MEHMET O’NAL"), QStringLiteral("ZETA")}));
    EXPECT_EQ(p().FirmaListesi->listIndex(), 1);
    // The item must carry the new row's number at once, as it was inserted into the list and not
    // read back by a new opening.
    EXPECT_EQ(p().FirmaListesi->itemData(1), yeni);
    EXPECT_EQ(db.value(QStringLiteral("SELECT Telefonu FROM SaticiFirmaBilgileriTablosu WHERE FirmaNo=%1").arg(yeni)).toText(),
              QStringLiteral("0532 123 45 67"));
    EXPECT_EQ(p().TelefonuKutusu->text(), QStringLiteral("0532 123 45 67"));
    EXPECT_TRUE(gözatmaKipinde());
    EXPECT_EQ(odak(), p().FirmaListesi);
    EXPECT_TRUE(boxes.asked().isEmpty());

    // The new firm can be changed and deleted at once: its item carries its own number.
    sil();
    EXPECT_EQ(firmaSayısı(kSatıcı), 2);
    EXPECT_EQ(sayı(QStringLiteral("SELECT Count(*) FROM SaticiFirmaBilgileriTablosu WHERE FirmaNo=%1").arg(yeni)), 0);
}

// The smallest case of inserting in sorted order: there is no neighbour to compare with, and the
// place must be 0.
TEST_F(FirmaPenceresi, TheFirstFirmOfAnEmptyTableIsTheOnlyItemSelectedAndShown)
{
    aç(kAlıcı);
    sürme::tıkla(p().EkleDüğmesi);
    p().FirmaAdıKutusu->setText(QStringLiteral("İLK"));
    kaydet();
    EXPECT_EQ(sürme::metinler(*p().FirmaListesi), QStringList{QStringLiteral("İLK")});
    EXPECT_EQ(p().FirmaListesi->listIndex(), 0);
    EXPECT_EQ(p().FirmaAdıKutusu->text(), QStringLiteral("İLK"));
}

// A renamed firm stays where it was in the list, even when its new name sorts elsewhere. The full
// order returns when the form is opened again.
TEST_F(FirmaPenceresi, AChangedFirmKeepsItsPlaceAndNumber)
{
    firmaEkle(kSatıcı, QStringLiteral("ALFA"));
    const int beta = firmaEkle(kSatıcı, QStringLiteral("BETA"));
    firmaEkle(kSatıcı, QStringLiteral("GAMA"));
    aç(kSatıcı);
    seç(QStringLiteral("BETA"));

    sürme::tıkla(p().DeğiştirDüğmesi);
    EXPECT_TRUE(düzenlemeKipinde());
    EXPECT_EQ(p().FirmaAdıKutusu->text(), QStringLiteral("BETA")) << "changing starts from the loaded values";
    // Z would belong behind GAMA, which makes the kept place visible. The %3 must also come
    // through as text, although it looks like a place marker of QString::arg.
    p().FirmaAdıKutusu->setText(QStringLiteral("ZÜMRÜT %3"));
    p().AdresiKutusu->setPlainText(QStringLiteral("ANKARA"));
    kaydet();

    EXPECT_EQ(sürme::metinler(*p().FirmaListesi), (QStringList{QStringLiteral("ALFA"), QStringLiteral("ZÜMRÜT %3"), QStringLiteral("GAMA")}));
    EXPECT_EQ(p().FirmaListesi->listIndex(), 1);
    EXPECT_EQ(p().FirmaListesi->itemData(1), beta);
    // The shared SeçiliSıraNo stands on the changed item.
    EXPECT_EQ(SeçiliSıraNo, 1);
    EXPECT_EQ(p().AdresiKutusu->toPlainText(), QStringLiteral("ANKARA"));
    EXPECT_EQ(db.value(QStringLiteral("SELECT FirmaAdi FROM SaticiFirmaBilgileriTablosu WHERE FirmaNo=%1").arg(beta)).toText(),
              QStringLiteral("ZÜMRÜT %3"));
    EXPECT_TRUE(gözatmaKipinde());
    EXPECT_EQ(odak(), p().FirmaListesi);
}

// Another desk on the same file, with a connection of its own, writes to the firm between its
// showing and the save of a change: a firm it changed meanwhile is not written over, the user is
// told and shown it as it stands now, still changing, and a second save typed on that is written;
// a firm it deleted is told gone and leaves the list.
TEST_F(FirmaPenceresi, AChangeNeverWritesOverWhatAnotherDeskSavedToTheFirmSinceItWasShown)
{
    // What counts is the content of the row. Writing an empty address over an empty one is no
    // change and the save goes through, while a name differing only in letter case is one, unlike
    // in the uniqueness check. A write to other firms does not count either.
    const struct {
        const char* ne;
        const char* başkası;  // the other desk's statement, %1 BETA's number; nullptr: nothing
        bool söylenir;
        QStringList sonra;  // BETA's stored name and address after the first save; empty: no row
    } durumlar[] = {
        {"nothing meanwhile", nullptr, false, {"BETA YENİ", "ANKARA"}},
        {"the address changed", "UPDATE SaticiFirmaBilgileriTablosu SET Adresi= 'İZMİR' WHERE FirmaNo= %1", true, {"BETA", "İZMİR"}},
        {"the name changed", "UPDATE SaticiFirmaBilgileriTablosu SET FirmaAdi= 'BETA A.Ş.' WHERE FirmaNo= %1", true,
         {"BETA A.Ş.", ""}},
        {"the name's letter case changed", "UPDATE SaticiFirmaBilgileriTablosu SET FirmaAdi= 'Beta' WHERE FirmaNo= %1", true,
         {"Beta", ""}},
        {"the same address saved again", "UPDATE SaticiFirmaBilgileriTablosu SET Adresi= '' WHERE FirmaNo= %1", false,
         {"BETA YENİ", "ANKARA"}},
        {"another firm changed", "UPDATE SaticiFirmaBilgileriTablosu SET Adresi= 'İZMİR' WHERE FirmaNo<> %1", false,
         {"BETA YENİ", "ANKARA"}},
        {"the firm deleted", "DELETE * FROM SaticiFirmaBilgileriTablosu WHERE FirmaNo= %1", true, {}},
    };
    // Opened once and kept through all the cases, as a second desk would be.
    std::unique_ptr<jet::Connection> masa = db.openAnother();
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        // The pointer needs no resetting here, since aç below sets it again before p() is used.
        Formlar::HepsiniKaldır();
        db.execute(QStringLiteral("DELETE * FROM SaticiFirmaBilgileriTablosu"));
        firmaEkle(kSatıcı, QStringLiteral("ALFA"));
        const int beta = firmaEkle(kSatıcı, QStringLiteral("BETA"));
        firmaEkle(kSatıcı, QStringLiteral("GAMA"));
        // Finds BETA by its number whatever it is called by then, and gives an empty list when the
        // row has been deleted.
        const auto saklanan = [&] {
            return kayıtAlanları(QStringLiteral("SaticiFirmaBilgileriTablosu"), QStringLiteral("FirmaNo"), beta,
                                 {QStringLiteral("FirmaAdi"), QStringLiteral("Adresi")});
        };
        aç(kSatıcı);
        seç(QStringLiteral("BETA"));
        // The messages of the earlier cases are still in boxes; this mark separates them from the
        // ones of this case.
        const qsizetype önce = boxes.asked().size();
        sürme::tıkla(p().DeğiştirDüğmesi);
        p().FirmaAdıKutusu->setText(QStringLiteral("BETA YENİ"));
        p().AdresiKutusu->setPlainText(QStringLiteral("ANKARA"));
        // Comes after the firm was loaded and before the save, the gap the form has to notice. The
        // statements take the number through %1.
        if (d.başkası) masa->execute(QString::fromUtf8(d.başkası).arg(beta));
        kaydet();
        EXPECT_EQ(saklanan(), d.sonra);
        if (d.sonra.isEmpty()) {
            // Gone: told as a pick of it is, the list loses it with nothing selected, in browse mode.
            silinmişSöylendi(önce, QStringLiteral("satıcı firma"), QStringLiteral("BETA"));
            EXPECT_EQ(sürme::metinler(*p().FirmaListesi), (QStringList{QStringLiteral("ALFA"), QStringLiteral("GAMA")}));
            EXPECT_EQ(p().FirmaListesi->listIndex(), -1);
            EXPECT_EQ(p().FirmaAdıKutusu->text(), QString());
            EXPECT_TRUE(gözatmaKipinde());
            EXPECT_EQ(odak(), p().FirmaListesi);
            continue;
        }
        başkaMasaSöylendi(önce, d.söylenir);
        if (!d.söylenir) {
            // BETA's place is still 1, between ALFA and GAMA.
            EXPECT_EQ(p().FirmaListesi->text(1), QStringLiteral("BETA YENİ"));
            EXPECT_TRUE(gözatmaKipinde());
            continue;
        }
        // Still changing, the firm shown as it stands now; a save typed on that is written.
        EXPECT_TRUE(düzenlemeKipinde());
        EXPECT_EQ((QStringList{p().FirmaAdıKutusu->text(), p().AdresiKutusu->toPlainText()}), d.sonra);
        EXPECT_EQ(odak(), p().FirmaAdıKutusu);
        // Only the name is typed again. The address stays as the refused save brought it in, so
        // the other desk's İZMİR survives: the row ends as BETA YENİ with İZMİR.
        p().FirmaAdıKutusu->setText(QStringLiteral("BETA YENİ"));
        kaydet();
        // Uses the mark taken at the start of the case, so the messages of both saves are looked
        // at together.
        başkaMasaSöylendi(önce, true);
        EXPECT_EQ(saklanan(), (QStringList{QStringLiteral("BETA YENİ"), d.sonra.at(1)}));
        EXPECT_EQ(sürme::metinler(*p().FirmaListesi),
                  (QStringList{QStringLiteral("ALFA"), QStringLiteral("BETA YENİ"), QStringLiteral("GAMA")}));
        EXPECT_TRUE(gözatmaKipinde());
    }
}

// Suppliers and customers may share a name. Within a kind the comparison follows Turkish letters
// and leaves out the firm being changed.
TEST_F(FirmaPenceresi, TheNameIsUniqueWithinItsKindIgnoringTurkishCase)
{
    firmaEkle(kSatıcı, QStringLiteral("ALFA"));
    firmaEkle(kSatıcı, QStringLiteral("İNCİ"));
    firmaEkle(kAlıcı, QStringLiteral("GAMA"));
    aç(kSatıcı);

    sürme::tıkla(p().EkleDüğmesi);
    // Matches İNCİ only when i is paired with İ; ordinary capitals would give INCI and let the
    // duplicate through.
    p().FirmaAdıKutusu->setText(QStringLiteral("inci"));
    kaydet();
    EXPECT_EQ(boxes.texts(), QStringList{kAdYineleniyor});
    EXPECT_EQ(odak(), p().FirmaAdıKutusu);
    EXPECT_TRUE(düzenlemeKipinde());

    p().FirmaAdıKutusu->setText(QStringLiteral("GAMA"));  // a customer's name, free among suppliers
    kaydet();
    EXPECT_TRUE(gözatmaKipinde());
    EXPECT_EQ(firmaSayısı(kSatıcı), 3);

    // Changing: the own name kept or changed only in case passes, another's name does not.
    seç(QStringLiteral("ALFA"));
    sürme::tıkla(p().DeğiştirDüğmesi);
    // Saved with nothing altered: the firm's own name must not be taken for a duplicate.
    kaydet();
    EXPECT_TRUE(gözatmaKipinde());
    sürme::tıkla(p().DeğiştirDüğmesi);
    p().FirmaAdıKutusu->setText(QStringLiteral("Alfa"));
    kaydet();
    EXPECT_TRUE(gözatmaKipinde());
    EXPECT_EQ(p().FirmaListesi->text(p().FirmaListesi->listIndex()), QStringLiteral("Alfa"));
    sürme::tıkla(p().DeğiştirDüğmesi);
    // Now refused, because GAMA became a supplier a few steps above; the customer of that name
    // plays no part.
    p().FirmaAdıKutusu->setText(QStringLiteral("gama"));
    kaydet();
    EXPECT_EQ(boxes.texts(), (QStringList{kAdYineleniyor, kAdYineleniyor}));
    EXPECT_TRUE(düzenlemeKipinde());

    // The refusal left the form in editing mode, where the add button is disabled, so the change
    // has to be cancelled first.
    sürme::esc();
    sürme::tıkla(p().EkleDüğmesi);
    // The boxes are empty after the add button, so this save meets a missing name.
    kaydet();
    EXPECT_EQ(boxes.texts().last(), QStringLiteral("FİRMA ADI boş bırakılamaz!"));
    EXPECT_EQ(firmaSayısı(kSatıcı), 3);
}

// In a transfer the firm field holds a warehouse number, which can equal the number of a firm that
// has no movement at all. The delete check must not take the one for the other.
TEST_F(FirmaPenceresi, OnlyRealMovementsOfTheFirmBlockItsDelete)
{
    // Suppliers: the one with a purchase is blocked; the one whose number is also a warehouse's
    // number, that warehouse being the source of a transfer, is not.
    const int depo1 = depoEkle(QStringLiteral("D1"), QStringLiteral("DEPO 1"));
    const int depo2 = depoEkle(QStringLiteral("D2"), QStringLiteral("DEPO 2"));
    const int alımlı = firmaEkle(kSatıcı, QStringLiteral("ALIMLI"));
    const int aynıNumaralı = firmaEkle(kSatıcı, QStringLiteral("BOŞ"));
    // With equal numbers the purchase would block both firms and the second half of the check
    // would mean nothing.
    ASSERT_NE(alımlı, aynıNumaralı);
    girişEkle(alımlı, depo1, 1);
    girişEkle(aynıNumaralı, depo2, 99);  // the transfer's entry half: source warehouse in the firm field
    aç(kSatıcı);
    seç(QStringLiteral("ALIMLI"));
    sil();
    EXPECT_EQ(boxes.texts(),
              QStringList{QStringLiteral("Bu firmadan GİRİŞ işlemi yapıldığı için, önce bu işlem(ler)i silmeniz gerekir!")});
    // The transfer row carries this firm's number and still does not block, so the delete gets as
    // far as the question, which is answered with Yes.
    seç(QStringLiteral("BOŞ"));
    sil();
    EXPECT_EQ(boxes.texts().last(), QStringLiteral("Seçilen firmayı SİLMEK istediğinizden emin misiniz?"));
    EXPECT_EQ(boxes.asked().last().defaultAnswer, Answer::No);
    EXPECT_EQ(sürme::metinler(*p().FirmaListesi), QStringList{QStringLiteral("ALIMLI")});
    EXPECT_EQ(firmaSayısı(kSatıcı), 1);
    // The customers need a window of their own, opened after their rows are in place.
    Formlar::HepsiniKaldır();

    // Customers: a sale blocks (two blanks in the message); a transfer's exit half, or exits all
    // returned, do not.
    const int satışlı = firmaEkle(kAlıcı, QStringLiteral("SATIŞLI"));
    const int transferli = firmaEkle(kAlıcı, QStringLiteral("TRANSFERLİ"));
    const int iadeli = firmaEkle(kAlıcı, QStringLiteral("İADELİ"));
    çıkışEkle(satışlı, depo1, 0);
    çıkışEkle(transferli, depo2, 99);
    // A return without an exit beside it, put in by a direct statement. Jet reads the date between
    // the # signs month first.
    satırEkle(QStringLiteral("INSERT INTO IadeBilgileriTablosu (IslemNo, UrunNo, FirmaNo, DepoNo, IadeTarihi, IadeMiktari) "
                             "VALUES (77, 1, %1, %2, #3/4/2024#, 2)")
                  .arg(iadeli)
                  .arg(depo1));
    aç(kAlıcı);
    seç(QStringLiteral("SATIŞLI"));
    sil();
    EXPECT_EQ(boxes.texts().last(),
              QStringLiteral("Bu firmaya ÇIKIŞ  işlemi yapıldığı için, önce bu işlem(ler)i silmeniz gerekir!"));
    // Neither the transfer's exit nor the return holds these two back, so both go, and SATIŞLI
    // alone stays in the list and the table.
    seç(QStringLiteral("TRANSFERLİ"));
    sil();
    seç(QStringLiteral("İADELİ"));
    sil();
    EXPECT_EQ(sürme::metinler(*p().FirmaListesi), QStringList{QStringLiteral("SATIŞLI")});
    EXPECT_EQ(firmaSayısı(kAlıcı), 1);
}

// Takes the list from three firms to none. Deleting C at 2 moves to B at 1; deleting A at 0 leaves
// B, now the first, selected at 0; deleting B leaves no selection and empty boxes.
TEST_F(FirmaPenceresi, DeletingSelectsTheItemAboveOrTheNewFirstAndTheLastLeavesAllEmpty)
{
    for (const char* ad : {"A", "B", "C"}) firmaEkle(kSatıcı, QString::fromUtf8(ad));
    aç(kSatıcı);
    seç(QStringLiteral("C"));
    sil();
    EXPECT_EQ(p().FirmaListesi->listIndex(), 1);
    EXPECT_EQ(p().FirmaAdıKutusu->text(), QStringLiteral("B"));
    seç(QStringLiteral("A"));
    sil();
    EXPECT_EQ(p().FirmaListesi->listIndex(), 0);
    EXPECT_EQ(p().FirmaAdıKutusu->text(), QStringLiteral("B"));
    // Needs no seç: the delete before it selected B, which goes now.
    sil();
    EXPECT_EQ(p().FirmaListesi->count(), 0);
    EXPECT_TRUE(p().FirmaAdıKutusu->text().isEmpty());
    EXPECT_EQ(odak(), p().FirmaListesi);
    EXPECT_EQ(firmaSayısı(kSatıcı), 0);
}

// The list may gain its item only after the row is stored; otherwise it would show a firm the
// table does not have.
TEST_F(FirmaPenceresi, AFailedInsertAddsNoItemAndKeepsTheInput)
{
    firmaEkle(kSatıcı, QStringLiteral("ALFA"));
    aç(kSatıcı);
    // Set once the form is open with ALFA in it, so reading has worked and the insert is what
    // fails.
    yalnızOkunur();
    sürme::tıkla(p().EkleDüğmesi);
    p().FirmaAdıKutusu->setText(QStringLiteral("BETA"));
    p().AçıklamaKutusu->setPlainText(QStringLiteral("NOT"));
    kaydet();

    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked().at(0).icon, Icon::Critical);
    EXPECT_TRUE(düzenlemeKipinde());
    EXPECT_EQ(p().FirmaAdıKutusu->text(), QStringLiteral("BETA"));
    EXPECT_EQ(p().AçıklamaKutusu->toPlainText(), QStringLiteral("NOT"));
    EXPECT_EQ(sürme::metinler(*p().FirmaListesi), QStringList{QStringLiteral("ALFA")});
}

// A stored number is shown masked, turns into bare digits while its box has the focus, and gets
// its mask back on leaving. Walking through with Enter sets off both steps without a key typed.
TEST_F(FirmaPenceresi, TelephoneBoxesShowDigitsWhileEditedAndTheMaskOtherwiseAndEnterWalksToSave)
{
    const int firma = firmaEkle(kSatıcı, QStringLiteral("ALFA"), QStringLiteral("0312 555 12 34"));
    // Two unusual stored texts: a number without an area code, and one that begins with a bracket
    // and so is not read as a number.
    db.execute(QStringLiteral("UPDATE SaticiFirmaBilgileriTablosu SET Faksi='0 555 12 34', "
                              "BirinciYetkiliTelefonu='(312) 444' WHERE FirmaNo=%1")
                   .arg(firma));
    aç(kSatıcı);
    seç(QStringLiteral("ALFA"));
    EXPECT_EQ(p().BirinciYetkiliTelefonuKutusu->text(), QStringLiteral("(312) 444")) << "loaded as stored";
    sürme::tıkla(p().DeğiştirDüğmesi);

    // Enter from the name box to the save button, through every box, without typing.
    const QList<QPair<QLineEdit*, QString>> düzTelefonlar = {{p().TelefonuKutusu, QStringLiteral("3125551234")},
                                                            {p().FaksıKutusu, QStringLiteral("5551234")}};
    EXPECT_EQ(odak(), p().FirmaAdıKutusu);
    sürme::enter();
    for (const auto& [kutu, düz] : düzTelefonlar) {
        EXPECT_EQ(odak(), kutu);
        EXPECT_EQ(kutu->text(), düz);
        EXPECT_EQ(sürme::yazılabilenUzunluk(kutu), 11);
        sürme::enter();
    }
    // The rest of the Enter order, which is part of what is tested. The list is typed as QWidget*
    // because the boxes are of different classes. The multi-line boxes are in it too, and Enter
    // has to leave them like the others.
    for (QWidget* sonraki : std::initializer_list<QWidget*>{p().AdresiKutusu, p().BirinciYetkiliAdıKutusu,
                                                            p().BirinciYetkiliTelefonuKutusu, p().İkinciYetkiliAdıKutusu,
                                                            p().İkinciYetkiliTelefonuKutusu, p().AçıklamaKutusu}) {
        EXPECT_EQ(odak(), sonraki);
        sürme::enter();
    }
    EXPECT_EQ(odak(), p().SilKaydetDüğmesi);
    EXPECT_EQ(p().TelefonuKutusu->text(), QStringLiteral("0312 555 12 34"));
    EXPECT_EQ(p().FaksıKutusu->text(), QStringLiteral("0 555 12 34"));
    EXPECT_TRUE(p().BirinciYetkiliTelefonuKutusu->text().isEmpty()) << "a text not beginning with a digit is no number";
    EXPECT_TRUE(p().AdresiKutusu->toPlainText().isEmpty()) << "Enter makes no line break";

    sürme::enter();  // presses the focused save button
    EXPECT_TRUE(gözatmaKipinde());
    EXPECT_EQ(db.value(QStringLiteral("SELECT Faksi FROM SaticiFirmaBilgileriTablosu WHERE FirmaNo=%1").arg(firma)).toText(),
              QStringLiteral("0 555 12 34"));
    // The bracketed text was dropped when its box was left, and the save carries that emptiness
    // into the table, even though nobody typed in it.
    EXPECT_TRUE(db.value(QStringLiteral("SELECT BirinciYetkiliTelefonu FROM SaticiFirmaBilgileriTablosu WHERE FirmaNo=%1").arg(firma))
                    .toText()
                    .isEmpty());
}

// Three ways out of the form: Esc while editing, Esc while browsing, and the close box in the
// middle of adding. After the last, the next opening must not go on adding.
TEST_F(FirmaPenceresi, EscCancelsWhileEditingClosesInBrowseAndTheNextOpeningBrowses)
{
    firmaEkle(kAlıcı, QStringLiteral("ALFA"));
    firmaEkle(kAlıcı, QStringLiteral("BETA"));
    aç(kAlıcı);
    seç(QStringLiteral("BETA"));
    sürme::tıkla(p().DeğiştirDüğmesi);
    p().FirmaAdıKutusu->setText(QStringLiteral("YARIM"));
    sürme::esc();
    EXPECT_TRUE(gözatmaKipinde());
    EXPECT_EQ(p().FirmaAdıKutusu->text(), QStringLiteral("BETA"));
    EXPECT_EQ(odak(), p().FirmaListesi);

    // Set to null if the window is destroyed, so the following check accepts both a deleted form
    // and a hidden one.
    QPointer<FirmaİşlemleriFormu> açık(&p());
    sürme::esc();
    EXPECT_TRUE(!açık || !açık->isVisible());
    // Clears the window opened by aç before the command opens the form by itself. p() is not used
    // from here on.
    Formlar::HepsiniKaldır();

    ScriptedModalRunner runner;
    // Belongs to the first of the two commands below; the second script goes with the second one.
    runner.then([](QDialog& d) {
        auto& firma = static_cast<FirmaİşlemleriFormu&>(d);
        firma.FirmaListesi->setListIndex(0);
        firma.EkleDüğmesi->click();
        d.close();  // the close box, while adding
    });
    // Filled while the second window is up and compared after it has closed.
    QStringList ikinciAçılış;
    runner.then([&](QDialog& d) {
        auto& firma = static_cast<FirmaİşlemleriFormu&>(d);
        ikinciAçılış << firma.SilKaydetDüğmesi->text() << QString::number(firma.FirmaListesi->listIndex())
                     << firma.FirmaAdıKutusu->text() << QString::number(firma.FirmaListesi->count());
        d.close();
    });
    // Opens the form for customers through the command, so the kind is set by the program this
    // time and not by aç.
    KomutuÇalıştır(104, nullptr);  // "Alıcı Firma (Müşteri) İşlemleri..."
    KomutuÇalıştır(104, nullptr);
    // In order: the browse caption, no selection, an empty name box and both customers in the
    // list.
    EXPECT_EQ(ikinciAçılış, (QStringList{QStringLiteral("Firmayı &Sil"), QStringLiteral("-1"), QString(), QStringLiteral("2")}));
    EXPECT_EQ(firmaSayısı(kAlıcı), 2);
}

}  // namespace
