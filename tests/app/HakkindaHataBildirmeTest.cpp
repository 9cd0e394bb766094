/*
 * Checks two Yardım dialogs, one about the program and one for reporting errors: their texts,
 * colours, sizes and layout, and what their links do under the mouse. Each test hands a script to
 * the runner first and then shows the form, because the checks have to run while the dialog is up.
 * The script ends by closing the dialog, and only then does the test read from the runner how the
 * showing went. Clicked links end up in the recording shell, whose list the tests compare.
 */
#include "app/frame/HakkindaFormu.h"
#include "app/frame/HataBildirmeFormu.h"
#include "app/shared/BaglantiEtiketi.h"
#include "tests/app/FrameFixture.h"
#include "tests/support/ScriptedModalRunner.h"
#include "tests/support/WidgetDriving.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Sends a move straight to the widget, at a point just inside its corner, so the real pointer
// plays no part. sendEvent returns after delivery, so the effect can be checked on the next line.
// With no button held, Qt passes a move only to a widget that has mouse tracking on.
void fareGezdir(QWidget* alan)
{
    const QPointF yer(2, 2);
    QMouseEvent hareket(QEvent::MouseMove, yer, alan->mapToGlobal(yer), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(alan, &hareket);
}

// A click is a press followed by a release on the same widget at the same point, so a handler on
// either half is reached.
void fareyleTıkla(QWidget* alan)
{
    const QPointF yer(2, 2);
    for (QEvent::Type tür : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The first button argument is the one that changed, the second the buttons held
        // afterwards: left and left for the press, left and none for the release.
        QMouseEvent olay(tür, yer, alan->mapToGlobal(yer), Qt::LeftButton,
                         tür == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(alan, &olay);
    }
}

// Reads the palette role that QLabel uses by default for plain text, so the result is the colour
// set for the label, not one sampled from drawn pixels.
QColor yazıRengi(const QLabel* etiket)
{
    return etiket->palette().color(QPalette::WindowText);
}

// A dialog of the Yardım menu opened over a main window; the links go to a recording shell.
class YardimPencereleri : public FrameTest {
protected:
    // F appears only inside the std::function parameter, so a lambda cannot supply it and callers
    // name the form, as in aç<HakkındaFormu>.
    template <class F>
    void aç(const std::function<void(F&)>& eylem)
    {
        // Queued before the form is shown. The cast is unchecked and holds because the next
        // statement shows the form of the same F; eylem is captured by reference, so the script
        // has to run before aç returns.
        runner.then([&](QDialog& d) { eylem(static_cast<F&>(d)); });
        FormuGöster(Formlar::Al<F>(), &anaForm);
    }

    QWidget anaForm;
    // GoogleTest builds a new fixture for each test, so the record of opened addresses starts
    // afresh and can be compared as a whole.
    RecordingShell kabuk;
    ScriptedModalRunner runner;
};

TEST_F(YardimPencereleri, TheAboutDialogShowsThePictureTheNameTheVersionAndTheNotice)
{
    aç<HakkındaFormu>([](HakkındaFormu& p) {
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Hakkında"));
        EXPECT_EQ(p.size(), QSize(482, 326));
        EXPECT_EQ(p.FotografKutusu->pixmap().size(), QSize(138, 237));
        EXPECT_EQ(p.SimgeKutusu->pixmap().size(), QSize(32, 32));
        EXPECT_EQ(p.ProgramAdıEtiketi->text(), QStringLiteral("Zelvora"));
        EXPECT_TRUE(p.ProgramAdıEtiketi->font().bold());
        EXPECT_EQ(p.SürümEtiketi->text(), QStringLiteral("Sürüm 1.24"));
        EXPECT_EQ(p.TelifEtiketi->text(), QStringLiteral("Telif Hakkı © Tamrek. Tüm hakları saklıdır."));
        EXPECT_EQ(p.AyrıntılıBilgiEtiketi->text(), QStringLiteral("Tamrek"));
        EXPECT_EQ(p.WebEtiketi->text(), ÜreticiWebAdresi);
        // The link label is left out of this list because it has a colour of its own, checked
        // next.
        for (const QLabel* etiket : {p.ProgramAdıEtiketi, p.SürümEtiketi, p.TelifEtiketi, p.AyrıntılıBilgiEtiketi})
            EXPECT_EQ(yazıRengi(etiket), QColor(64, 64, 64)) << etiket->text().toStdString();
        EXPECT_EQ(yazıRengi(p.WebEtiketi), QColor(0, 0, 128));
        EXPECT_EQ(p.WebEtiketi->cursor().shape(), Qt::PointingHandCursor);
        // Every label shows its whole text inside the panel.
        for (const QLabel* etiket : p.Altlık[0]->findChildren<QLabel*>())
            EXPECT_TRUE(p.Altlık[0]->rect().contains(etiket->geometry())) << etiket->text().toStdString();
        // bottom() is the last row inside the label: top 10 and height 20 give 29, so a label
        // starting at 30 directly below passes. The comparison needs both labels in the same
        // parent's coordinates.
        EXPECT_LE(p.TelifEtiketi->geometry().bottom(), p.AyrıntılıBilgiEtiketi->geometry().top());
        sürme::esc();
    });
    // ASSERT rather than EXPECT, since the lines below index the first showing.
    ASSERT_EQ(runner.showings().size(), 1u);
    EXPECT_TRUE(runner.showings()[0].closedItself);
    EXPECT_EQ(runner.showings()[0].owner, &anaForm);
    EXPECT_EQ(Formlar::Açık<HakkındaFormu>(), nullptr);
}

TEST_F(YardimPencereleri, TheAboutLinkIsUnderlinedUnderThePointerAndOpensTheProductPage)
{
    aç<HakkındaFormu>([&](HakkındaFormu& p) {
        EXPECT_FALSE(AltıÇizili(p.WebEtiketi));
        fareGezdir(p.WebEtiketi);
        EXPECT_TRUE(AltıÇizili(p.WebEtiketi));
        // The underline has to go on a mere move over the panel, as no leave event is sent to the
        // link.
        fareGezdir(p.Altlık[0]);
        EXPECT_FALSE(AltıÇizili(p.WebEtiketi));

        fareyleTıkla(p.WebEtiketi);
        // Comparing the whole list also proves that the moves before the click opened nothing and
        // that one click opens one page.
        EXPECT_EQ(kabuk.opened, QList<QUrl>{QUrl(QStringLiteral("https://www.tamrek.example/zelvora"))});
        EXPECT_TRUE(p.isVisible());  // a link keeps the dialog open
        // Closes by the button, where the test before closes by Esc, so both ways out are covered.
        sürme::tıkla(p.TamamDüğmesi);
    });
    EXPECT_TRUE(runner.showings()[0].closedItself);
}

TEST_F(YardimPencereleri, TheErrorReportDialogShowsItsTexts)
{
    aç<HataBildirmeFormu>([](HataBildirmeFormu& p) {
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Hata Bildirme"));
        EXPECT_EQ(p.size(), QSize(356, 237));
        EXPECT_EQ(p.SimgeKutusu->pixmap().size(), QSize(32, 32));
        EXPECT_EQ(p.Etiket[0]->text(), QStringLiteral("Hataları Bildirin!"));
        EXPECT_TRUE(p.Etiket[0]->font().underline());
        EXPECT_EQ(yazıRengi(p.Etiket[0]), QColor(192, 64, 0));
        EXPECT_EQ(p.Etiket[1]->text(),
                  QStringLiteral("Lütfen, programda gördüğünüz hataları aşağıdaki yollardan biri ile bize iletiniz.\n"
                                 "İlginiz için şimdiden teşekkürler..."));
        EXPECT_TRUE(p.Etiket[1]->wordWrap());
        EXPECT_EQ(p.WebEtiketi->text(), QStringLiteral("Mesaj Gönder"));
        EXPECT_EQ(p.EPostaEtiketi->text(), QStringLiteral("E-Posta Gönder"));
        EXPECT_EQ(p.EPostaEtiketi->toolTip(), QStringLiteral("destek@tamrek.example"));
        for (const QLabel* bağlantı : {p.WebEtiketi, p.EPostaEtiketi}) {
            EXPECT_EQ(yazıRengi(bağlantı), QColor(0, 0, 192));
            EXPECT_EQ(bağlantı->cursor().shape(), Qt::PointingHandCursor);
        }
        EXPECT_EQ(p.KapatDüğmesi->text(), QStringLiteral("Kapat (Esc)"));
        // The message shows whole, above the two links.
        for (const QLabel* etiket : p.Altlık->findChildren<QLabel*>())
            EXPECT_TRUE(p.Altlık->rect().contains(etiket->geometry())) << etiket->text().toStdString();
        // heightForWidth gives the height the wrapped text needs at the label's present width; a
        // lower label would cut off its last lines.
        EXPECT_GE(p.Etiket[1]->height(), p.Etiket[1]->heightForWidth(p.Etiket[1]->width()));
        EXPECT_LE(p.Etiket[1]->geometry().bottom(), p.WebEtiketi->geometry().top());
        EXPECT_LE(p.WebEtiketi->geometry().bottom(), p.EPostaEtiketi->geometry().top());
        sürme::esc();
    });
    EXPECT_TRUE(runner.showings()[0].closedItself);
    EXPECT_EQ(Formlar::Açık<HataBildirmeFormu>(), nullptr);
}

TEST_F(YardimPencereleri, TheErrorReportLinksUnderlineOneAtATimeAndOpenThePageAndTheMail)
{
    aç<HataBildirmeFormu>([&](HataBildirmeFormu& p) {
        // Reads both links afresh at each call and pairs them, so an underline left behind on the
        // old link fails the same comparison as one missing on the new link.
        auto çizililer = [&] { return std::pair{AltıÇizili(p.WebEtiketi), AltıÇizili(p.EPostaEtiketi)}; };
        fareGezdir(p.WebEtiketi);
        EXPECT_EQ(çizililer(), std::pair(true, false));
        fareGezdir(p.EPostaEtiketi);  // straight from one link onto the other
        EXPECT_EQ(çizililer(), std::pair(false, true));
        fareGezdir(p.WebEtiketi);
        EXPECT_EQ(çizililer(), std::pair(true, false));
        fareGezdir(p.Altlık);
        EXPECT_EQ(çizililer(), std::pair(false, false));

        fareyleTıkla(p.WebEtiketi);
        fareyleTıkla(p.EPostaEtiketi);
        // The order matters: page first, then mail, as clicked. The extra parentheses keep the
        // comma between the two addresses from splitting the macro's arguments.
        EXPECT_EQ(kabuk.opened, (QList<QUrl>{QUrl(QStringLiteral("https://www.tamrek.example/mesaj?ProgramAdi=Zelvora")),
                                             QUrl(QStringLiteral("mailto:destek@tamrek.example"))}));
        EXPECT_TRUE(p.isVisible());
        sürme::esc();
    });
    EXPECT_TRUE(runner.showings()[0].closedItself);
}

}  // namespace
