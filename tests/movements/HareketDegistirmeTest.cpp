// Changing a recorded entry or exit from the movements window of its product: Kaydet waits for the
// user's own change, the quantity and the product-wide stock rule are checked in hundredths against
// the database as it is when saving, and a saved change rebuilds the window and closes the dialog.
#include "movements/CikisIslemiDegistirFormu.h"
#include "movements/GirisIslemiDegistirFormu.h"
#include "app/shared/Kaynaklar.h"
#include "platform/controls/ComboBox.h"
#include "tests/movements/HareketDuzeltmeFixture.h"
#include "tests/support/TarihYazma.h"

#include <QLabel>

namespace {

const QString kGirişStokMesajı = QStringLiteral("Giriş miktarı, çıkış toplamından AZ olamaz!");
const QString kÇıkışStokMesajı = QStringLiteral("Çıkış yapacağınız MİKTAR stok mevcudundan fazla olamaz!");
const QString kBulunamadı = QStringLiteral("Bu hareket bulunamadı!");
const QString kBaşkasıDeğiştirdi = QStringLiteral("Bu hareket, pencere açıldıktan sonra başka bir kullanıcı tarafından "
                                                  "DEĞİŞTİRİLDİ! Lütfen, güncel bilgileri kontrol edip tekrar deneyiniz!");


class HareketDeğiştirme : public HareketDüzeltmeTest {
protected:
    // Product 1: entries of 10 and 5 and exits of 4 and 6 in two warehouses, and a transfer of 100
    // from the third into the first, whose halves no total counts. The first warehouse holds 106,
    // so that the product's totals, not its stock, are what binds a change there.
    HareketDeğiştirme()
        : girişOn(giriş(1, 1, "10")),
          girişBeş(giriş(1, 2, "5")),
          çıkışDört(çıkış(1, 1, "4", 3)),
          çıkışAltı(çıkış(1, 2, "6"))
    {
        giriş(1, 1, "100", 99);
        çıkış(1, 3, "100", 99);
        giriş(2, 1, "1");
    }

    // The user gives a new quantity and saves.
    template <class F>
    static void miktarıKaydet(F& d, QLineEdit* miktar, const char* yeni)
    {
        yazVeÇık(miktar, QString::fromUtf8(yeni), d.KaydetDüğmesi);
        sürme::tıkla(d.KaydetDüğmesi);
    }

    QStringList hareket(const char* tablo, qint64 işlemNo)
    {
        const QString tür = QString::fromUtf8(tablo);
        return satırlar(QStringLiteral("SELECT IslemTarihi, %1Miktari, %1Nedeni FROM %1IslemleriTablosu WHERE IslemNo=%2")
                            .arg(tür)
                            .arg(işlemNo))
            .value(0);
    }

