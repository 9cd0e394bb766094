/*
 * Drives the input rules of text boxes and lists with key and focus events and checks the text,
 * the label colour, the focus and the searches that follow. Each fixture lays its widgets into a
 * dialog, attaches the rules with GirişKutusuKuralları and then shows the dialog. Keys are
 * filtered or turned into capitals as they arrive; leaving a box, through Enter or otherwise,
 * tidies or formats its text and gives its label the colour back. The highlight colour is the
 * global OdakRengi, so the fixtures reset the globals before setting it and again at the end.
 */
#include "app/shared/GirisKutusuKurallari.h"

#include "app/shared/OrtakDegiskenlerModulu.h"
#include "platform/controls/ListBox.h"
#include "tests/support/WidgetDriving.h"

#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Has to differ from the window's own text colour, or a painted label and one given its colour
// back would compare equal.
const QColor kOdak(10, 80, 220);

TEST(KesmeIsaretiniDegistir, ReplacesTheApostropheAndTrimsOnlyBlanksAtBothEnds)
{
    // Only the blank itself is cut from the ends. With a blank and a tab on each side of the A,
    // the outer blanks go and the tabs stay, and a text that begins with a tab and ends with a
    // line break comes back unchanged. A text of blanks alone becomes empty.
    const struct {
        const char* metin;
        const char* sonuç;
    } durumlar[] = {
        {"O'NEIL", "O\u2019NEIL"},
        {"  MERKEZ DEPO  ", "MERKEZ DEPO"},
        {" ' ", "\u2019"},
        {"\tSEKME\r\n", "\tSEKME\r\n"},
        {" \tA\t ", "\tA\t"},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(KesmeİşaretiniDeğiştir(QString::fromUtf8(d.metin)), QString::fromUtf8(d.sonuç)) << d.metin;
}

// A window of boxes in tab order, each with its caption label, following the rules of a
// master-data window: a record box (F E U K), a multi-line note (F E U K), a list (L), a decimal and
// a count box (F E S2 / S0), and a button last.
class KuralPenceresi : public ::testing::Test {
protected:
    KuralPenceresi()
    {
        // The reset has to come first, as it would put the highlight colour back to its starting
        // value.
        GenelDeğişkenleriSıfırla();
        OdakRengi = kOdak;
        auto* düzen = new QVBoxLayout(&pencere);
        // The order of this list gives the tab order, which the Enter tests count on: from ad to
        // notlar to liste, and from ağırlık to adet. Adding the widgets to the layout also hands
        // them to the dialog, which deletes them with itself.
        for (QWidget* w : std::initializer_list<QWidget*>{adEtiketi, ad, notEtiketi, notlar, listeEtiketi, liste, ağırlıkEtiketi,
                                                          ağırlık, adetEtiketi, adet, düğme})
            düzen->addWidget(w);
        const Kurallar kayıt = Kural::F | Kural::E | Kural::U | Kural::K;
        GirişKutusuKuralları(ad, adEtiketi, kayıt);
        GirişKutusuKuralları(notlar, notEtiketi, kayıt);
        GirişKutusuKuralları(liste, listeEtiketi, Kural::L);
        GirişKutusuKuralları(ağırlık, ağırlıkEtiketi, Kural::F | Kural::E | Kural::S2);
        GirişKutusuKuralları(adet, adetEtiketi, Kural::F | Kural::E | Kural::S0);
        sürme::etkinGöster(pencere);
    }
    ~KuralPenceresi() override { GenelDeğişkenleriSıfırla(); }

    QColor yazıRengi() const { return pencere.palette().color(QPalette::WindowText); }
    static QColor renk(const QLabel* etiket) { return etiket->palette().color(QPalette::WindowText); }

    QDialog pencere;
    QLabel* adEtiketi = new QLabel(QStringLiteral("Depo &Adı :"));
    QLineEdit* ad = new QLineEdit;
    QLabel* notEtiketi = new QLabel(QStringLiteral("Açıkla&ma :"));
    QPlainTextEdit* notlar = new QPlainTextEdit;
    QLabel* listeEtiketi = new QLabel(QStringLiteral("Bulunan Depolar :"));
    controls::ListBox* liste = new controls::ListBox;
    QLabel* ağırlıkEtiketi = new QLabel(QStringLiteral("Biri&m Ağırlığı :"));
    QLineEdit* ağırlık = new QLineEdit;
    QLabel* adetEtiketi = new QLabel(QStringLiteral("&Paketleme Adedi :"));
    QLineEdit* adet = new QLineEdit;
    QPushButton* düğme = new QPushButton(QStringLiteral("Kaydet"));
};

TEST_F(KuralPenceresi, EnteringPaintsTheLabelAndSelectsTheTextLeavingGivesTheColourBack)
{
    // The window gave its first box the focus when it was shown; start from elsewhere.
    sürme::odakla(düğme);
    ad->setText(QStringLiteral("MERKEZ"));
    sürme::odakla(ad);
    EXPECT_EQ(renk(adEtiketi), kOdak);
    EXPECT_EQ(ad->selectedText(), QStringLiteral("MERKEZ"));

    liste->addItem(QStringLiteral("ANKARA"));
    sürme::odakla(liste);
    EXPECT_EQ(renk(adEtiketi), yazıRengi());
    EXPECT_EQ(renk(listeEtiketi), kOdak);
    EXPECT_EQ(liste->listIndex(), -1) << "the label highlight chooses nothing";

    // The colour is the one set when the box is entered, not when the rules were attached.
    OdakRengi = QColor(200, 0, 0);
    sürme::odakla(ad);
    EXPECT_EQ(renk(adEtiketi), QColor(200, 0, 0));
    EXPECT_EQ(renk(listeEtiketi), yazıRengi());
}

TEST_F(KuralPenceresi, RecordBoxesTakeCapitalsMoveOnWithEnterAndLoseApostrophesAndBlanksOnLeaving)
{
    sürme::odakla(ad);
    // Capitals follow Turkish: i becomes İ and ı becomes I. The outer blanks and the apostrophe
    // survive the typing and go only when Enter takes the focus away.
    sürme::yaz(ad, QStringLiteral("  istanbul'un ılık  "));
    EXPECT_EQ(ad->text(), QStringLiteral("  İSTANBUL'UN ILIK  ")) << "nothing changes the text while typing";
    sürme::enter();
    EXPECT_EQ(QApplication::focusWidget(), notlar);
    EXPECT_EQ(ad->text(), QStringLiteral("İSTANBUL’UN ILIK"));

    // Enter in the multi-line box moves on without a line break.
    sürme::yaz(notlar, QStringLiteral("şişli"));
    sürme::enter();
    EXPECT_EQ(notlar->toPlainText(), QStringLiteral("ŞİŞLİ"));
    EXPECT_EQ(QApplication::focusWidget(), liste);

    // Pasted text is not upper-cased, but it loses its apostrophe when the box is left.
    sürme::odakla(ad);
    ad->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral(" d'or "));
    ad->paste();
    EXPECT_EQ(ad->text(), QStringLiteral(" d'or "));
    sürme::odakla(düğme);
    EXPECT_EQ(ad->text(), QStringLiteral("d’or"));
}

