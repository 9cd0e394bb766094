/*
 * Opens the chooser and the main window's commands with no user present: every window that comes
 * up takes the next queued script, which acts on it and closes it. Scripts must therefore be
 * queued before the first window is shown, in the order the windows will open, with a chooser's
 * script ahead of those for the windows it opens. The scripts note what they saw in the fixture,
 * and the checks run on those notes once the showing has returned.
 */
#include "app/frame/IslemSecFormu.h"

#include "app/frame/KomutDagitici.h"
#include "masterdata/DepoIslemleriFormu.h"
#include "masterdata/FirmaIslemleriFormu.h"
#include "masterdata/UrunIslemleriFormu.h"
#include "tests/masterdata/TanimlamaFixture.h"
#include "tests/support/ScriptedModalRunner.h"

#include <QPushButton>

namespace {

class TanımlamaSeçici : public TanımlamaTesti {
protected:
    // What a master-data window opened over the chooser saw when it came up.
    struct Açılan {
        QString sınıf;
        QString başlık;
        // Filled for a firm window only; the product and warehouse windows leave the kind and the
        // firm list empty.
        QString tür;
        QStringList firmalar;
        // Kept to compare addresses; the owner may be closed by the time the checks run, so it
        // must not be dereferenced then.
        QWidget* sahip = nullptr;
    };
    // The next window opened from the chooser is noted and closed.
    void sonrakiniNotEt()
    {
        // The script runs later, inside the showing, so it captures the fixture and not locals of
        // this method. The texts are copied out before the window closes.
        runner.then([this](QDialog& d) {
            Açılan açılan{{}, d.windowTitle(), {}, {}, d.parentWidget()};
            if (dynamic_cast<ÜrünİşlemleriFormu*>(&d)) açılan.sınıf = QStringLiteral("ürün");
            if (dynamic_cast<DepoİşlemleriFormu*>(&d)) açılan.sınıf = QStringLiteral("depo");
            if (auto* firma = dynamic_cast<FirmaİşlemleriFormu*>(&d)) {
                açılan.sınıf = QStringLiteral("firma");
                açılan.tür = firma->FirmaTürüBilgisi;
                açılan.firmalar = sürme::metinler(*firma->FirmaListesi);
            }
            açılanlar.push_back(açılan);
            d.close();
        });
    }