    qint64 girişOn, girişBeş, çıkışDört, çıkışAltı;
};

TEST_F(HareketDeğiştirme, KaydetWaitsForTheUsersOwnChangeInTheDialog)
{
    const struct {
        const char* ne;
        std::function<void(ÇıkışİşlemiDeğiştirFormu&)> kullanıcı;
        bool etkin;
    } durumlar[] = {
        {"nothing touched", [](ÇıkışİşlemiDeğiştirFormu&) {}, false},
        {"the quantity box entered and left", [](ÇıkışİşlemiDeğiştirFormu& d) { sürme::odakla(d.ÇıkışMiktarıKutusu), sürme::odakla(d.İptalDüğmesi); },
         false},
        {"a letter typed, which the box swallows",
         [](ÇıkışİşlemiDeğiştirFormu& d) { sürme::odakla(d.ÇıkışMiktarıKutusu), sürme::yaz(d.ÇıkışMiktarıKutusu, "x"); }, false},
        {"the date changed",
         [](ÇıkışİşlemiDeğiştirFormu& d) { sürme::odakla(d.ÇıkışTarihiKutusu), d.ÇıkışTarihiKutusu->setDate(QDate(2026, 3, 1)); }, true},
        {"a day typed into the date box, taken as the box is left",
         [](ÇıkışİşlemiDeğiştirFormu& d) {
             QTest::keyClick(&d, Qt::Key_T, Qt::AltModifier), sürme::tuşlarıYaz(QStringLiteral("1")), sürme::sekmeyeBas();
         },
         true},
        {"a digit typed", [](ÇıkışİşlemiDeğiştirFormu& d) { sürme::odakla(d.ÇıkışMiktarıKutusu), sürme::yaz(d.ÇıkışMiktarıKutusu, "5"); },
         true},
        {"a reason picked", [](ÇıkışİşlemiDeğiştirFormu& d) { sürme::odakla(d.ÇıkışNedeniKutusu), d.ÇıkışNedeniKutusu->setListIndex(5); },
         true},
        {"the quantity typed back as it was",
         [](ÇıkışİşlemiDeğiştirFormu& d) { yazVeÇık(d.ÇıkışMiktarıKutusu, "4,00", d.ÇıkışTarihiKutusu); }, true},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        bool önce = true;
        bool sonra = false;
        göster<ÇıkışİşlemiDeğiştirFormu>(çıkışDialoğu(çıkışDört), [&](ÇıkışİşlemiDeğiştirFormu& dialog) {
            önce = dialog.KaydetDüğmesi->isEnabled();
            d.kullanıcı(dialog);
            sonra = dialog.KaydetDüğmesi->isEnabled();
        });
        EXPECT_FALSE(önce);
        EXPECT_EQ(sonra, d.etkin);
    }
    // The entry dialog alike: filled, it waits; a typed digit enables it.
    bool önce = true, sonra = false;
    göster<GirişİşlemiDeğiştirFormu>(girişDialoğu(girişOn), [&](GirişİşlemiDeğiştirFormu& d) {
        önce = d.KaydetDüğmesi->isEnabled();
        sürme::odakla(d.GirişMiktarıKutusu), sürme::yaz(d.GirişMiktarıKutusu, "9");
        sonra = d.KaydetDüğmesi->isEnabled();
    });
    EXPECT_FALSE(önce);
    EXPECT_TRUE(sonra);
    EXPECT_EQ(sorulanlar(), QStringList());
}

TEST_F(HareketDeğiştirme, TheOpenerFillsTheBoxesAndTheReasonListOffersTheSevenReasons)
{
    göster<ÇıkışİşlemiDeğiştirFormu>(çıkışDialoğu(çıkışDört), [&](ÇıkışİşlemiDeğiştirFormu& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Çıkış İşlemi Değiştirme"));
        EXPECT_EQ(d.Çerçeve->title(), QStringLiteral("Çıkış Bilgileri "));
        EXPECT_EQ(d.ÇıkışTarihiKutusu->date(), QDate(2026, 3, 2));
        EXPECT_EQ(d.ÇıkışMiktarıKutusu->text(), QStringLiteral("4,00"));
        QStringList nedenler;
        for (int i = 0; i < d.ÇıkışNedeniKutusu->count(); ++i)
            nedenler << d.ÇıkışNedeniKutusu->text(i) + u'=' + QString::number(d.ÇıkışNedeniKutusu->itemData(i));
        EXPECT_EQ(nedenler, QStringList({"SATIŞ=0", "NUMUNE=1", "İŞÇİLİK=2", "HURDA=3", "ZAYİ=4", "FİRE=5", "HEDİYE=6"}));
        EXPECT_EQ(d.ÇıkışNedeniKutusu->currentText(), QStringLiteral("HURDA"));
        EXPECT_EQ(d.Etiket[2]->text(), QStringLiteral("Çıkış Ne&deni :"));
    });
    göster<GirişİşlemiDeğiştirFormu>(girişDialoğu(girişBeş), [&](GirişİşlemiDeğiştirFormu& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Giriş İşlemi Değiştirme"));
        EXPECT_EQ(d.Çerçeve->title(), QStringLiteral("Giriş Bilgileri "));
        EXPECT_EQ(d.GirişMiktarıKutusu->text(), QStringLiteral("5,00"));
        EXPECT_EQ(sürme::yazılabilenUzunluk(d.GirişMiktarıKutusu), 20);
    });
}

// Entries total 15 and exits 10 over both warehouses, the transfer halves aside.
TEST_F(HareketDeğiştirme, TheStockRuleHoldsAtEqualityAndRefusesOneHundredthBeyond)
{
    const struct {
        bool çıkışMı;
        const char* yeni;
        const char* mesaj;  // nullptr: saved
        const char* kalan;  // the row's quantity afterwards
    } durumlar[] = {
        {true, "9", nullptr, "9"},  // exits 15, entries 15
        {true, "9,01", "Çıkış yapacağınız MİKTAR stok mevcudundan fazla olamaz!", "4"},
        {false, "5", nullptr, "5"},  // entries 10, exits 10
        {false, "4,99", "Giriş miktarı, çıkış toplamından AZ olamaz!", "10"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yeni);
        const qint64 işlemNo = d.çıkışMı ? çıkışDört : girişOn;
        bool kapandı = false;
        if (d.çıkışMı)
            kapandı = göster<ÇıkışİşlemiDeğiştirFormu>(çıkışDialoğu(işlemNo), [&](ÇıkışİşlemiDeğiştirFormu& dialog) {
                miktarıKaydet(dialog, dialog.ÇıkışMiktarıKutusu, d.yeni);
                if (d.mesaj) {
                    EXPECT_TRUE(dialog.ÇıkışMiktarıKutusu->hasFocus());
                }
            });
        else
            kapandı = göster<GirişİşlemiDeğiştirFormu>(girişDialoğu(işlemNo), [&](GirişİşlemiDeğiştirFormu& dialog) {
                miktarıKaydet(dialog, dialog.GirişMiktarıKutusu, d.yeni);
                if (d.mesaj) {
                    EXPECT_TRUE(dialog.GirişMiktarıKutusu->hasFocus());
                }
            });
        EXPECT_EQ(sorulanlar(), d.mesaj ? QStringList{QString::fromUtf8(d.mesaj)} : QStringList());
        if (d.mesaj) {
            EXPECT_EQ(boxes.asked().last().icon, controls::Icon::Information);
        }
        EXPECT_EQ(kapandı, d.mesaj == nullptr);
        EXPECT_EQ(hareket(d.çıkışMı ? "Cikis" : "Giris", işlemNo).value(1), QString::fromUtf8(d.kalan));
        // The reason the opener preselected from the row is the one written back.
        if (d.çıkışMı) {
            EXPECT_EQ(hareket("Cikis", işlemNo).value(2), QStringLiteral("3"));
        }
        // A saved change rebuilds the window, which then has no row selected.
        EXPECT_EQ(pencere.yenilemeler, d.mesaj ? 0 : 1);
        if (!d.mesaj) {
            EXPECT_EQ(pencere.seçili, -1);
        }
        // Back to the starting figures for the next case.
        db.execute(QStringLiteral("UPDATE CikisIslemleriTablosu SET CikisMiktari=4 WHERE IslemNo=%1").arg(çıkışDört));
        db.execute(QStringLiteral("UPDATE GirisIslemleriTablosu SET GirisMiktari=10 WHERE IslemNo=%1").arg(girişOn));
    }
}

TEST_F(HareketDeğiştirme, HundredthsMakeEqualTotalsEqualWhateverBinaryFractionsWouldMakeOfThem)
{
    // Product 3: 0,30 entered, 0,10 and 0,20 issued: exactly nothing left, which the rule allows.
    giriş(3, 1, "0.3");
    const qint64 onda = çıkış(3, 1, "0.1");
    çıkış(3, 2, "0.2");
    listele(true, 3);
    satırıSeç(onda);
    auto& d = Formlar::Al<ÇıkışİşlemiDeğiştirFormu>();
    d.ÇıkışTarihiKutusu->setDate(QDate(2026, 3, 2));
    d.ÇıkışMiktarıKutusu->setText(pencere.SeçiliHareketHücresi(5));
    d.ÇıkışNedeniKutusu->setListIndex(0);
    EXPECT_TRUE(göster<ÇıkışİşlemiDeğiştirFormu>(d, [&](ÇıkışİşlemiDeğiştirFormu& dialog) {
        sürme::odakla(dialog.ÇıkışTarihiKutusu);
        dialog.ÇıkışTarihiKutusu->setDate(QDate(2026, 3, 4));
        sürme::tıkla(dialog.KaydetDüğmesi);
    }));
    EXPECT_EQ(sorulanlar(), QStringList());
    EXPECT_EQ(hareket("Cikis", onda), QStringList({"04.03.2026", "0,1", "0"}));
}

TEST_F(HareketDeğiştirme, ADateOnlyChangeIsStillCheckedAgainstTheTotalsTheDatabaseHoldsNow)
{
    auto& d = çıkışDialoğu(çıkışDört);
    // Another program issues 6 more after the list was filled: 16 issued against 15 entered.
    db.openAnother()->execute(QStringLiteral("INSERT INTO CikisIslemleriTablosu (AliciFirmaNo, UrunNo, DepoNo, CikisiYapan, "
                                             "CikisNedeni, IslemTarihi, CikisMiktari) VALUES (2, 1, 2, 1, 0, #3/4/2026#, 6)"));
    EXPECT_FALSE(göster<ÇıkışİşlemiDeğiştirFormu>(d, [&](ÇıkışİşlemiDeğiştirFormu& dialog) {
        sürme::odakla(dialog.ÇıkışTarihiKutusu);
        dialog.ÇıkışTarihiKutusu->setDate(QDate(2026, 3, 3));
        sürme::tıkla(dialog.KaydetDüğmesi);
    }));
    EXPECT_EQ(sorulanlar(), QStringList({kÇıkışStokMesajı}));
    EXPECT_EQ(hareket("Cikis", çıkışDört), QStringList({"02.03.2026", "4", "3"}));

    // Lowering the entry of 10 by one is refused as well once the other program's exit counts.
    göster<GirişİşlemiDeğiştirFormu>(girişDialoğu(girişOn), [&](GirişİşlemiDeğiştirFormu& dialog) {
        miktarıKaydet(dialog, dialog.GirişMiktarıKutusu, "9");
    });
    EXPECT_EQ(sorulanlar(), QStringList({kGirişStokMesajı}));
    EXPECT_EQ(hareket("Giris", girişOn).value(1), QStringLiteral("10"));
}

TEST_F(HareketDeğiştirme, ASavedExitTakesItsDateQuantityAndReasonAndTheWindowIsRebuilt)
{
    // A refused try leaves the dialog open with what the user gave; the next one is saved.
    EXPECT_TRUE(göster<ÇıkışİşlemiDeğiştirFormu>(çıkışDialoğu(çıkışAltı), [&](ÇıkışİşlemiDeğiştirFormu& d) {
        sürme::odakla(d.ÇıkışTarihiKutusu);
        d.ÇıkışTarihiKutusu->setDate(QDate(2025, 12, 31));
        sürme::odakla(d.ÇıkışNedeniKutusu);
        d.ÇıkışNedeniKutusu->setListIndex(6);
        miktarıKaydet(d, d.ÇıkışMiktarıKutusu, "1234,5");
        EXPECT_EQ(d.ÇıkışMiktarıKutusu->text(), QStringLiteral("1.234,50"));
        miktarıKaydet(d, d.ÇıkışMiktarıKutusu, "2,5");
    }));
    EXPECT_EQ(sorulanlar(), QStringList({kÇıkışStokMesajı}));
    EXPECT_EQ(hareket("Cikis", çıkışAltı), QStringList({"31.12.2025", "2,5", "6"}));
    EXPECT_EQ(pencere.yenilemeler, 1);
    EXPECT_EQ(pencere.satırlar[1][4], QStringLiteral("2,50"));
    // Nothing else changed.
    EXPECT_EQ(hareket("Cikis", çıkışDört), QStringList({"02.03.2026", "4", "3"}));
}

TEST_F(HareketDeğiştirme, AnEmptyOrNoughtQuantityIsRefusedBeforeTheStockRule)
{
    for (const char* miktar : {"", "0", "0,00", "0,001"}) {
        SCOPED_TRACE(miktar);
        göster<GirişİşlemiDeğiştirFormu>(girişDialoğu(girişOn), [&](GirişİşlemiDeğiştirFormu& d) {
            miktarıKaydet(d, d.GirişMiktarıKutusu, miktar);
            EXPECT_TRUE(d.GirişMiktarıKutusu->hasFocus());
        });
        EXPECT_EQ(sorulanlar(), QStringList({"Lütfen, GİRİŞ MİKTARINI giriniz!"}));
        göster<ÇıkışİşlemiDeğiştirFormu>(çıkışDialoğu(çıkışDört), [&](ÇıkışİşlemiDeğiştirFormu& d) {
            miktarıKaydet(d, d.ÇıkışMiktarıKutusu, miktar);
        });
        EXPECT_EQ(sorulanlar(), QStringList({"Lütfen, ÇIKIŞ MİKTARINI giriniz!"}));
    }
    EXPECT_EQ(hareket("Giris", girişOn).value(1), QStringLiteral("10"));
    EXPECT_EQ(hareket("Cikis", çıkışDört).value(1), QStringLiteral("4"));
}

// A wheel notch over the date box or the reason list while the user is in another box changes
// neither, takes no focus and leaves Kaydet waiting; in the box the user is in, it changes it.
TEST_F(HareketDeğiştirme, TheWheelChangesOnlyTheBoxTheUserIsIn)
{
    QDate tarih;
    int neden = -1;
    bool kaydet = true;
    göster<ÇıkışİşlemiDeğiştirFormu>(çıkışDialoğu(çıkışDört), [&](ÇıkışİşlemiDeğiştirFormu& d) {
        sürme::odakla(d.ÇıkışMiktarıKutusu);
        sürme::tekerlekÇevir(d.ÇıkışTarihiKutusu);
        sürme::tekerlekÇevir(d.ÇıkışNedeniKutusu);
        sürme::tekerlekÇevir(d.ÇıkışNedeniKutusu, -1);
        tarih = d.ÇıkışTarihiKutusu->date();
        neden = d.ÇıkışNedeniKutusu->listIndex();
        kaydet = d.KaydetDüğmesi->isEnabled();
        EXPECT_EQ(QApplication::focusWidget(), d.ÇıkışMiktarıKutusu);

        sürme::odakla(d.ÇıkışNedeniKutusu);
        sürme::tekerlekÇevir(d.ÇıkışNedeniKutusu, -1);
        EXPECT_EQ(d.ÇıkışNedeniKutusu->listIndex(), 4);
        sürme::odakla(d.ÇıkışTarihiKutusu);
        sürme::tekerlekÇevir(d.ÇıkışTarihiKutusu);
        EXPECT_EQ(d.ÇıkışTarihiKutusu->date(), QDate(2026, 3, 3));
        EXPECT_TRUE(d.KaydetDüğmesi->isEnabled());
        sürme::tıkla(d.İptalDüğmesi);
    });
    EXPECT_EQ(tarih, QDate(2026, 3, 2));
    EXPECT_EQ(neden, 3);
    EXPECT_FALSE(kaydet);
    EXPECT_EQ(sorulanlar(), QStringList());
    EXPECT_EQ(hareket("Cikis", çıkışDört), QStringList({"02.03.2026", "4", "3"}));
}

TEST_F(HareketDeğiştirme, AnExitWithoutAReasonIsRefusedAfterTheStockRule)
{
    auto& d = çıkışDialoğu(çıkışDört);
    d.ÇıkışNedeniKutusu->setListIndex(-1);
    göster<ÇıkışİşlemiDeğiştirFormu>(d, [&](ÇıkışİşlemiDeğiştirFormu& dialog) {
        miktarıKaydet(dialog, dialog.ÇıkışMiktarıKutusu, "9,01");
        miktarıKaydet(dialog, dialog.ÇıkışMiktarıKutusu, "9");
        EXPECT_TRUE(dialog.ÇıkışNedeniKutusu->hasFocus());
    });
    EXPECT_EQ(sorulanlar(), QStringList({kÇıkışStokMesajı, "Lütfen ÇIKIŞ NEDENİ'ni belirtiniz."}));
    EXPECT_EQ(hareket("Cikis", çıkışDört), QStringList({"02.03.2026", "4", "3"}));
}

TEST_F(HareketDeğiştirme, AMovementDeletedMeanwhileIsRefusedAndNothingIsWritten)
{
    auto& d = girişDialoğu(girişBeş);
    db.openAnother()->execute(QStringLiteral("DELETE * FROM GirisIslemleriTablosu WHERE IslemNo= %1").arg(girişBeş));
    // With nothing left to change, the window is rebuilt without the movement and the dialog closes.
    EXPECT_TRUE(göster<GirişİşlemiDeğiştirFormu>(d, [&](GirişİşlemiDeğiştirFormu& dialog) {
        miktarıKaydet(dialog, dialog.GirişMiktarıKutusu, "6");
    }));
    EXPECT_EQ(sorulanlar(), QStringList({"Bu hareket bulunamadı!"}));
    EXPECT_EQ(db.value(QStringLiteral("SELECT Count(*) FROM GirisIslemleriTablosu WHERE UrunNo=1")).toInteger(), 2);
    EXPECT_EQ(pencere.yenilemeler, 1);
}

TEST_F(HareketDeğiştirme, CancellingWritesNothing)
{
    for (bool esc : {false, true}) {
        EXPECT_TRUE(göster<ÇıkışİşlemiDeğiştirFormu>(çıkışDialoğu(çıkışDört), [&](ÇıkışİşlemiDeğiştirFormu& d) {
            yazVeÇık(d.ÇıkışMiktarıKutusu, "1", d.ÇıkışTarihiKutusu);
            if (esc) sürme::esc();
            else sürme::tıkla(d.İptalDüğmesi);
        }));
    }
    EXPECT_EQ(sorulanlar(), QStringList());
    EXPECT_EQ(hareket("Cikis", çıkışDört), QStringList({"02.03.2026", "4", "3"}));
    EXPECT_EQ(pencere.yenilemeler, 0);
}

// Two desks on one file, each with a connection of its own: product 1 holds 20 in the first
// warehouse, with one exit of 10 from there to the first customer; the dialog is one desk's, the
// other desk writes through its own connection while the dialog is open.
class BaşkaMasa : public HareketDüzeltmeTest {
protected:
    BaşkaMasa() : girişNo(giriş(1, 1, "20")), çıkışNo(çıkış(1, 1, "10")), masa(db.openAnother()) {}