TEST_F(KuralPenceresi, NumberBoxesKeepTheirKeysAndAreFormattedOnLeaving)
{
    sürme::odakla(ağırlık);
    // Key by key: 1 is taken, a dropped, the first comma taken, 5 taken, and the second comma, the
    // minus and the dot dropped. Leaving then fills up to two decimals, 1,50.
    sürme::yaz(ağırlık, QStringLiteral("1a,5,-."));
    EXPECT_EQ(ağırlık->text(), QStringLiteral("1,5"));
    sürme::enter();
    EXPECT_EQ(QApplication::focusWidget(), adet);
    EXPECT_EQ(ağırlık->text(), QStringLiteral("1,50"));
    EXPECT_EQ(renk(ağırlıkEtiketi), yazıRengi());

    // The count box takes no comma, so the keys 12,34 leave 1234, and leaving the box adds the dot
    // for thousands.
    sürme::yaz(adet, QStringLiteral("12,34"));
    EXPECT_EQ(adet->text(), QStringLiteral("1234"));
    sürme::enter();
    EXPECT_EQ(adet->text(), QStringLiteral("1.234"));

    // An empty number box stays empty.
    ağırlık->clear();
    // The box had been left before it was emptied, so it has to be entered and left again for the
    // formatting to meet the empty text.
    sürme::odakla(ağırlık);
    sürme::odakla(düğme);
    EXPECT_TRUE(ağırlık->text().isEmpty());
}

