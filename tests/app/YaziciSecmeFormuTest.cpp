/*
 * Exercises the printer choice that precedes a print, against a printer service made for the test.
 * Each case passes a script to the fixture, which queues it on the runner and calls
 * YazıcıSeçimiYapıldı; the script works the dialog, and the result says whether the print goes on.
 * The choice itself is read back from the printer service, and cancelling is also seen through the
 * global flag YazdırmaİptalEdildi.
 */
#include "app/output/YaziciSecmeFormu.h"
#include "platform/controls/ComboBox.h"
#include "platform/printing/PrinterService.h"
#include "platform/printing/RecordingCanvas.h"
#include "tests/app/FrameFixture.h"
#include "tests/support/ScriptedModalRunner.h"
#include "tests/support/WidgetDriving.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

using printing::Printer;

// The program's printers for one case: two devices, the second the system default, and the PDF
// file printer; each canvas made is a recording one, noted with its printer.
class YaziciSecme : public FrameTest {
protected:
    // List order matters, since the tests select by position: 0 is Lazer, 1 is Nokta vuruşlu and 2
    // is the PDF printer. A derived fixture passes its own list to replace all three.
    explicit YaziciSecme(QList<Printer> yazıcılar = {
                             {QStringLiteral("Lazer"), QStringLiteral("ipp://depo/lazer"), false, {}},
                             {QStringLiteral("Nokta vuruşlu"), QStringLiteral("/dev/usb/lp0"), true, {}},
                             printing::pdfPrinter(QStringLiteral("/tmp/Rapor.pdf")),
                         })
        : servis(std::make_unique<printing::PrinterService>(std::move(yazıcılar), [this](const Printer& p) {
              // A name is noted only when a canvas is made, so choosing a printer in the dialog
              // leaves the list empty.
              yapılanlar << p.deviceName;
              return std::make_unique<printing::RecordingCanvas>();
          }))
    {
        YazıcıVar = true;
    }

    // One print's choice with the given action; true when the print goes on.
    bool seç(const std::function<void(YazıcıSeçmeFormu&)>& eylem)
    {
        // The script holds the action by reference. That is sound because the dialog runs inside
        // the call below, before this method returns.
        runner.then([&](QDialog& d) { eylem(static_cast<YazıcıSeçmeFormu&>(d)); });
        return YazıcıSeçimiYapıldı(&baskıPenceresi);
    }
    // Asks the shared service rather than the dialog, so it tells which printer a print would
    // really use.
    static QString güncel() { return printing::printerService().current().deviceName; }

    // Declared ahead of the service because the canvas factory writes to it: members are built in
    // this order and destroyed in reverse, so the list outlives the factory.
    QStringList yapılanlar;
    printing::ScopedPrinterService servis;
    QWidget baskıPenceresi;
    ScriptedModalRunner runner;
};

TEST_F(YaziciSecme, ListsThePrintersAndPreselectsTheCurrentOneWithItsPort)
{
    EXPECT_TRUE(seç([](YazıcıSeçmeFormu& p) {
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Yazıcı Seç"));
        EXPECT_EQ(p.Çerçeve->title(), QStringLiteral("Yazıcı "));
        EXPECT_EQ(p.Etiket[0]->text(), QStringLiteral("Yazıcı &Adı :"));
        EXPECT_EQ(p.Etiket[1]->text(), QStringLiteral("&Bağlantı Yeri :"));
        EXPECT_EQ(p.TamamDüğmesi->text(), QStringLiteral("Tamam"));
        EXPECT_EQ(p.İptalDüğmesi->text(), QStringLiteral("İptal (Esc)"));
        EXPECT_EQ(p.size(), QSize(392, 187));
        // Each entry reads as text=number, so this checks the order and the number of every entry
        // together.
        EXPECT_EQ(sürme::numaralıMetinler(*p.YazıcıAdlarıKutusu),
                  (QStringList{QStringLiteral("Lazer=0"), QStringLiteral("Nokta vuruşlu=1"), QStringLiteral("PDF dosyası=2")}));
        EXPECT_FALSE(p.YazıcıAdlarıKutusu->isEditable());
        EXPECT_EQ(p.YazıcıAdlarıKutusu->currentText(), QStringLiteral("Nokta vuruşlu"));
        EXPECT_EQ(p.BağlantıNoktasıKutusu->text(), QStringLiteral("/dev/usb/lp0"));
        EXPECT_TRUE(p.BağlantıNoktasıKutusu->isReadOnly());
        // Each caption stands whole inside the panel, left of its box.
        for (auto [etiket, kutu] : {std::pair<QWidget*, QWidget*>{p.Etiket[0], p.YazıcıAdlarıKutusu},
                                    std::pair<QWidget*, QWidget*>{p.Etiket[1], p.BağlantıNoktasıKutusu}}) {
            EXPECT_TRUE(p.Altlık->rect().contains(etiket->geometry()));
            // QRect::right() is left + width - 1, so a caption at 0 with width 10 ends at 9 and
            // may touch a box starting at 10, but not overlap it.
            EXPECT_LT(etiket->geometry().right(), kutu->geometry().left());
            EXPECT_TRUE(p.Altlık->rect().contains(kutu->geometry()));
        }

        // Another entry shows its port and nothing else changes until Tamam.
        p.YazıcıAdlarıKutusu->setListIndex(0);
        EXPECT_EQ(p.BağlantıNoktasıKutusu->text(), QStringLiteral("ipp://depo/lazer"));
        EXPECT_EQ(güncel(), QStringLiteral("Nokta vuruşlu"));
    }));  // closed with its close box: the print goes on, on the unchanged printer
    EXPECT_EQ(güncel(), QStringLiteral("Nokta vuruşlu"));
    EXPECT_FALSE(YazdırmaİptalEdildi);
    EXPECT_TRUE(boxes.asked().isEmpty());
    ASSERT_EQ(runner.showings().size(), 1u);
    EXPECT_EQ(runner.showings()[0].owner, &baskıPenceresi);
}