    // The other desk's statements; %1 stands for the exit's number, %2 for the entry's.
    void başkasıYazar(const std::vector<const char*>& komutlar)
    {
        for (const char* komut : komutlar)
            masa->execute(QString::fromUtf8(komut)
                              .replace(QStringLiteral("%1"), QString::number(çıkışNo))
                              .replace(QStringLiteral("%2"), QString::number(girişNo)));
    }

    // The stored date, quantity and reason of a movement; empty when it is gone.
    QStringList hareket(bool çıkış)
    {
        const QString tür = çıkış ? QStringLiteral("Cikis") : QStringLiteral("Giris");
        return satırlar(QStringLiteral("SELECT IslemTarihi, %1Miktari, %1Nedeni FROM %1IslemleriTablosu WHERE IslemNo=%2")
                            .arg(tür)
                            .arg(çıkış ? çıkışNo : girişNo))
            .value(0);
    }
    // Product 1 in the first warehouse, entered less issued, as the stored rows give it.
    QString stok()
    {
        const auto toplam = [&](const char* sql) { return regional::cents(db.value(QString::fromUtf8(sql)).toDouble()); };
        return regional::formatCents(toplam("SELECT Sum(GirisMiktari) FROM GirisIslemleriTablosu WHERE UrunNo=1 AND DepoNo=1") -
                                     toplam("SELECT Sum(CikisMiktari) FROM CikisIslemleriTablosu WHERE UrunNo=1 AND DepoNo=1"));
    }
    qint64 iadeSayısı() { return db.value(QStringLiteral("SELECT Count(*) FROM IadeBilgileriTablosu")).toInteger(); }