TEST_F(KuralPenceresi, ALetterHeldWithAltReachesNoBoxWhateverItsRules)
{
    auto* yalnızVurgu = new QLineEdit;
    auto* yalnızVurguEtiketi = new QLabel(QStringLiteral("Not :"));
    pencere.layout()->addWidget(yalnızVurguEtiketi);
    pencere.layout()->addWidget(yalnızVurgu);
    GirişKutusuKuralları(yalnızVurgu, yalnızVurguEtiketi, Kural::F);
    // Each box comes with its own way of reading its text, since a line edit and a multi-line edit
    // name that method differently. All of them start empty, which is why an empty text at the end
    // shows that no key got in.
    const std::pair<QWidget*, std::function<QString()>> kutular[] = {
        {ad, [this] { return ad->text(); }},
        {notlar, [this] { return notlar->toPlainText(); }},
        {ağırlık, [this] { return ağırlık->text(); }},
        {adet, [this] { return adet->text(); }},
        {yalnızVurgu, [yalnızVurgu] { return yalnızVurgu->text(); }},
    };
    for (const auto& [kutu, metin] : kutular) {
        SCOPED_TRACE(kutu->metaObject()->className());
        sürme::odakla(kutu);
        // Both keys are needed: the number boxes drop a letter anyway, so for them only the 1
        // shows that Alt is what stops the key.
        for (const auto& [tuş, harf] : {std::pair{Qt::Key_S, QStringLiteral("s")}, std::pair{Qt::Key_1, QStringLiteral("1")}}) {
            QKeyEvent basış(QEvent::KeyPress, tuş, Qt::AltModifier, harf);
            QApplication::sendEvent(kutu, &basış);
        }
        EXPECT_EQ(metin(), QString());
    }
}

TEST_F(KuralPenceresi, EnterInTheLastBoxOfTheTabOrderGoesBackToTheFirst)
{
    // Added after the button, so it closes the tab order, and the place after it is the first box
    // again.
    auto* son = new QLineEdit;
    auto* sonEtiketi = new QLabel(QStringLiteral("Son :"));
    pencere.layout()->addWidget(sonEtiketi);
    pencere.layout()->addWidget(son);
    GirişKutusuKuralları(son, sonEtiketi, Kural::F | Kural::E);
    düğme->setEnabled(false);
    sürme::odakla(son);
    sürme::enter();
    EXPECT_EQ(QApplication::focusWidget(), ad);
}

// The search box of a master-data window and the find box beside a list.
class AramaVeBulKutusu : public ::testing::Test {
protected:
    AramaVeBulKutusu()
    {
        GenelDeğişkenleriSıfırla();
        OdakRengi = kOdak;
        auto* düzen = new QVBoxLayout(&pencere);
        for (QWidget* w : std::initializer_list<QWidget*>{arananEtiketi, aranan, bulEtiketi, bul, liste}) düzen->addWidget(w);
        // Stands in for a window's search: it records the text to search for and then moves the
        // focus to the list. The box is thus left from inside its own search, and the Enter case
        // below checks that this starts no second one.
        GirişKutusuKuralları(aranan, arananEtiketi, Kural::F | Kural::A, {.ara = [this] {
                                                                                  aramalar.append(aranan->text());
                                                                                  liste->setFocus();
                                                                              },
                                                                              .liste = nullptr});
        GirişKutusuKuralları(bul, bulEtiketi, Kural::F | Kural::E | Kural::U | Kural::B | Kural::K, {.ara = {}, .liste = liste});
        for (const char* il : {"ANKARA", "ANTALYA", "bursa"}) liste->addItem(QString::fromUtf8(il));
        QObject::connect(liste, &controls::ListBox::clicked, liste, [this] { tıklamalar.append(liste->listIndex()); });
        sürme::etkinGöster(pencere);
    }
    ~AramaVeBulKutusu() override { GenelDeğişkenleriSıfırla(); }

