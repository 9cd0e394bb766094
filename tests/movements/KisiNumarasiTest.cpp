// The person of a line: a known name, whatever its letter case, gives its number; a new name is
// looked up in the file, else stored at once, and the line carries the key the database gave it; a
// name that cannot be stored refuses the add and leaves no number that no person has.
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

// A name the box was not loaded with may have been stored since by another desk: it is looked up
// in the file as the box compares names (Turkish letter case ignored, every other character as it
// stands), the first of two rows of one name taken; a row is stored only where none stands. The
// box takes the name as the file holds it.
TEST_F(KisiNumarasi, ANameTheBoxWasNotLoadedWithIsLookedUpInTheFileAsTheBoxComparesNames)
{
    const struct {
        const char* ne;
        std::vector<const char*> kayıtlı;  // stored by another desk after the box was loaded
        const char* yazılan;
        int bulunan;  // the stored row the line takes, in the order above; -1: a new row
    } durumlar[] = {
        {"stored in capitals, typed in small letters", {"VELİ"}, "veli", 0},
        {"stored in small letters, typed in capitals", {"ılgın işçi"}, "ILGIN İŞÇİ", 0},
        {"dotless I and dotted İ are two letters", {"VELI"}, "VELİ", -1},
        {"a longer name is another name", {"VELİ"}, "VELİ CAN", -1},
        {"pattern characters typed match only themselves", {"AXBYCZ", "AB"}, "A%B_C*", -1},
        {"pattern characters stored are found as they stand", {"AXBYCZ", "A%B_C*[#?]"}, "a%b_c*[#?]", 1},
        {"two rows of one name: the first", {"VELİ", "veli"}, "Veli", 0},
    };
    for (const auto& durum : durumlar) {
        SCOPED_TRACE(durum.ne);
        Formlar::HepsiniKaldır();
        db.execute(QStringLiteral("DELETE * FROM GirisCikisYapanlarTablosu WHERE GirisCikisYapanNo > 2"));
        auto& p = girişPenceresi();
        std::vector<qint64> nolar;
        for (const char* ad : durum.kayıtlı) {
            db.execute(QStringLiteral("INSERT INTO GirisCikisYapanlarTablosu (GirisCikisYapanAdi) VALUES ('%1')").arg(QString::fromUtf8(ad)));
            nolar.push_back(db.connection().lastInsertedKey());
        }
        const int önce = kişiSayısı();
        ekle(p, 1, QString::fromUtf8(durum.yazılan));
        EXPECT_EQ(sorulanlar(), QStringList());
        ASSERT_EQ(p.GirişiYapılacakÜrünListesi->rowCount(), 1);
        const qint64 no = p.GirişiYapılacakÜrünListesi->cellText(0, 4).toLongLong();
        const QString ad = durum.bulunan < 0 ? QString::fromUtf8(durum.yazılan)
                                             : QString::fromUtf8(durum.kayıtlı[static_cast<size_t>(durum.bulunan)]);
        if (durum.bulunan < 0) {
            EXPECT_EQ(kişiSayısı(), önce + 1);
            EXPECT_EQ(db.value(QStringLiteral("SELECT GirisCikisYapanAdi FROM GirisCikisYapanlarTablosu WHERE GirisCikisYapanNo= %1").arg(no))
                          .toText(),
                      ad);
        } else {
            EXPECT_EQ(no, nolar[static_cast<size_t>(durum.bulunan)]);
            EXPECT_EQ(kişiSayısı(), önce);
        }
        EXPECT_EQ(sürme::numaralıMetinler(*p.GirişiYapanKutusu).last(), ad + u'=' + QString::number(no));
        sürme::tıkla(p.ListeyiTemizleDüğmesi);
    }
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