    qint64 girişNo, çıkışNo;
    std::unique_ptr<jet::Connection> masa;
};

const char* const kİade4[] = {"UPDATE CikisIslemleriTablosu SET CikisMiktari= '6' WHERE IslemNo= %1",
                              "INSERT INTO IadeBilgileriTablosu (IslemNo, UrunNo, FirmaNo, DepoNo, IadeTarihi, IadeMiktari) "
                              "VALUES (%1, 1, 1, 1, #3/5/2026#, '4')"};

TEST_F(BaşkaMasa, AChangeIsWrittenOnlyOverTheMovementAsTheDialogOpenedIt)
{
    const struct {
        const char* ne;
        bool çıkışMı;                       // the exit's dialog, else the entry's
        std::vector<const char*> başkası;   // what the other desk writes while the dialog is open
        bool açılmadan;                     // ... or after the list was filled, before the dialog opened
        QString söylenen;                   // what the user is told on saving; empty: nothing, saved
        QStringList hareketSonra;           // the movement's date, quantity and reason; empty: gone
        QStringList gösterilen;             // the dialog after the refusal: date, quantity (reason)
        const char* stokSonra;
        int iadeler;
    } durumlar[] = {
        // The exit's dialog; the user types 8 over the 10 shown.
        {"exit, nothing meanwhile", true, {}, false, {}, {"02.03.2026", "8", "0"}, {}, "12,00", 0},
        {"exit, 4 returned", true, {kİade4[0], kİade4[1]}, false, kBaşkasıDeğiştirdi,
         {"02.03.2026", "6", "0"}, {"02.03.2026", "6,00", "SATIŞ"}, "14,00", 1},
        {"exit, 4 returned after the list was filled", true, {kİade4[0], kİade4[1]}, true,
         kBaşkasıDeğiştirdi, {"02.03.2026", "6", "0"}, {"02.03.2026", "6,00", "SATIŞ"}, "14,00", 1},
        {"exit, all returned", true,
         {"DELETE * FROM CikisIslemleriTablosu WHERE IslemNo= %1",
          "INSERT INTO IadeBilgileriTablosu (IslemNo, UrunNo, FirmaNo, DepoNo, IadeTarihi, IadeMiktari) "
          "VALUES (%1, 1, 1, 1, #3/5/2026#, '10')"},
         false, kBulunamadı, {}, {}, "20,00", 1},
        {"exit, its quantity changed", true, {"UPDATE CikisIslemleriTablosu SET CikisMiktari= '9' WHERE IslemNo= %1"}, false,
         kBaşkasıDeğiştirdi, {"02.03.2026", "9", "0"}, {"02.03.2026", "9,00", "SATIŞ"}, "11,00", 0},
        {"exit, a hundredth off", true, {"UPDATE CikisIslemleriTablosu SET CikisMiktari= 10.01 WHERE IslemNo= %1"}, false,
         kBaşkasıDeğiştirdi, {"02.03.2026", "10,01", "0"}, {"02.03.2026", "10,01", "SATIŞ"}, "9,99", 0},
        {"exit, its date changed", true, {"UPDATE CikisIslemleriTablosu SET IslemTarihi= #3/3/2026# WHERE IslemNo= %1"}, false,
         kBaşkasıDeğiştirdi, {"03.03.2026", "10", "0"}, {"03.03.2026", "10,00", "SATIŞ"}, "10,00", 0},
        {"exit, its reason changed", true, {"UPDATE CikisIslemleriTablosu SET CikisNedeni= 2 WHERE IslemNo= %1"}, false,
         kBaşkasıDeğiştirdi, {"02.03.2026", "10", "2"}, {"02.03.2026", "10,00", "İŞÇİLİK"}, "10,00", 0},
        {"exit, moved to another warehouse by another program", true,
         {"UPDATE CikisIslemleriTablosu SET DepoNo= 2 WHERE IslemNo= %1"}, false, kBaşkasıDeğiştirdi,
         {"02.03.2026", "10", "0"}, {"02.03.2026", "10,00", "SATIŞ"}, "20,00", 0},
        {"exit, given another customer by another program", true,
         {"UPDATE CikisIslemleriTablosu SET AliciFirmaNo= 2 WHERE IslemNo= %1"}, false, kBaşkasıDeğiştirdi,
         {"02.03.2026", "10", "0"}, {"02.03.2026", "10,00", "SATIŞ"}, "10,00", 0},
        {"exit, deleted", true, {"DELETE * FROM CikisIslemleriTablosu WHERE IslemNo= %1"}, false, kBulunamadı, {}, {},
         "20,00", 0},
        {"exit, saved again as it was", true, {"UPDATE CikisIslemleriTablosu SET CikisMiktari= '10' WHERE IslemNo= %1"}, false,
         {}, {"02.03.2026", "8", "0"}, {}, "12,00", 0},
        {"exit, another exit from its warehouse", true,
         {"INSERT INTO CikisIslemleriTablosu (AliciFirmaNo, UrunNo, DepoNo, CikisiYapan, CikisNedeni, IslemTarihi, CikisMiktari) "
          "VALUES (2, 1, 1, 2, 0, #3/4/2026#, 3)"},
         false, {}, {"02.03.2026", "8", "0"}, {}, "9,00", 0},
        // The entry's dialog; the user types 15 over the 20 shown.
        {"entry, nothing meanwhile", false, {}, false, {}, {"01.03.2026", "15", "1"}, {}, "5,00", 0},
        {"entry, 4 of the exit returned", false, {kİade4[0], kİade4[1]}, false, {}, {"01.03.2026", "15", "1"}, {}, "9,00", 1},
        {"entry, its quantity changed", false, {"UPDATE GirisIslemleriTablosu SET GirisMiktari= '25' WHERE IslemNo= %2"}, false,
         kBaşkasıDeğiştirdi, {"01.03.2026", "25", "1"}, {"01.03.2026", "25,00"}, "15,00", 0},
        {"entry, its quantity changed after the list was filled", false,
         {"UPDATE GirisIslemleriTablosu SET GirisMiktari= '25' WHERE IslemNo= %2"}, true, kBaşkasıDeğiştirdi,
         {"01.03.2026", "25", "1"}, {"01.03.2026", "25,00"}, "15,00", 0},
        {"entry, deleted", false, {"DELETE * FROM GirisIslemleriTablosu WHERE IslemNo= %2"}, false, kBulunamadı, {}, {},
         "-10,00", 0},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        db.execute(QStringLiteral("DELETE * FROM IadeBilgileriTablosu"));
        db.execute(QStringLiteral("DELETE * FROM CikisIslemleriTablosu"));
        db.execute(QStringLiteral("DELETE * FROM GirisIslemleriTablosu"));
        girişNo = giriş(1, 1, "20");
        çıkışNo = çıkış(1, 1, "10");
        const qsizetype önce = boxes.asked().size();
        QStringList gösterilen;
        const auto kaydet = [&](QDialog& dialog, QDateEdit* tarih, QLineEdit* miktar, QPushButton* kaydetDüğmesi, const char* yeni) {
            if (!d.açılmadan) başkasıYazar(d.başkası);
            yazVeÇık(miktar, QString::fromUtf8(yeni), kaydetDüğmesi);
            sürme::tıkla(kaydetDüğmesi);
            if (!dialog.isVisible()) return;
            EXPECT_TRUE(miktar->hasFocus());
            gösterilen = {tarih->date().toString(QStringLiteral("dd.MM.yyyy")), miktar->text()};
        };
        bool kapandı = false;
        if (d.çıkışMı) {
            auto& dialog = çıkışDialoğu(çıkışNo);
            if (d.açılmadan) başkasıYazar(d.başkası);
            kapandı = göster<ÇıkışİşlemiDeğiştirFormu>(dialog, [&](ÇıkışİşlemiDeğiştirFormu& açık) {
                kaydet(açık, açık.ÇıkışTarihiKutusu, açık.ÇıkışMiktarıKutusu, açık.KaydetDüğmesi, "8");
                if (!gösterilen.isEmpty()) gösterilen << açık.ÇıkışNedeniKutusu->currentText();
            });
        } else {
            auto& dialog = girişDialoğu(girişNo);
            if (d.açılmadan) başkasıYazar(d.başkası);
            kapandı = göster<GirişİşlemiDeğiştirFormu>(dialog, [&](GirişİşlemiDeğiştirFormu& açık) {
                kaydet(açık, açık.GirişTarihiKutusu, açık.GirişMiktarıKutusu, açık.KaydetDüğmesi, "15");
            });
        }
        EXPECT_EQ(sorulanlar(), d.söylenen.isEmpty() ? QStringList() : QStringList{d.söylenen});
        if (!d.söylenen.isEmpty() && boxes.asked().size() > önce) {
            EXPECT_EQ(boxes.asked().last().icon, controls::Icon::Information);
            EXPECT_EQ(boxes.asked().last().buttons, controls::Buttons::Ok);
        }
        // A refused change stays open on the movement as it stands now; a saved one, or one whose
        // movement is gone, rebuilds the window and closes.
        const bool reddedildi = !d.gösterilen.isEmpty();
        EXPECT_EQ(kapandı, !reddedildi);
        EXPECT_EQ(gösterilen, d.gösterilen);
        EXPECT_EQ(pencere.yenilemeler, reddedildi ? 0 : 1);
        EXPECT_EQ(hareket(d.çıkışMı), d.hareketSonra);
        EXPECT_EQ(stok(), QString::fromUtf8(d.stokSonra));
        EXPECT_EQ(iadeSayısı(), d.iadeler);
    }
}

// The issue's own road: a return made at the other desk is kept, and the user, shown the exit as it
// stands now, lowers it from there.
TEST_F(BaşkaMasa, TheUserToldOfAReturnMeanwhileDecidesAgainOnTheExitAsItStandsNow)
{
    auto& dialog = çıkışDialoğu(çıkışNo);
    EXPECT_TRUE(göster<ÇıkışİşlemiDeğiştirFormu>(dialog, [&](ÇıkışİşlemiDeğiştirFormu& d) {
        EXPECT_EQ(d.ÇıkışMiktarıKutusu->text(), QStringLiteral("10,00"));
        başkasıYazar({kİade4[0], kİade4[1]});
        yazVeÇık(d.ÇıkışMiktarıKutusu, "8", d.KaydetDüğmesi);
        sürme::tıkla(d.KaydetDüğmesi);
        EXPECT_EQ(sorulanlar(), QStringList{kBaşkasıDeğiştirdi});
        if (!boxes.asked().isEmpty()) {
            EXPECT_EQ(boxes.asked().last().title, SürümBilgisi().ÜrünAdı);
        }
        EXPECT_EQ(d.ÇıkışMiktarıKutusu->text(), QStringLiteral("6,00"));
        EXPECT_EQ(stok(), QStringLiteral("14,00"));
        ASSERT_TRUE(d.isVisible());
        // What was 10 shipped and 4 back is now to be 8 shipped: 4 out.
        yazVeÇık(d.ÇıkışMiktarıKutusu, "4", d.KaydetDüğmesi);
        sürme::tıkla(d.KaydetDüğmesi);
    }));
    EXPECT_EQ(sorulanlar(), QStringList());
    EXPECT_EQ(hareket(true), QStringList({"02.03.2026", "4", "0"}));
    EXPECT_EQ(stok(), QStringLiteral("16,00"));
    EXPECT_EQ(iadeSayısı(), 1);
    EXPECT_EQ(pencere.yenilemeler, 1);
}

}  // namespace
