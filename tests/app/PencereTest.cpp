/*
 * Covers the life of a form handed out by Formlar and the tab order set by SekmeSırası. A form is
 * fetched, given its mode, then shown. Form_Load runs once, at showing or through YükleGerekirse,
 * and closing removes the instance.
 */
#include "app/shared/Pencere.h"

#include "tests/support/ScriptedModalRunner.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Kept outside the form so that the count carries over from one instance to the next.
int yüklemeSayısı = 0;

class DenemeFormu : public Pencere {
public:
    QString KipBilgisi;
    QString YüklenirkenGörülenKip;

protected:
    void Form_Load() override
    {
        ++yüklemeSayısı;
        YüklenirkenGörülenKip = KipBilgisi;
    }
};

TEST(Pencere, LoadsOnceAfterItsModeIsSetAndUnloadsWhenClosed)
{
    yüklemeSayısı = 0;
    ScriptedModalRunner runner;
    QString görülen;
    // Runs while the form is showing. The value is copied out before close, because the form is no
    // longer registered afterwards.
    runner.then([&](QDialog& d) {
        görülen = static_cast<DenemeFormu&>(d).YüklenirkenGörülenKip;
        d.close();
    });

    auto& pencere = Formlar::Al<DenemeFormu>();
    EXPECT_EQ(&pencere, &Formlar::Al<DenemeFormu>());
    pencere.KipBilgisi = QStringLiteral("Satici");
    EXPECT_EQ(yüklemeSayısı, 0);
    FormuGöster(pencere, nullptr);
    EXPECT_EQ(görülen, QStringLiteral("Satici"));
    EXPECT_EQ(yüklemeSayısı, 1);
    EXPECT_EQ(Formlar::Açık<DenemeFormu>(), nullptr);

    // The next use starts afresh: a new instance with an empty mode, loaded again.
    auto& yeni = Formlar::Al<DenemeFormu>();
    EXPECT_TRUE(yeni.KipBilgisi.isEmpty());
    yeni.YükleGerekirse();
    yeni.YükleGerekirse();
    // One load from the first form plus one here: the second YükleGerekirse adds nothing.
    EXPECT_EQ(yüklemeSayısı, 2);
    Formlar::HepsiniKaldır();
    EXPECT_EQ(Formlar::Açık<DenemeFormu>(), nullptr);
}

TEST(Pencere, TabGoesThroughTheControlsInTheOrderTheyAreNamedNotTheOrderTheyWereMade)
{
    DenemeFormu pencere;
    // Created in a different order from the one requested below, so creation order alone cannot
    // pass.
    auto* düğme = new QPushButton(&pencere);
    auto* ikinciKutu = new QLineEdit(&pencere);
    auto* ilkKutu = new QLineEdit(&pencere);
    auto* seçenek = new QPushButton(&pencere);

    SekmeSırası({ilkKutu, ikinciKutu, seçenek, düğme});

    std::vector<QWidget*> sıra{ilkKutu};
    // The focus chain is circular, so the walk stops on returning to ilkKutu. The size bound stops
    // it if too many widgets are collected.
    for (QWidget* sonraki = ilkKutu->nextInFocusChain(); sonraki != ilkKutu && sıra.size() < 8; sonraki = sonraki->nextInFocusChain())
        if (sonraki->focusPolicy() & Qt::TabFocus) sıra.push_back(sonraki);
    EXPECT_EQ(sıra, (std::vector<QWidget*>{ilkKutu, ikinciKutu, seçenek, düğme}));
}

}  // namespace