    QDialog pencere;
    QLabel* arananEtiketi = new QLabel(QStringLiteral("Aranan Depo :"));
    QLineEdit* aranan = new QLineEdit;
    QLabel* bulEtiketi = new QLabel(QStringLiteral("Firma Bul :"));
    QLineEdit* bul = new QLineEdit;
    controls::ListBox* liste = new controls::ListBox;
    QStringList aramalar;
    QList<int> tıklamalar;
};

TEST_F(AramaVeBulKutusu, SearchBoxDropsPatternKeysAndSearchesOnEnterWithTheTrimmedText)
{
    sürme::odakla(aranan);
    EXPECT_EQ(arananEtiketi->palette().color(QPalette::WindowText), kOdak);
    // The apostrophe, the star and the question mark are dropped as they are typed, and the rest
    // become capitals: a, n, k and ı give ANKI.
    sürme::yaz(aranan, QStringLiteral("a'n*k?ı"));
    EXPECT_EQ(aranan->text(), QStringLiteral("ANKI"));
    EXPECT_TRUE(aramalar.isEmpty());

    // Pasted text may hold anything; Enter trims it and replaces the apostrophe, then searches once
    // and leaves the focus where the search put it.
    aranan->setText(QStringLiteral("  d'or*  "));
    sürme::enter();
    EXPECT_EQ(aramalar, QStringList{QStringLiteral("d’or*")});
    EXPECT_EQ(QApplication::focusWidget(), liste);
    EXPECT_EQ(arananEtiketi->palette().color(QPalette::WindowText), pencere.palette().color(QPalette::WindowText));

    // Leaving trims as well.
    aranan->setText(QStringLiteral(" o'ner "));
    sürme::odakla(aranan);
    sürme::odakla(liste);
    EXPECT_EQ(aranan->text(), QStringLiteral("o’ner"));
    EXPECT_EQ(aramalar.size(), 1);
}

TEST_F(AramaVeBulKutusu, FindBoxChoosesTheFirstItemBeginningWithItsTextOrNone)
{
    sürme::odakla(bul);
    // "a" -> "A" chooses ANKARA; "AN" keeps it; "ANT" moves to ANTALYA; "ANTX" chooses nothing.
    sürme::yaz(bul, QStringLiteral("a"));
    EXPECT_EQ(liste->listIndex(), 0);
    sürme::yaz(bul, QStringLiteral("n"));
    EXPECT_EQ(liste->listIndex(), 0);
    sürme::yaz(bul, QStringLiteral("t"));
    EXPECT_EQ(liste->listIndex(), 1);
    sürme::yaz(bul, QStringLiteral("x"));
    EXPECT_EQ(liste->listIndex(), -1);
    // Four keys but three clicks: going from A to AN keeps ANKARA chosen, so that key adds
    // nothing.
    EXPECT_EQ(tıklamalar, (QList<int>{0, 1, -1})) << "the list's click runs when the choice changes, also to no item";

    // Small letters in the list are found by the capitals typed.
    bul->clear();
    sürme::yaz(bul, QStringLiteral("bu"));
    EXPECT_EQ(bul->text(), QStringLiteral("BU"));
    EXPECT_EQ(liste->listIndex(), 2);

    // Leaving trims the text, which finds again.
    bul->setText(QStringLiteral("ANT "));
    // setText sends no key, so the finding follows the text itself. No item begins with ANT and a
    // blank; the trimming that Enter brings changes the text to ANT, which finds ANTALYA.
    EXPECT_EQ(liste->listIndex(), -1);
    sürme::enter();
    EXPECT_EQ(bul->text(), QStringLiteral("ANT"));
    EXPECT_EQ(liste->listIndex(), 1);
}

