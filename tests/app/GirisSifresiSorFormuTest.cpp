/*
 * Runs the whole program start-up against a prepared database and settings, and checks what the
 * PIN prompt lets through. The fixture writes the settings and rows first. Each test then hands an
 * action to başlat, which plays it on the prompt while Main is blocked in it, and afterwards
 * checks the recorded message boxes, dialog showings and list owners. A correct PIN must leave the
 * main window open and let the critical stock step follow, while cancelling, a third wrong PIN or
 * the program's own end must close everything and still save the window placement.
 */
#include "app/frame/AnaForm.h"
#include "app/frame/BaslangicModulu.h"
#include "app/frame/GirisSifresiSorFormu.h"
#include "app/frame/KomutPencereleri.h"
#include "app/frame/KritikStokUyarisi.h"
#include "platform/printing/PrinterService.h"
#include "tests/app/StartupFixture.h"
#include "tests/support/ScriptedModalRunner.h"
#include "tests/support/WidgetDriving.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace {

using controls::Icon;
using Prompt = GirişŞifresiSorFormu;

const QString kYanlış = QStringLiteral("Şifre yanlış!");
const QString kÜçKez = QStringLiteral("3 kez yanlış şifre girildiği için program kapatılacak!");
const QString kBoş = QStringLiteral("Lütfen, en az 4 rakamdan oluşan bir şifre giriniz!");
const QString kKısa = QStringLiteral("Şifre en az 4 rakam olmalıdır!");