TEST_F(YaziciSecme, TamamMakesTheChosenPrinterCurrentForThisAndEveryLaterPrint)
{
    EXPECT_TRUE(seç([](YazıcıSeçmeFormu& p) {
        p.YazıcıAdlarıKutusu->setListIndex(2);
        EXPECT_EQ(p.BağlantıNoktasıKutusu->text(), QStringLiteral("/tmp/Rapor.pdf"));
        // Tamam lets the closed dialog go before the print starts: it may be deleted already.
        const QPointer<YazıcıSeçmeFormu> form(&p);
        sürme::tıkla(p.TamamDüğmesi);
        EXPECT_TRUE(form.isNull() || !form->isVisible());
    }));
    EXPECT_EQ(güncel(), QStringLiteral("PDF dosyası"));
    // Asking for a canvas runs the factory, which notes the printer it was called for; the single
    // name expected next shows that the choice reaches the printing side.
    printing::printerService().canvas();
    EXPECT_EQ(yapılanlar, QStringList{QStringLiteral("PDF dosyası")});

    // The next print offers the chosen printer first.
    QString önSeçili;
    EXPECT_TRUE(seç([&](YazıcıSeçmeFormu& p) {
        önSeçili = p.YazıcıAdlarıKutusu->currentText();
        sürme::tıkla(p.TamamDüğmesi);
    }));
    EXPECT_EQ(önSeçili, QStringLiteral("PDF dosyası"));
    EXPECT_EQ(güncel(), QStringLiteral("PDF dosyası"));
}

TEST_F(YaziciSecme, IptalAndEscCancelThePrintAndTheFlagIsClearedAgain)
{
    // The first round cancels with the button, the second with Esc. Both share one service, so the
    // second also starts from a state the first must have left unchanged. The streamed value names
    // the failing round.
    for (bool esc : {false, true}) {
        bool bayrakKalktı = false;
        EXPECT_FALSE(seç([&](YazıcıSeçmeFormu& p) {
            p.YazıcıAdlarıKutusu->setListIndex(0);
            if (esc) sürme::esc();
            else sürme::tıkla(p.İptalDüğmesi);
            // The flag has to be read inside the script, because it is down again once the call
            // returns. The copy starts as false, so a script that never ran fails the check as
            // well.
            bayrakKalktı = YazdırmaİptalEdildi;
            EXPECT_FALSE(p.isVisible());
        })) << esc;
        EXPECT_TRUE(bayrakKalktı);
        EXPECT_FALSE(YazdırmaİptalEdildi);
        EXPECT_EQ(güncel(), QStringLiteral("Nokta vuruşlu"));
    }
    // Neither cancelled round got as far as asking for a canvas.
    EXPECT_TRUE(yapılanlar.isEmpty());
}

TEST_F(YaziciSecme, TamamWithNoEntryChosenIsReportedAndChangesNothing)
{
    EXPECT_TRUE(seç([](YazıcıSeçmeFormu& p) {
        p.YazıcıAdlarıKutusu->setListIndex(-1);
        // Clearing the selection leaves the port of the entry shown before, here that of the
        // preselected Nokta vuruşlu.
        EXPECT_EQ(p.BağlantıNoktasıKutusu->text(), QStringLiteral("/dev/usb/lp0"));
        sürme::tıkla(p.TamamDüğmesi);
    }));
    // Exactly one message box is expected, and the assertion also guards the index used below.
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked()[0].title, QStringLiteral("Hata oluştu!"));
    EXPECT_TRUE(boxes.asked()[0].text.contains(QStringLiteral("Listeden bir yazıcı seçilmedi.")));
    EXPECT_EQ(güncel(), QStringLiteral("Nokta vuruşlu"));
}

class TekYazici : public YaziciSecme {
protected:
    // The one printer is not marked as the default, so its preselection cannot come from that
    // mark.
    TekYazici() : YaziciSecme({{QStringLiteral("Lazer"), QStringLiteral("Muhasebe katı"), false, {}}}) {}
};

TEST_F(TekYazici, ItsOnlyEntryIsPreselectedWithItsPort)
{
    EXPECT_TRUE(seç([](YazıcıSeçmeFormu& p) {
        EXPECT_EQ(sürme::numaralıMetinler(*p.YazıcıAdlarıKutusu), QStringList{QStringLiteral("Lazer=0")});
        EXPECT_EQ(p.YazıcıAdlarıKutusu->listIndex(), 0);
        EXPECT_EQ(p.BağlantıNoktasıKutusu->text(), QStringLiteral("Muhasebe katı"));
        sürme::enter();  // the focus is on no button: Enter presses nothing
        // Enter must leave the dialog open, so the click below is what accepts the choice.
        EXPECT_TRUE(p.isVisible());
        sürme::tıkla(p.TamamDüğmesi);
    }));
    EXPECT_EQ(güncel(), QStringLiteral("Lazer"));
}

}  // namespace
