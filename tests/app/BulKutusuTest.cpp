/*
 * Types into a find box tied to a list and checks three things together: the text left in the box,
 * the index chosen in the list, and the clicks the list sent on the way. The fixture builds the
 * window, attaches the input rules and then fills the list. Global variables are reset before and
 * after each test.
 */
#include "app/shared/GirisKutusuKurallari.h"

#include "app/shared/OrtakDegiskenlerModulu.h"
#include "platform/controls/ListBox.h"
#include "tests/support/WidgetDriving.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The per-firm list's find box over its firm list, with names that only Turkish rules tell apart.
class TürkçeBulKutusu : public ::testing::Test {
protected:
    TürkçeBulKutusu()
    {
        GenelDeğişkenleriSıfırla();
        auto* düzen = new QVBoxLayout(&pencere);
        for (QWidget* w : std::initializer_list<QWidget*>{etiket, bul, liste}) düzen->addWidget(w);
        GirişKutusuKuralları(bul, etiket, Kural::F | Kural::E | Kural::U | Kural::B | Kural::K, {.ara = {}, .liste = liste});
        for (const char* firma : {"IĞDIR TARIM", "İZMİR GIDA", "ıspanak ltd", "ŞİŞLİ AŞ", "çınar", "ÖZ ÜNAL"})
            liste->addItem(QString::fromUtf8(firma));
        // Notes the index at each click in order, so a test can see the choices in between and not
        // just the last one.
        QObject::connect(liste, &controls::ListBox::clicked, liste, [this] { tıklamalar.append(liste->listIndex()); });
        // The window is shown and the box focused before any test types, as key strokes go to the
        // widget with the focus.
        sürme::etkinGöster(pencere);
        sürme::odakla(bul);
    }
    ~TürkçeBulKutusu() override { GenelDeğişkenleriSıfırla(); }

    QDialog pencere;
    QLabel* etiket = new QLabel(QStringLiteral("Firma Bul :"));
    QLineEdit* bul = new QLineEdit;
    controls::ListBox* liste = new controls::ListBox;
    QList<int> tıklamalar;
};

// "i" becomes "İ" and finds İZMİR at 1, while "ı" becomes "I" and finds IĞDIR at 0. "ğ" finds
// nothing because it stands inside a name, not at its start.
TEST_F(TürkçeBulKutusu, TypedKeysBecomeTurkishCapitalsAndFindTheFirstItemBeginningWithThem)
{
    const struct {
        const char* yazılan;
        const char* kutuda;
        int seçilen;
    } durumlar[] = {
        {"i", "İ", 1},      {"ı", "I", 0},    {"ıs", "IS", 2},  {"şiş", "ŞİŞ", 3},
        {"ç", "Ç", 4},      {"öz ü", "ÖZ Ü", 5}, {"ğ", "Ğ", -1}, {"iğ", "İĞ", -1},
    };
    for (const auto& durum : durumlar) {
        SCOPED_TRACE(durum.yazılan);
        bul->clear();
        tıklamalar.clear();
        sürme::yaz(bul, QString::fromUtf8(durum.yazılan));
        EXPECT_EQ(bul->text(), QString::fromUtf8(durum.kutuda));
        EXPECT_EQ(liste->listIndex(), durum.seçilen);
        // The list's click ran at each change of the choice, also to nothing, and only then (the
        // emptied box had chosen nothing already).
        QList<int> seçimler{-1};
        // For "ıs" the clicks are 0 and 2, giving -1, 0, 2. For "iğ" they are 1 and -1: the first
        // letter finds İZMİR and the second loses it.
        seçimler.append(tıklamalar);
        for (qsizetype i = 1; i < seçimler.size(); ++i) EXPECT_NE(seçimler[i], seçimler[i - 1]) << "a click without a change";
        EXPECT_EQ(seçimler.last(), durum.seçilen);
    }
}

// Read as a wildcard, "#1" would stop at "11 VİDA", index 0; taken literally it finds index 1.
TEST_F(TürkçeBulKutusu, PatternCharactersAreFoundAsThemselves)
{
    liste->clear();
    for (const char* firma : {"11 VİDA", "#1 VİDA", "*YILDIZ", "?SORU", "A]B", "AB", "U1", "U[1", "[*] KÖŞE", "%5", "_ALT"})
        liste->addItem(QString::fromUtf8(firma));
    const struct {
        const char* yazılan;
        int seçilen;
    } durumlar[] = {{"u[", 7}, {"a]b", 4}, {"*", 2}, {"?", 3}, {"#1", 1}, {"[*]", 8}, {"%", 9}, {"_", 10}, {"[", 8}, {"U[*", -1}};
    for (const auto& durum : durumlar) {
        SCOPED_TRACE(durum.yazılan);
        bul->clear();
        sürme::yaz(bul, QString::fromUtf8(durum.yazılan));
        EXPECT_EQ(liste->listIndex(), durum.seçilen);
    }
}

TEST_F(TürkçeBulKutusu, LeavingReplacesTheApostropheTrimsAndFindsAgain)
{
    liste->addItem(QStringLiteral("ALİ’NİN DÜKKANI"));
    bul->setText(QStringLiteral(" ALİ'NİN "));
    EXPECT_EQ(liste->listIndex(), -1);
    sürme::enter();
    EXPECT_EQ(bul->text(), QStringLiteral("ALİ’NİN"));
    // The added name follows six others, so its index is 6. The trimmed text with the curly
    // apostrophe now matches its beginning.
    EXPECT_EQ(liste->listIndex(), 6);
}

}  // namespace