// The start-up of a program whose PIN is 1234 (stored as "4072"), with a database that has one
// product in one warehouse; the prompt comes up over the main window and one action drives it.
class PinPrompt : public StartupTest {
protected:
    PinPrompt()
    {
        placeDatabase(todayEarly());
        placeBackup(todayEarly());
        auto db = jet::Connection::open(database(), TestDatabase::sharedOptions());
        db->execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('D1', 'Merkez')"));
        db->execute(QStringLiteral("INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi) VALUES ('U1', 'Vida')"));
        // Inserting the rows writes to the database file, so its time is put back to the one it
        // was placed with, matching the backup.
        setWritten(database(), todayEarly());
        AyarYaz(GirişŞifresiSorAnahtarı, QStringLiteral("-1"));
        AyarYaz(GirişŞifresiAnahtarı, QStringLiteral("4072"));
        // Stands in for the real list window: start-up's request to open it records the owner
        // instead, so the size of listeSahipleri is the number of times the list was asked for.
        KomutPenceresiAçıcısı(KomutPenceresi::KritikStokListesiFormu) = [this](const PencereMetinleri&, QWidget* sahip) { listeSahipleri.push_back(sahip); };
    }
    ~PinPrompt() override
    {
        // The opener captures this fixture, so it must be cleared before the fixture goes.
        KomutPenceresiAçıcısı(KomutPenceresi::KritikStokListesiFormu) = nullptr;
        // After a correct PIN the main window is still open. Closing it here, in the destructor
        // body, and then running its deferred deletion happens while the members, the printer
        // service among them, are still alive.
        if (AnaForm* pencere = AçıkAnaForm()) pencere->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void başlat(const std::function<void(Prompt&)>& eylem)
    {
        // The action must be queued before Main, because Main does not return while the modal
        // prompt is up. The main window can be looked up at that point because the prompt comes up
        // over it.
        runner.then([&](QDialog& d) {
            anaForm = AçıkAnaForm();
            eylem(static_cast<Prompt&>(d));
        });
        Main();
        // No event loop runs after Main returns, so objects waiting for deleteLater would stay
        // alive and AçıkAnaForm could be checked too early.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Typing adds to what the box already holds. A wrong PIN empties the box, so calls can follow
    // each other, but a too short entry stays and has to be cleared first.
    static void gir(Prompt& p, const QString& şifre)
    {
        sürme::yaz(p.ŞifreKutusu, şifre);
        sürme::tıkla(p.TamamDüğmesi);
    }
    // Call it before başlat, since start-up reads the table. The numbers 1 and 1 refer to the
    // single warehouse and product inserted by the constructor, and the fixture inserts no stock
    // to reach the limit of 5.
    void kritikSatırKoy()
    {
        auto db = jet::Connection::open(database(), TestDatabase::sharedOptions());
        db->execute(QStringLiteral("INSERT INTO KritikStokBilgileriTablosu (DepoNo, UrunNo, KritikStokMiktari) VALUES (1, 1, 5)"));
        setWritten(database(), todayEarly());
    }
    // The program ended in order: the main window saved its placement and is gone.
    void düzenliKapandı()
    {
        EXPECT_EQ(AçıkAnaForm(), nullptr);
        EXPECT_EQ(AyarOku(BaşlamaKonumuAnahtarı.bölüm, BaşlamaKonumuAnahtarı.anahtar, QStringLiteral("yok")), QStringLiteral("0"));
        EXPECT_EQ(Formlar::Açık<Prompt>(), nullptr);
    }

    printing::ScopedPrinterService printers{std::make_unique<printing::PrinterService>(QList<printing::Printer>{})};
    ScriptedModalRunner runner;
    // Becomes null by itself when the main window is deleted, so a test can still look at it after
    // the program has closed.
    QPointer<AnaForm> anaForm;
    const AçılışİşiKaydı kritikListeİşi = kritikStokListesininİşi();
    std::vector<QWidget*> listeSahipleri;
};

TEST_F(PinPrompt, ComesUpOverTheMainWindowAndOnlyItsButtonsEndIt)
{
    başlat([&](Prompt& p) {
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Giriş Şifresi"));
        EXPECT_EQ(p.Etiket->text(), QStringLiteral("Şifre :"));
        EXPECT_EQ(p.TamamDüğmesi->text(), QStringLiteral("Tamam"));
        EXPECT_EQ(p.İptalDüğmesi->text(), QStringLiteral("İptal"));
        EXPECT_FALSE(p.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
        QFont kalın = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        kalın.setBold(true);
        EXPECT_GE(p.width(), QFontMetrics(kalın).horizontalAdvance(p.windowTitle()) + 100) << "the whole caption shows";
        EXPECT_EQ(QApplication::focusWidget(), p.ŞifreKutusu);
        EXPECT_EQ(p.ŞifreKutusu->maxLength(), 10);
        EXPECT_EQ(p.ŞifreKutusu->echoMode(), QLineEdit::Password);
        ASSERT_TRUE(anaForm);
        EXPECT_TRUE(anaForm->isVisible());
        // Closing it any other way would let the program go on without the PIN.
        EXPECT_FALSE(p.close());
        EXPECT_TRUE(p.isVisible());
        // The label takes the focus colour with the box and keeps it when the box loses the focus.
        EXPECT_EQ(p.Etiket->palette().color(QPalette::WindowText), OdakRengi);
        sürme::odakla(p.TamamDüğmesi);
        EXPECT_EQ(p.Etiket->palette().color(QPalette::WindowText), OdakRengi);
    });
    ASSERT_EQ(runner.showings().size(), 1u);
    EXPECT_EQ(runner.showings()[0].title, QStringLiteral("Giriş Şifresi"));
    EXPECT_EQ(runner.showings()[0].owner, anaForm);
    // The action returns with the prompt still open, so it was the runner that ended it, not the
    // prompt.
    EXPECT_FALSE(runner.showings()[0].closedItself);
}

TEST_F(PinPrompt, TwoWrongPinsEmptyTheBoxAndTheCorrectOneLeavesTheProgramRunning)
{
    başlat([&](Prompt& p) {
        // 4072 is the stored form of 1234 and must not work as a PIN itself; 12345 begins with the
        // right digits, so a match on the beginning alone would show up here. Two wrong entries
        // are the limit, as a third closes the program.
        for (const char* yanlış : {"4072", "12345"}) {
            gir(p, QString::fromLatin1(yanlış));
            EXPECT_TRUE(p.isVisible());
            EXPECT_TRUE(p.ŞifreKutusu->text().isEmpty());
            EXPECT_EQ(QApplication::focusWidget(), p.ŞifreKutusu);
        }
        sürme::yaz(p.ŞifreKutusu, QStringLiteral("1234"));
        sürme::enter();
        EXPECT_FALSE(p.isVisible());
    });
    EXPECT_EQ(boxes.texts(), (QStringList{kYanlış, kYanlış}));
    for (const auto& kutu : boxes.asked()) EXPECT_EQ(kutu.icon, Icon::Information);
    EXPECT_TRUE(runner.showings()[0].closedItself);
    EXPECT_EQ(runner.showings().size(), 1u);  // the warning is off: nothing more is shown
    ASSERT_NE(AçıkAnaForm(), nullptr);
    EXPECT_TRUE(AçıkAnaForm()->isVisible());
    EXPECT_EQ(Formlar::Açık<Prompt>(), nullptr);
}

TEST_F(PinPrompt, ACorrectPinGoesOnWithTheCriticalStockWarning)
{
    kritikSatırKoy();
    AyarYaz(KritikStokUyarısıAnahtarı, QStringLiteral("1"));
    başlat([&](Prompt& p) {
        sürme::yaz(p.ŞifreKutusu, QStringLiteral("1234"));
        sürme::tıkla(p.TamamDüğmesi);
    });
    ASSERT_EQ(runner.showings().size(), 2u);
    EXPECT_EQ(runner.showings()[1].title, QStringLiteral("Listeler Yükleniyor"));
    EXPECT_EQ(runner.showings()[1].owner, anaForm);
    EXPECT_EQ(İlerlemeİşKodu, 33);
    ASSERT_EQ(listeSahipleri.size(), 1u);
    EXPECT_EQ(listeSahipleri[0], anaForm);
    EXPECT_TRUE(boxes.asked().isEmpty());
    EXPECT_NE(AçıkAnaForm(), nullptr);
}

TEST_F(PinPrompt, WithoutACriticalRowTheCorrectPinShowsNothingMore)
{
    AyarYaz(KritikStokUyarısıAnahtarı, QStringLiteral("1"));
    başlat([&](Prompt& p) {
        sürme::yaz(p.ŞifreKutusu, QStringLiteral("1234"));
        sürme::tıkla(p.TamamDüğmesi);
    });
    EXPECT_EQ(runner.showings().size(), 1u);
    EXPECT_TRUE(listeSahipleri.empty());
    // The warning setting was read as on, so the list stayed away for want of a critical row and
    // not because the warning was off.
    EXPECT_EQ(KritikStokUyarısıAyarı, 1);
}

TEST_F(PinPrompt, TheThirdWrongPinClosesTheProgramInOrderAndShortEntriesDoNotCount)
{
    kritikSatırKoy();
    AyarYaz(KritikStokUyarısıAnahtarı, QStringLiteral("1"));
    başlat([&](Prompt& p) {
        gir(p, QStringLiteral("1111"));
        gir(p, QString());
        gir(p, QStringLiteral("123"));
        EXPECT_EQ(p.ŞifreKutusu->text(), QStringLiteral("123"));  // a short entry keeps its text
        EXPECT_EQ(QApplication::focusWidget(), p.ŞifreKutusu);
        // Without this the next entry would be 1232222 instead of 2222.
        p.ŞifreKutusu->clear();
        gir(p, QStringLiteral("2222"));
        EXPECT_TRUE(anaForm && anaForm->isVisible());
        sürme::yaz(p.ŞifreKutusu, QStringLiteral("3333"));
        sürme::tıkla(p.TamamDüğmesi);
    });
    // 1111, 2222 and 3333 are counted; the empty and the short entry between them get their own
    // messages and leave the count at one. The third wrong PIN shows the closing message in place
    // of the usual one, not after it.
    EXPECT_EQ(boxes.texts(), (QStringList{kYanlış, kBoş, kKısa, kYanlış, kÜçKez}));
    EXPECT_EQ(boxes.asked().back().icon, Icon::Exclamation);
    düzenliKapandı();
    EXPECT_EQ(runner.showings().size(), 1u);  // no critical stock warning on the way out
    EXPECT_TRUE(listeSahipleri.empty());
}

TEST_F(PinPrompt, IptalAndEscCloseTheProgramInOrder)
{
    for (bool esc : {false, true}) {
        ScriptedMessageBoxes kutular;
        başlat([&](Prompt& p) {
            // The correct PIN is already in the box, which shows that cancelling ends the program
            // without looking at the entry.
            sürme::yaz(p.ŞifreKutusu, QStringLiteral("1234"));
            if (esc) sürme::esc();
            else sürme::tıkla(p.İptalDüğmesi);
        });
        düzenliKapandı();
        EXPECT_TRUE(runner.showings().back().closedItself);
        EXPECT_TRUE(kutular.asked().isEmpty()) << esc;
        // The close just checked left "0" here. Setting another value makes the next pass prove
        // that its own close saved the placement again.
        AyarYaz(BaşlamaKonumuAnahtarı, QStringLiteral("1"));
    }
}

// The session's end and the application's quit reach the program through its main window, whose
// closing is never refused: the prompt goes with it and nothing goes on without the PIN.
TEST_F(PinPrompt, TheProgramsOwnEndClosesThePromptWithTheProgram)
{
    // Both ends are triggered from inside the prompt's action, so they arrive while the prompt is
    // still up. The quit event is sent, not posted, and is therefore handled before the action
    // returns.
    const struct {
        const char* durum;
        std::function<void(AnaForm&)> son;
    } durumlar[] = {
        {"the main window closes", [](AnaForm& a) { EXPECT_TRUE(a.close()); }},
        {"the application quits", [](AnaForm&) {
             QEvent çık(QEvent::Quit);
             QCoreApplication::sendEvent(qApp, &çık);
         }},
    };
    kritikSatırKoy();
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.durum);
        başlat([&](Prompt&) {
            ASSERT_TRUE(anaForm);
            d.son(*anaForm);
        });
        düzenliKapandı();
        // The runner keeps the showings of earlier passes too, so the last one belongs to this
        // pass.
        EXPECT_TRUE(runner.showings().back().closedItself);
        EXPECT_TRUE(listeSahipleri.empty()) << "the start-up went no further";
        AyarYaz(BaşlamaKonumuAnahtarı, QStringLiteral("1"));
    }
}

TEST_F(PinPrompt, AMissingStoredPinMatchesNoEntryAndAPinOfZerosMatchesAnyRunOfZeros)
{
    AyarYaz(GirişŞifresiAnahtarı, QString());
    başlat([&](Prompt& p) {
        // 0000 and 0000000000 both transform to 3 and 1234 to 4072, so none of them equals the
        // missing PIN, and the third try closes the program as usual.
        for (const char* şifre : {"0000", "1234", "0000000000"}) gir(p, QString::fromLatin1(şifre));
    });
    EXPECT_EQ(boxes.texts(), (QStringList{kYanlış, kYanlış, kÜçKez}));
    düzenliKapandı();

    ScriptedMessageBoxes kutular;
    AyarYaz(GirişŞifresiAnahtarı, QStringLiteral("3"));  // the PIN 0000
    // Seven zeros are accepted for a PIN of four, because a text that spells 0 is transformed as
    // the single character 0 and gives 3 whatever its length.
    başlat([&](Prompt& p) { gir(p, QStringLiteral("0000000")); });
    EXPECT_TRUE(kutular.asked().isEmpty());
    EXPECT_NE(AçıkAnaForm(), nullptr);
}

}  // namespace