    // Each test gets a new fixture, so the showings and the notes count from zero in every test.
    ScriptedModalRunner runner;
    std::vector<Açılan> açılanlar;
};

TEST_F(TanımlamaSeçici, TamamOpensTheChosenWindowOverTheChooserWhichStaysWithItsChoice)
{
    // One firm of each kind, so the noted list tells which kind the window loaded.
    firmaEkle(QStringLiteral("Satici"), QStringLiteral("SATICI A.Ş."));
    firmaEkle(QStringLiteral("Alici"), QStringLiteral("ALICI LTD."));

    İşlemSeçFormu* seçici = nullptr;
    bool sonundaAçık = false;
    runner.then([&](QDialog& d) {
        seçici = static_cast<İşlemSeçFormu*>(&d);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Tanımlama Seç"));
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(seçici->TanımlamaSeçeneği.isSelected(i)) << "no option is marked at first";
        sürme::tıkla(seçici->TamamDüğmesi);  // without a choice: products
        // Options 2 and 3 open the two firm kinds and 1 the warehouses; the repeated 1 clicks an
        // option already marked, and Tamam must still open the window.
        for (int seçenek : {2, 3, 1, 1}) {
            seçici->TanımlamaSeçeneği[seçenek]->click();
            sürme::tıkla(seçici->TamamDüğmesi);
        }
        // Read before İptal, which unloads the chooser.
        sonundaAçık = d.isVisible() && seçici->TanımlamaSeçeneği.isSelected(1);
        sürme::tıkla(seçici->İptalDüğmesi);
    });
    // One for Tamam without a choice and four for the loop's choices.
    for (int i = 0; i < 5; ++i) sonrakiniNotEt();
    FormuGöster(Formlar::Al<İşlemSeçFormu>(), nullptr);

    ASSERT_EQ(açılanlar.size(), 5u);
    QStringList sınıflar;
    for (const Açılan& açılan : açılanlar) sınıflar << açılan.sınıf;
    EXPECT_EQ(sınıflar, (QStringList{"ürün", "firma", "firma", "depo", "depo"}));
    EXPECT_EQ(açılanlar[0].başlık, QStringLiteral("Ürün İşlemleri (Ekleme-Değitirme-Silme)"));
    EXPECT_EQ(açılanlar[1].başlık, QStringLiteral("Satıcı Firma İşlemleri"));
    EXPECT_EQ(açılanlar[1].tür, QStringLiteral("Satici"));
    EXPECT_EQ(açılanlar[1].firmalar, QStringList{QStringLiteral("SATICI A.Ş.")}) << "the kind was set before the load";
    EXPECT_EQ(açılanlar[2].başlık, QStringLiteral("Alıcı Firma İşlemleri"));
    EXPECT_EQ(açılanlar[2].firmalar, QStringList{QStringLiteral("ALICI LTD.")});
    EXPECT_EQ(açılanlar[3].başlık, QStringLiteral("Depo İşlemleri"));
    EXPECT_EQ(açılanlar[4].başlık, QStringLiteral("Depo İşlemleri")) << "a second Tamam opens the same window again";
    for (const Açılan& açılan : açılanlar) EXPECT_EQ(açılan.sahip, seçici) << açılan.başlık.toStdString();
    EXPECT_TRUE(sonundaAçık);
    EXPECT_EQ(Formlar::Açık<İşlemSeçFormu>(), nullptr) << "İptal closed the chooser";
}

TEST_F(TanımlamaSeçici, EnterPressesTamamUnlessIptalHasTheFocusAndEscCloses)
{
    runner.then([&](QDialog& d) {
        auto& seçici = static_cast<İşlemSeçFormu&>(d);
        seçici.TanımlamaSeçeneği[1]->click();
        sürme::odakla(seçici.TanımlamaSeçeneği[1]);
        sürme::enter();
        sürme::odakla(seçici.İptalDüğmesi);
        sürme::enter();
    });
    // Queued between the two choosers' scripts, because the warehouse window comes up while the
    // first chooser's script is still running.
    sonrakiniNotEt();
    runner.then([&](QDialog& d) {
        auto& seçici = static_cast<İşlemSeçFormu&>(d);
        sürme::odakla(seçici.TanımlamaSeçeneği[3]);
        sürme::esc();
    });
    FormuGöster(Formlar::Al<İşlemSeçFormu>(), nullptr);
    FormuGöster(Formlar::Al<İşlemSeçFormu>(), nullptr);

    ASSERT_EQ(açılanlar.size(), 1u);
    EXPECT_EQ(açılanlar[0].başlık, QStringLiteral("Depo İşlemleri"));
    // Showings are listed in opening order: the first chooser is 0, the warehouse window over it
    // 1, the second chooser 2.
    ASSERT_EQ(runner.showings().size(), 3u);
    EXPECT_TRUE(runner.showings()[0].closedItself) << "Enter on İptal closed the chooser";
    EXPECT_TRUE(runner.showings()[2].closedItself) << "Esc closed the chooser";
}

TEST_F(TanımlamaSeçici, TheMainWindowsCommandsOpenTheMasterDataWindowsAndTheChooser)
{
    firmaEkle(QStringLiteral("Satici"), QStringLiteral("SATICI A.Ş."));
    firmaEkle(QStringLiteral("Alici"), QStringLiteral("ALICI LTD."));
    // Never shown; it serves only as the owner the commands pass on.
    QWidget anaForm;
    for (int i = 0; i < 4; ++i) sonrakiniNotEt();
    runner.then([&](QDialog& d) {
        EXPECT_NE(dynamic_cast<İşlemSeçFormu*>(&d), nullptr);
        d.close();
    });
    for (int komut : {101, 102, 103, 104, 400}) KomutuÇalıştır(komut, &anaForm);

    ASSERT_EQ(açılanlar.size(), 4u);
    QStringList görülen;
    // Joined as class, title and firms, so a window without firms ends in a blank: "depo" and
    // "Depo İşlemleri" give "depo Depo İşlemleri ".
    for (const Açılan& açılan : açılanlar) görülen << açılan.sınıf + u' ' + açılan.başlık + u' ' + açılan.firmalar.join(u',');
    EXPECT_EQ(görülen, (QStringList{"ürün Ürün İşlemleri (Ekleme-Değitirme-Silme) ", "depo Depo İşlemleri ",
                                    "firma Satıcı Firma İşlemleri SATICI A.Ş.", "firma Alıcı Firma İşlemleri ALICI LTD."}));
    ASSERT_EQ(runner.showings().size(), 5u);
    EXPECT_EQ(runner.showings()[4].title, QStringLiteral("Tanımlama Seç"));
    for (const auto& gösterim : runner.showings()) EXPECT_EQ(gösterim.owner, &anaForm);
}

}  // namespace
