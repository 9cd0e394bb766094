// Changing and returning a movement from the movements of one product: the refusals of transfer
// rows, the dialogs filled from the selected row and shown over the window, and the window as the
// dialogs leave it after writing (rebuilt; after a return the row at the returned one's place
// selected again).
#include "movements/CikisIslemiDegistirFormu.h"
#include "movements/GirisIslemiDegistirFormu.h"
#include "movements/StogaIadeEtFormu.h"
#include "platform/controls/ComboBox.h"
#include "tests/movementlists/HareketListesiFixture.h"

namespace {

using controls::Answer;
using controls::Icon;

// The movements are all of product 1: an entry of 10, exits of 5 and 1,5, and a transfer of 2. The
// transfer appears as a row among the entries and among the exits, but the totals expected below
// leave it out.
class HareketDeğiştirİade : public HareketListesiTest {
protected:
    HareketDeğiştirİade()
    {
        a = giriş({1, 1, "10", 1, 1, 1, "2/20/2026"});
        // The fifth value is the reason of the exit, 2 here; the change dialog has to preselect
        // the entry at that index.
        c1 = çıkış({1, 1, "5", 1, 2, 1, "3/2/2026"});
        c2 = çıkış({1, 1, "1.5", 2, 0, 1, "3/4/2026"});
        t = transfer(1, 1, 2, "2");
    }

    // The dialog an action shows, worked by the user; the number of dialogs shown.
    template <class F>
    size_t işle(const std::function<void()>& eylem, const std::function<void(F&)>& kullanıcı)
    {
        // The runner keeps every dialog shown during the test, so only the difference counts those
        // of this action. Callers expect 1; a second dialog would make it 2.
        const size_t önce = runner.showings().size();
        // The user's work is queued before the action runs, because it has to be carried out while
        // the dialog is open.
        runner.then([&](QDialog& açık) {
            auto* dialog = dynamic_cast<F*>(&açık);
            // dynamic_cast gives null for a dialog of another type; the ASSERT then leaves the
            // lambda before the pointer is used.
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(açık.parentWidget(), Formlar::Açık<ÜrünlereGöreStokHareketleriFormu>());
            kullanıcı(*dialog);
        });
        eylem();
        // Work still pending here means that the action opened no dialog and the checks of the
        // caller never ran.
        EXPECT_EQ(runner.pendingActions(), 0);
        return runner.showings().size() - önce;
    }

