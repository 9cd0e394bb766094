// The person of a line: a known name, whatever its letter case, gives its number; a new name is
// stored at once and the line carries the key the database gave it; a name that cannot be stored
// refuses the add and leaves no number that no person has.
#include "tests/movements/HareketFixture.h"

#include <QClipboard>
#include <functional>

namespace {

class KisiNumarasi : public HareketTest {
protected:
    // Adds the line firm 1 or 2, product 1, warehouse 1 for a person typed into the box.
    void ekle(GirişİşlemleriFormu& p, int firma, const QString& kişi)
    {
        seç(p.FirmaListesi, firma);
        seç(p.ÜrünListesi, 1);
        seç(p.DepoListesi, 1);
        p.GirişiYapanKutusu->setEditText(kişi);
        yazVeÇık(p.GirişMiktarıKutusu, "1", p.ListeyeEkleDüğmesi);
        sürme::tıkla(p.ListeyeEkleDüğmesi);
    }
    int kişiSayısı() { return static_cast<int>(db.value(QStringLiteral("SELECT Count(*) FROM GirisCikisYapanlarTablosu")).toInteger()); }
};

TEST_F(KisiNumarasi, AKnownNameInAnyLetterCaseReusesItsNumber)
{
    auto& p = girişPenceresi();
    ekle(p, 1, QStringLiteral("ahmet yılmaz"));
    ekle(p, 2, QStringLiteral("Zeynep Kaya"));
    EXPECT_EQ(sorulanlar(), QStringList());
    EXPECT_EQ(p.GirişiYapılacakÜrünListesi->cellText(0, 4), QStringLiteral("1"));
    EXPECT_EQ(p.GirişiYapılacakÜrünListesi->cellText(1, 4), QStringLiteral("2"));
    EXPECT_EQ(kişiSayısı(), 2);
    EXPECT_EQ(sürme::numaralıMetinler(*p.GirişiYapanKutusu), QStringList({"AHMET YILMAZ=1", "ZEYNEP KAYA=2"}));
}

TEST_F(KisiNumarasi, ANewNameIsStoredAtOnceUpperCasedWithTheNextNumberAndStaysWhenItsLineGoes)
{
    auto& p = girişPenceresi();
    seç(p.FirmaListesi, 1), seç(p.ÜrünListesi, 1), seç(p.DepoListesi, 1);
    yazVeÇık(p.GirişiYapanKutusu, "ilker ışık", p.GirişMiktarıKutusu);
    yazVeÇık(p.GirişMiktarıKutusu, "1", p.ListeyeEkleDüğmesi);
    sürme::tıkla(p.ListeyeEkleDüğmesi);
    EXPECT_EQ(p.GirişiYapılacakÜrünListesi->cellText(0, 4), QStringLiteral("3"));
    EXPECT_EQ(db.value(QStringLiteral("SELECT GirisCikisYapanAdi FROM GirisCikisYapanlarTablosu WHERE GirisCikisYapanNo=3")).toText(),
              QStringLiteral("İLKER IŞIK"));
    // The entry window's box keeps the order of its load and takes a new name last.
    EXPECT_EQ(sürme::numaralıMetinler(*p.GirişiYapanKutusu), QStringList({"AHMET YILMAZ=1", "ZEYNEP KAYA=2", "İLKER IŞIK=3"}));
    EXPECT_EQ(p.GirişiYapanKutusu->currentText(), QStringLiteral("İLKER IŞIK"));

    // Typed again, the same name is found and not stored twice.
    ekle(p, 2, QStringLiteral("İlker Işık"));
    EXPECT_EQ(p.GirişiYapılacakÜrünListesi->cellText(1, 4), QStringLiteral("3"));
    sürme::tıkla(p.ListeyiTemizleDüğmesi);
    EXPECT_EQ(kişiSayısı(), 3);
    EXPECT_EQ(sorulanlar(), QStringList());
}

TEST_F(KisiNumarasi, SortedBoxesTakeANewNameInItsPlace)
{
    girişYap(1, 1, "10");
    auto& p = transferPenceresi();
    depoSeç(p, 1), seç(p.ÜrünListesi, 1), seç(p.YeniDepoListesi, 2);
    p.TransferiYapanKutusu->setEditText(QStringLiteral("MEHMET ÖZ"));
    yazVeÇık(p.TransferMiktarıKutusu, "1", p.ListeyeEkleDüğmesi);
    sürme::tıkla(p.ListeyeEkleDüğmesi);
    EXPECT_EQ(sürme::numaralıMetinler(*p.TransferiYapanKutusu), QStringList({"AHMET YILMAZ=1", "MEHMET ÖZ=3", "ZEYNEP KAYA=2"}));
}

TEST_F(KisiNumarasi, TheLineCarriesTheKeyOfTheRowActuallyStored)
{
    // The largest number in the table is 1, but the database hands out 3: 2 was used and removed.
    db.execute(QStringLiteral("DELETE * FROM GirisCikisYapanlarTablosu WHERE GirisCikisYapanNo=2"));
    auto& p = girişPenceresi();
    ekle(p, 1, QStringLiteral("MEHMET ÖZ"));
    EXPECT_EQ(p.GirişiYapılacakÜrünListesi->cellText(0, 4), QStringLiteral("3"));
    EXPECT_EQ(sürme::numaralıMetinler(*p.GirişiYapanKutusu), QStringList({"AHMET YILMAZ=1", "MEHMET ÖZ=3"}));
    sürme::tıkla(p.ListeyiStoğaEkleDüğmesi);
    EXPECT_EQ(satırlar(QStringLiteral("SELECT GirisiYapan FROM GirisIslemleriTablosu")), QList<QStringList>({{"3"}}));
}

TEST_F(KisiNumarasi, ANameThatCannotBeStoredRefusesTheAdd)
{
    auto& p = girişPenceresi();
    eklemeyiReddet(QStringLiteral("GirisCikisYapanlarTablosu"));
    boxes.answer(controls::Answer::Yes);
    ekle(p, 1, QStringLiteral("MEHMET ÖZ"));
    const QStringList kutular = sorulanlar();
    ASSERT_EQ(kutular.size(), 1);
    EXPECT_EQ(boxes.asked().last().title, QStringLiteral("Hata oluştu!"));
    EXPECT_EQ(p.GirişiYapılacakÜrünListesi->rowCount(), 0);
    EXPECT_EQ(sürme::numaralıMetinler(*p.GirişiYapanKutusu), QStringList({"AHMET YILMAZ=1", "ZEYNEP KAYA=2"}));
    EXPECT_EQ(kişiSayısı(), 2);
    EXPECT_FALSE(p.ListeyiStoğaEkleDüğmesi->isEnabled());
    // Nothing else was changed: the choices stand for another try.
    EXPECT_EQ(p.FirmaListesi->listIndex(), 0);
    EXPECT_EQ(p.GirişMiktarıKutusu->text(), QStringLiteral("1,00"));
}

// A name longer than the field is cut at the box, typed or pasted, in each window that takes a
// person; the pattern characters in it are plain characters, and the next window finds the stored
// name by them.
TEST_F(KisiNumarasi, ALongNameStopsAtItsFieldInTheBoxAndIsStoredAsShown)
{
    girişYap(1, 1, "10");
    QString uzun;
    while (uzun.size() < 300) uzun += QStringLiteral("u[*]?#%_a]b-");
    uzun.truncate(300);
    const QString büyük = QString(uzun).replace(u'u', u'U').replace(u'a', u'A').replace(u'b', u'B');

    const auto dene = [&](YapılacakListeDüzeni& p, controls::ComboBox* kişi, QLineEdit* miktar,
                          const std::function<void()>& seçimler) {
        seçimler();
        // Typed, then pasted over: both stop at the field's 255 characters.
        yazVeÇık(kişi, uzun, miktar);
        EXPECT_EQ(kişi->currentText(), büyük.left(255));
        QApplication::clipboard()->setText(uzun);
        sürme::odakla(kişi);
        kişi->lineEdit()->selectAll();
        kişi->lineEdit()->paste();
        EXPECT_EQ(kişi->currentText(), uzun.left(255));
        yazVeÇık(miktar, "1", p.ListeyeEkleDüğmesi);
        sürme::tıkla(p.ListeyeEkleDüğmesi);
        EXPECT_EQ(sorulanlar(), QStringList());
        EXPECT_TRUE(p.ListeyiTemizleDüğmesi->isEnabled()) << "a line was added";
    };
    auto& giriş = girişPenceresi();
    dene(giriş, giriş.GirişiYapanKutusu, giriş.GirişMiktarıKutusu,
         [&] { seç(giriş.FirmaListesi, 1), seç(giriş.ÜrünListesi, 1), seç(giriş.DepoListesi, 1); });
    EXPECT_EQ(giriş.GirişiYapılacakÜrünListesi->cellText(0, 4), QStringLiteral("3"));
    auto& çıkış = çıkışPenceresi();
    dene(çıkış, çıkış.ÇıkışıYapanKutusu, çıkış.ÇıkışMiktarıKutusu, [&] {
        depoSeç(çıkış, 1), seç(çıkış.ÜrünListesi, 1), seç(çıkış.FirmaListesi, 1);
        çıkış.ÇıkışNedeniKutusu->setCurrentIndex(0);
    });
    auto& transfer = transferPenceresi();
    dene(transfer, transfer.TransferiYapanKutusu, transfer.TransferMiktarıKutusu,
         [&] { depoSeç(transfer, 1), seç(transfer.ÜrünListesi, 1), seç(transfer.YeniDepoListesi, 2); });

    EXPECT_EQ(satırlar(QStringLiteral("SELECT GirisCikisYapanNo, GirisCikisYapanAdi FROM GirisCikisYapanlarTablosu "
                                      "WHERE GirisCikisYapanNo > 2")),
              (QList<QStringList>{{QStringLiteral("3"), uzun.left(255)}}));
}

}  // namespace