// Telephone and digits-only boxes.
class RakamKutuları : public ::testing::Test {
protected:
    RakamKutuları()
    {
        GenelDeğişkenleriSıfırla();
        OdakRengi = kOdak;
        auto* düzen = new QVBoxLayout(&pencere);
        for (QWidget* w : std::initializer_list<QWidget*>{telefonEtiketi, telefon, şifreEtiketi, şifre, düğme}) düzen->addWidget(w);
        // Fourteen characters are exactly the finished form 0312 555 12 34, blanks included. While
        // the box is being edited, the limit is eleven instead.
        telefon->setMaxLength(14);
        GirişKutusuKuralları(telefon, telefonEtiketi, Kural::F | Kural::E | Kural::P);
        GirişKutusuKuralları(şifre, şifreEtiketi, Kural::F | Kural::D);
        sürme::etkinGöster(pencere);
    }
    ~RakamKutuları() override { GenelDeğişkenleriSıfırla(); }

    QDialog pencere;
    QLabel* telefonEtiketi = new QLabel(QStringLiteral("&Telefonu :"));
    QLineEdit* telefon = new QLineEdit;
    QLabel* şifreEtiketi = new QLabel(QStringLiteral("Şifre :"));
    QLineEdit* şifre = new QLineEdit;
    QPushButton* düğme = new QPushButton(QStringLiteral("Kaydet"));
};

TEST_F(RakamKutuları, TelephoneBoxShowsPlainDigitsWhileEditingAndTheMaskAfterwards)
{
    sürme::odakla(düğme);
    // Set while the button has the focus, so that entering is what turns the mask into digits. The
    // leading zero goes with the blanks, leaving ten digits, and the limit of eleven leaves room
    // to type it again.
    telefon->setText(QStringLiteral("0312 555 12 34"));
    sürme::odakla(telefon);
    EXPECT_EQ(telefon->text(), QStringLiteral("3125551234"));
    EXPECT_EQ(telefon->selectedText(), QStringLiteral("3125551234")) << "the highlight selects the plain digits";
    EXPECT_EQ(sürme::yazılabilenUzunluk(telefon), 11);
    sürme::enter();
    EXPECT_EQ(QApplication::focusWidget(), şifre);
    EXPECT_EQ(telefon->text(), QStringLiteral("0312 555 12 34")) << "the mask stands whole";

    // Typing: digits and Backspace only, eleven at most.
    telefon->clear();
    sürme::odakla(telefon);
    sürme::yaz(telefon, QStringLiteral("(0212) 555-12-34 9"));
    EXPECT_EQ(telefon->text(), QStringLiteral("02125551234"));
    sürme::tuşaBas(telefon, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(telefon->text(), QStringLiteral("0212555123"));
    // Without its leading zero, 0212555123 has nine digits. Filled from the right they give 23,
    // 51, 255 and 21, and the zero in front makes the first group 021.
    sürme::odakla(düğme);
    EXPECT_EQ(telefon->text(), QStringLiteral("021 255 51 23")) << "nine digits fill the places from the right";
}

TEST_F(RakamKutuları, ALoadedTelephoneTextIsNeverCutByTheBoxLength)
{
    sürme::odakla(düğme);
    // Thirteen digits, the first a leading zero: entering shows the remaining twelve, although
    // typing stops at eleven. On leaving, the mask shows the first ten, 2125551234, behind a zero,
    // and the closing 56 is not among them.
    telefon->setText(QStringLiteral("0212555123456"));
    sürme::odakla(telefon);
    EXPECT_EQ(telefon->text(), QStringLiteral("212555123456"));
    sürme::odakla(düğme);
    EXPECT_EQ(telefon->text(), QStringLiteral("0212 555 12 34"));
}

TEST_F(RakamKutuları, DigitsOnlyBoxDropsEveryOtherKeyEnterIncluded)
{
    sürme::odakla(şifre);
    // The letter and the blank are dropped, and so is Enter, which here neither moves the focus
    // nor changes the text, so the label keeps its highlight.
    sürme::yaz(şifre, QStringLiteral("1a2 3"));
    sürme::enter();
    EXPECT_EQ(şifre->text(), QStringLiteral("123"));
    EXPECT_EQ(QApplication::focusWidget(), şifre);
    EXPECT_EQ(şifreEtiketi->palette().color(QPalette::WindowText), kOdak);
}

}  // namespace