    // Movement numbers: a belongs to the entry table, c1 and c2 to the exit table. A number
    // therefore has to be looked up in a list of the matching kind, 0 for entries and 1 for exits.
    int a = 0, c1 = 0, c2 = 0;
    Transfer t{};
};

TEST_F(HareketDeğiştirİade, TransferRowsAreRefusedAndNothingIsDoneWithoutASelectedRow)
{
    auto& p = hareketPenceresi();
    struct Durum {
        const char* ad;
        int tür;
        int satır;  // 0: none selected
        std::function<void()> eylem;
        // Empty where the action has to end silently, without a message.
        QString ret;
    };
    const QString değişmez = QStringLiteral("Bu bir TRANSFER işlemi olduğu için değişiklik yapılamaz!");
    const QString iadeOlmaz = QStringLiteral("Bu bir TRANSFER işlemi olduğu için stoğa iade edilemez!");
    const auto değiştir = [&] { sürme::tıkla(p.HareketiDeğiştirDüğmesi); };
    const auto çiftTıkla = [&] { emit p.StokHareketleriListesi->rowDoubleClicked(p.StokHareketleriListesi->currentRow()); };
    // Calls the handler itself instead of clicking, so its own checks are tried whatever state the
    // button is in.
    const auto iadeEt = [&] { p.ÇıkışıStoğaİadeEtDüğmesi_Click(); };
    // Both halves of the transfer are tried, each in its own list. The last case selects an
    // ordinary entry, which is no transfer, and still expects neither message nor dialog, because
    // only exits can be returned.
    const Durum durumlar[] = {
        {"change, entry half", 0, t.giriş, değiştir, değişmez},
        {"double click, exit half", 1, t.çıkış, çiftTıkla, değişmez},
        {"return, exit half", 1, t.çıkış, iadeEt, iadeOlmaz},
        {"change, no row", 1, 0, değiştir, {}},
        {"return, no row", 1, 0, iadeEt, {}},
        {"return while entries are listed", 0, a, iadeEt, {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        listele(p, 1, d.tür);
        if (d.satır) satırıSeç(*p.StokHareketleriListesi, d.satır);
        // The boxes pile up over the whole test; the count taken before the action lets mid() cut
        // out those of this case.
        const qsizetype önce = boxes.asked().size();
        const size_t gösterilen = runner.showings().size();
        d.eylem();
        EXPECT_EQ(runner.showings().size(), gösterilen);
        const auto sorulan = boxes.asked().mid(önce);
        ASSERT_EQ(sorulan.size(), d.ret.isEmpty() ? 0 : 1);
        if (!d.ret.isEmpty()) {
            EXPECT_EQ(sorulan[0].text, d.ret);
            EXPECT_EQ(sorulan[0].icon, Icon::Critical);
            EXPECT_EQ(sorulan[0].buttons, controls::Buttons::Ok);
        }
        // A refusal leaves the selection as it was: the row stays selected, and where none was
        // selected none becomes so.
        EXPECT_EQ(p.StokHareketleriListesi->currentRow() >= 0, d.satır != 0);
    }
}

TEST_F(HareketDeğiştirİade, TheChangeDialogsAreFilledFromTheSelectedRowAndRebuildTheWindowAfterSaving)
{
    auto& p = hareketPenceresi();

    // An entry: its date and quantity; Kaydet waits for the user's own change.
    listele(p, 1, 0);
    satırıSeç(*p.StokHareketleriListesi, a);
    EXPECT_EQ(işle<GirişİşlemiDeğiştirFormu>([&] { sürme::tıkla(p.HareketiDeğiştirDüğmesi); },
                                             [&](GirişİşlemiDeğiştirFormu& d) {
                                                 EXPECT_EQ(d.GirişTarihiKutusu->date(), QDate(2026, 2, 20));
                                                 EXPECT_EQ(d.GirişMiktarıKutusu->text(), QStringLiteral("10,00"));
                                                 EXPECT_FALSE(d.KaydetDüğmesi->isEnabled());
                                                 yazVeÇık(d.GirişMiktarıKutusu, "12", d.KaydetDüğmesi);
                                                 sürme::tıkla(d.KaydetDüğmesi);
                                             }),
              1u);
    EXPECT_EQ(SeçiliİşlemNo, a);
    EXPECT_EQ(db.value(QStringLiteral("SELECT GirisMiktari FROM GirisIslemleriTablosu WHERE IslemNo=%1").arg(a)).toDouble(), 12.0);
    // Entries, exits and what is left: 12, then 5 + 1,5 = 6,5, then 12 - 6,5 = 5,5. The 2 of the
    // transfer is in none of them.
    EXPECT_EQ(toplamlar(p), QStringList({"12,00", "6,50", "5,50"}));
    // After a change the rebuilt list has no selected row, unlike after a return, where the place
    // is selected again.
    EXPECT_EQ(p.StokHareketleriListesi->currentRow(), -1);

    // An exit by a double click: its reason preselected.
    listele(p, 1, 1);
    satırıSeç(*p.StokHareketleriListesi, c1);
    // Rows count from 0 in the list and from 1 in SeçiliSıraNo, hence the + 1 here and the - 1 in
    // the signal below.
    const int sıra = p.StokHareketleriListesi->currentRow() + 1;
    EXPECT_EQ(işle<ÇıkışİşlemiDeğiştirFormu>(
                  [&] { emit p.StokHareketleriListesi->rowDoubleClicked(sıra - 1); },
                  [&](ÇıkışİşlemiDeğiştirFormu& d) {
                      EXPECT_EQ(d.ÇıkışTarihiKutusu->date(), QDate(2026, 3, 2));
                      EXPECT_EQ(d.ÇıkışMiktarıKutusu->text(), QStringLiteral("5,00"));
                      EXPECT_EQ(d.ÇıkışNedeniKutusu->listIndex(), 2);
                      EXPECT_EQ(d.ÇıkışNedeniKutusu->currentText(), QStringLiteral("İŞÇİLİK"));
                      EXPECT_FALSE(d.KaydetDüğmesi->isEnabled());
                      yazVeÇık(d.ÇıkışMiktarıKutusu, "4", d.KaydetDüğmesi);
                      sürme::tıkla(d.KaydetDüğmesi);
                  }),
              1u);
    EXPECT_EQ(SeçiliSıraNo, sıra);
    EXPECT_EQ(db.value(QStringLiteral("SELECT CikisMiktari FROM CikisIslemleriTablosu WHERE IslemNo=%1").arg(c1)).toDouble(), 4.0);
    // The exits are now 4 + 1,5 = 5,5, taken from the 12 that the first half of this test has
    // saved.
    EXPECT_EQ(toplamlar(p), QStringList({"12,00", "5,50", "6,50"}));
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(HareketDeğiştirİade, AStoredReasonCodeThatNamesNoReasonIsReportedAndLeavesNoneChosen)
{
    auto& p = hareketPenceresi();
    for (const int kod : {7, 200, -1}) {
        SCOPED_TRACE(kod);
        // Each pass ends by saving reason 4, so the code that names no reason has to be written
        // again, straight into the table, before the list is built.
        db.execute(QStringLiteral("UPDATE CikisIslemleriTablosu SET CikisNedeni=%1 WHERE IslemNo=%2").arg(kod).arg(c1));
        listele(p, 1, 1);
        satırıSeç(*p.StokHareketleriListesi, c1);
        const qsizetype önce = boxes.asked().size();
        // The answer has to be waiting before the dialog opens, since the error is reported while
        // the dialog is being filled.
        boxes.answer(Answer::Yes);  // going on after the error
        EXPECT_EQ(işle<ÇıkışİşlemiDeğiştirFormu>([&] { sürme::tıkla(p.HareketiDeğiştirDüğmesi); },
                                                 [&](ÇıkışİşlemiDeğiştirFormu& d) {
                                                     EXPECT_EQ(d.ÇıkışNedeniKutusu->listIndex(), -1);
                                                     // Saving asks for a reason; the one chosen is written.
                                                     yazVeÇık(d.ÇıkışMiktarıKutusu, "4", d.KaydetDüğmesi);
                                                     sürme::tıkla(d.KaydetDüğmesi);
                                                     // The refused save must keep the dialog open, so
                                                     // that the user can choose a reason and save the
                                                     // same input again.
                                                     EXPECT_TRUE(d.isVisible());
                                                     sürme::odakla(d.ÇıkışNedeniKutusu);
                                                     d.ÇıkışNedeniKutusu->setListIndex(4);
                                                     sürme::tıkla(d.KaydetDüğmesi);
                                                 }),
                  1u);
        const auto sorulan = boxes.asked().mid(önce);
        // Exactly two boxes: the error on opening, then the missing reason at the first Kaydet.
        // The second Kaydet asks nothing.
        ASSERT_EQ(sorulan.size(), 2);
        EXPECT_EQ(sorulan[0].title, QStringLiteral("Hata oluştu!"));
        EXPECT_TRUE(sorulan[0].text.contains(QStringLiteral("Hata Kodu: 9\r\n"))) << sorulan[0].text.toStdString();
        EXPECT_EQ(sorulan[1].text, QStringLiteral("Lütfen ÇIKIŞ NEDENİ'ni belirtiniz."));
        EXPECT_EQ(satırlar(QStringLiteral("SELECT CikisMiktari, CikisNedeni FROM CikisIslemleriTablosu WHERE IslemNo=%1").arg(c1)),
                  QList<QStringList>({{"4", "4"}}));
    }
}

TEST_F(HareketDeğiştirİade, TheReturnDialogTakesTheSelectedExitAndSelectsTheRowAtItsPlaceAgain)
{
    auto& p = hareketPenceresi();
    listele(p, 1, 1);
    ASSERT_EQ(p.StokHareketleriListesi->rowCount(), 3);

    struct Durum {
        const char* ad;
        int çıkış;
        const char* miktar;
        int kalanSatır;
    };
    // Returning 2 of 5 leaves c1 in the list with 3. Returning all 1,5 of c2 removes its row, so 2
    // of the 3 rows remain.
    const Durum durumlar[] = {
        {"partial", c1, "2", 3},
        {"full", c2, "1,50", 2},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The list is not built anew between the passes: the second one works on the window as the
        // first return has left it.
        satırıSeç(*p.StokHareketleriListesi, d.çıkış);
        const int sıra = p.StokHareketleriListesi->currentRow() + 1;
        boxes.answer(Answer::Yes);  // the question of a full return
        EXPECT_EQ(işle<StoğaİadeEtFormu>([&] { sürme::tıkla(p.ÇıkışıStoğaİadeEtDüğmesi); },
                                         [&](StoğaİadeEtFormu& d2) {
                                             // The dialog proposes 5 March, not the date of the
                                             // exit, which is 2 or 4 March.
                                             EXPECT_EQ(d2.İadeTarihiKutusu->date(), QDate(2026, 3, 5));
                                             yazVeÇık(d2.İadeMiktarıKutusu, d.miktar, d2.İadeEtDüğmesi);
                                             sürme::tıkla(d2.İadeEtDüğmesi);
                                         }),
                  1u);
        // Still the number of the returned exit, even when a full return has taken its row out of
        // the list.
        EXPECT_EQ(SeçiliİşlemNo, d.çıkış);
        EXPECT_EQ(SeçiliSıraNo, sıra);
        EXPECT_EQ(p.StokHareketleriListesi->rowCount(), d.kalanSatır);
        // The same place is selected again, held within the shorter list: were the removed row the
        // last of three, min(3, 2) would select row 2.
        EXPECT_EQ(p.StokHareketleriListesi->currentRow() + 1, std::min(sıra, d.kalanSatır));
    }
    EXPECT_EQ(satırlar(QStringLiteral("SELECT IslemNo, IadeMiktari FROM IadeBilgileriTablosu ORDER BY IadeNo")),
              QList<QStringList>({{QString::number(c1), "2"}, {QString::number(c2), "1,5"}}));
    // A return lowers the exits and adds no entry: 5 - 2 = 3 remain of c1 and nothing of c2, so 10
    // - 3 = 7 are left.
    EXPECT_EQ(toplamlar(p), QStringList({"10,00", "3,00", "7,00"}));
}

}  // namespace
