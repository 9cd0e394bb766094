// The main window's commands that open the movement windows: each runs the window's progress job,
// which creates and fills the window, then shows it over the main window; and the road of one stock
// entry from the command to the committed row.
#include "app/frame/KomutDagitici.h"
#include "tests/movements/HareketFixture.h"

#include <QDialog>

namespace {

class Komutlar : public HareketTest {
protected:
    QWidget anaForm;
};

TEST_F(Komutlar, EachCommandShowsItsWindowFilledByItsJobOverTheMainWindow)
{
    const struct {
        std::int32_t komut;
        const char* başlık;
        const char* firmaListesi;  // the list the job filled with firms, or warehouses for a transfer
    } durumlar[] = {
        {105, "Giriş İşlemleri", "ANADOLU TEKSTİL"}, {401, "Giriş İşlemleri", "ANADOLU TEKSTİL"},
        {106, "Çıkış İşlemleri", "ÇINAR MAĞAZALARI"}, {402, "Çıkış İşlemleri", "ÇINAR MAĞAZALARI"},
        {107, "Depodan Depoya Transfer", "ARKA DEPO"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.komut);
        const size_t önce = runner.showings().size();
        QString ilkÖğe;
        int ürünler = -1;
        runner.then([&](QDialog& pencere) {
            auto& p = static_cast<YapılacakListeDüzeni&>(pencere);
            controls::ListBox* ilk = p.FirmaListesi ? p.FirmaListesi : p.YeniDepoListesi;
            ilkÖğe = ilk->text(0);
            ürünler = p.ÜrünListesi->count();
            pencere.close();
        });
        KomutuÇalıştır(d.komut, &anaForm);
        ASSERT_EQ(runner.showings().size(), önce + 2);
        EXPECT_EQ(runner.showings()[önce].title, QStringLiteral("Listeler Yükleniyor"));
        EXPECT_EQ(runner.showings()[önce + 1].title, QString::fromUtf8(d.başlık));
        EXPECT_EQ(runner.showings()[önce + 1].owner, &anaForm);
        EXPECT_EQ(ilkÖğe, QString::fromUtf8(d.firmaListesi));
        // Only the entry window lists every product from the start.
        EXPECT_EQ(ürünler, d.komut == 105 || d.komut == 401 ? 3 : 0);
    }
    EXPECT_EQ(sorulanlar(), QStringList());
}

TEST_F(Komutlar, TheRoadOfOneStockEntry)
{
    runner.then([&](QDialog& pencere) {
        auto& p = static_cast<GirişİşlemleriFormu&>(pencere);
        seç(p.FirmaListesi, 2), seç(p.ÜrünListesi, 1), seç(p.DepoListesi, 2);
        yazVeÇık(p.GirişiYapanKutusu, "zeynep kaya", p.GirişTarihiKutusu);
        yazVeÇık(p.GirişMiktarıKutusu, "12", p.ListeyeEkleDüğmesi);
        sürme::tıkla(p.ListeyeEkleDüğmesi);
        sürme::tıkla(p.ListeyiStoğaEkleDüğmesi);
        sürme::tıkla(p.KapatDüğmesi);
    });
    KomutuÇalıştır(105, &anaForm);
    EXPECT_EQ(sorulanlar(), QStringList());
    EXPECT_EQ(satırlar(QStringLiteral("SELECT SaticiFirmaNo, UrunNo, DepoNo, GirisiYapan, GirisNedeni, IslemTarihi, GirisMiktari "
                                      "FROM GirisIslemleriTablosu")),
              QList<QStringList>({{"2", "1", "2", "2", "1", "05.03.2026", "12"}}));
    EXPECT_EQ(Formlar::Açık<GirişİşlemleriFormu>(), nullptr);
}

}  // namespace
