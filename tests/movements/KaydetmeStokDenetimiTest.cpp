// The stock that exits and transfers take out of a warehouse, over adds and commits and against a
// second program on the same file: the commit checks each line against what the database holds
// at that moment, a line that no longer fits stays pending with the stock message, and no
// sequence takes the warehouse below nought. Quantities compare in hundredths.
#include "tests/movements/HareketFixture.h"

#include "platform/system/Regional.h"

#include <QApplication>

namespace {

enum class Tür { Çıkış, Transfer };

enum class Eylem {
    Seç,         // the source warehouse and the product chosen, as before an add
    Ekle,        // the whole line chosen, typed and added
    Kaydet,      // the list committed
    BaşkasıAlır  // another program issues from the source warehouse
};

struct Adım {
    Eylem ne;
    const char* miktar = nullptr;
    int karşı = 1;                     // the customer, or the second of the other warehouses
    bool reddedilir = false;           // refused with the stock message
    const char* gösterilen = nullptr;  // "Mevcut Sayı" afterwards, when checked
};

struct Durum {
    const char* ad;
    std::vector<const char*> girişler;  // into the source warehouse
    std::vector<Adım> adımlar;
    const char* kalanStok;  // in the source warehouse at the end
    int bekleyen;           // lines still pending at the end
};

class KaydetmeStokDenetimi : public HareketTest {
protected:
    YapılacakListeDüzeni& aç(Tür tür)
    {
        if (tür == Tür::Çıkış) return çıkışPenceresi();
        return transferPenceresi();
    }

    static QString stokMesajı(Tür tür)
    {
        return tür == Tür::Çıkış ? QStringLiteral("Çıkış yapacağınız MİKTAR stok mevcudundan fazla olamaz!")
                                 : QStringLiteral("Transfer miktarı mevcuttan FAZLA olamaz!");
    }

    void yap(Tür tür, YapılacakListeDüzeni& p, const Adım& adım)
    {
        switch (adım.ne) {
        case Eylem::Seç:
            depoSeç(p, 1), seç(p.ÜrünListesi, 1);
            return;
        case Eylem::Ekle:
            depoSeç(p, 1), seç(p.ÜrünListesi, 1);
            if (tür == Tür::Çıkış) {
                auto& ç = static_cast<ÇıkışİşlemleriFormu&>(p);
                seç(ç.FirmaListesi, adım.karşı);
                yazVeÇık(ç.ÇıkışıYapanKutusu, "AHMET YILMAZ", ç.ÇıkışMiktarıKutusu);
                yazVeÇık(ç.ÇıkışMiktarıKutusu, adım.miktar, ç.ListeyeEkleDüğmesi);
                ç.ÇıkışNedeniKutusu->setCurrentIndex(0);
            } else {
                auto& t = static_cast<DepodanDepoyaTransferFormu&>(p);
                seç(t.YeniDepoListesi, adım.karşı + 1);
                yazVeÇık(t.TransferiYapanKutusu, "AHMET YILMAZ", t.TransferMiktarıKutusu);
                yazVeÇık(t.TransferMiktarıKutusu, adım.miktar, t.ListeyeEkleDüğmesi);
            }
            sürme::tıkla(p.ListeyeEkleDüğmesi);
            return;
        case Eylem::Kaydet:
            sürme::tıkla(tür == Tür::Çıkış ? static_cast<ÇıkışİşlemleriFormu&>(p).ListeyiStoktanÇıkDüğmesi
                                           : static_cast<DepodanDepoyaTransferFormu&>(p).ListeyiTransferEtDüğmesi);
            return;
        case Eylem::BaşkasıAlır: {
            std::unique_ptr<jet::Connection> başkası = db.openAnother();
            başkası->execute(QStringLiteral("INSERT INTO CikisIslemleriTablosu (AliciFirmaNo, UrunNo, DepoNo, CikisiYapan, CikisNedeni, "
                                            "IslemTarihi, CikisMiktari) VALUES (2, 1, 1, 2, 0, #3/4/2026#, '%1')")
                                 .arg(QString::fromUtf8(adım.miktar)));
            return;
        }
        }
    }

    // The stock of product 1 in a warehouse, as the committed rows give it, with two decimals.
    QString stok(int depo)
    {
        const auto toplam = [&](const char* sql) {
            return db.value(QString::fromUtf8(sql).arg(depo)).toDouble();
        };
        return regional::formatCents(
            regional::cents(toplam("SELECT Sum(GirisMiktari) AS T FROM GirisIslemleriTablosu WHERE UrunNo= 1 AND DepoNo= %1") -
                            toplam("SELECT Sum(CikisMiktari) AS T FROM CikisIslemleriTablosu WHERE UrunNo= 1 AND DepoNo= %1")));
    }
};

TEST_F(KaydetmeStokDenetimi, NoSequenceOfAddsCommitsAndOtherExitsIssuesMoreThanTheWarehouseHolds)
{
    const Durum durumlar[] = {
        {"add 4, commit: the figure shows what the line leaves, before the commit and after; a line of 10 is then refused at "
         "its add",
         {"10"},
         {{Eylem::Ekle, "4"},
          {Eylem::Seç, nullptr, 1, false, "6,00"},
          {Eylem::Kaydet, nullptr, 1, false, "6,00"},
          {Eylem::Ekle, "10", 1, true},
          {Eylem::Ekle, "6"},
          {Eylem::Kaydet}},
         "0,00",
         0},
        {"another program issues between the add and the commit: the line stays pending, the figure 3 short of it",
         {"10"},
         {{Eylem::Ekle, "10"}, {Eylem::BaşkasıAlır, "3"}, {Eylem::Seç}, {Eylem::Kaydet, nullptr, 1, true, "-3,00"}},
         "7,00",
         1},
        {"what another program leaves is exactly the line: it is committed",
         {"10"},
         {{Eylem::Ekle, "4"}, {Eylem::BaşkasıAlır, "6"}, {Eylem::Kaydet}},
         "0,00",
         0},
        {"of two lines the first is committed and the second no longer fits",
         {"10"},
         {{Eylem::Ekle, "4", 1}, {Eylem::Ekle, "5", 2}, {Eylem::BaşkasıAlır, "3"}, {Eylem::Kaydet, nullptr, 1, true}},
         "3,00",
         1},
        {"entries of 0,10 and 0,20 hold 0,30 to the hundredth",
         {"0.1", "0.2"},
         {{Eylem::Ekle, "0,31", 1, true}, {Eylem::Ekle, "0,30"}, {Eylem::Seç}, {Eylem::Kaydet, nullptr, 1, false, "0,00"}},
         "0,00",
         0},
        {"a hundredth beyond what is left after another's exit stays pending",
         {"0.1", "0.2"},
         {{Eylem::Ekle, "0,3"}, {Eylem::BaşkasıAlır, "0,01"}, {Eylem::Kaydet, nullptr, 1, true}},
         "0,29",
         1},
    };
    for (const Tür tür : {Tür::Çıkış, Tür::Transfer}) {
        for (const Durum& durum : durumlar) {
            SCOPED_TRACE(std::string(tür == Tür::Çıkış ? "exit: " : "transfer: ") + durum.ad);
            db.execute(QStringLiteral("DELETE * FROM CikisIslemleriTablosu"));
            db.execute(QStringLiteral("DELETE * FROM GirisIslemleriTablosu"));
            for (const char* miktar : durum.girişler) girişYap(1, 1, miktar);
            Formlar::HepsiniKaldır();
            YapılacakListeDüzeni& p = aç(tür);
            sorulanlar();
            for (size_t i = 0; i < durum.adımlar.size(); ++i) {
                const Adım& adım = durum.adımlar[i];
                SCOPED_TRACE("step " + std::to_string(i + 1));
                yap(tür, p, adım);
                EXPECT_EQ(sorulanlar(), adım.reddedilir ? QStringList(stokMesajı(tür)) : QStringList());
                if (adım.reddedilir) {
                    EXPECT_EQ(boxes.asked().last().icon, controls::Icon::Information);
                }
                if (adım.gösterilen) {
                    EXPECT_EQ(p.MevcutÜrünSayısıKutusu->text(), QString::fromUtf8(adım.gösterilen));
                }
            }
            EXPECT_EQ(stok(1), QString::fromUtf8(durum.kalanStok));
            EXPECT_EQ(p.YapılacakListe().rowCount(), durum.bekleyen);
            // A transfer line is stored whole or not at all.
            EXPECT_EQ(db.value(QStringLiteral("SELECT Count(*) FROM GirisIslemleriTablosu WHERE GirisNedeni=99")),
                      db.value(QStringLiteral("SELECT Count(*) FROM CikisIslemleriTablosu WHERE CikisNedeni=99")));
            p.ListeyiTemizleDüğmesi->click();
        }
    }
}

}  // namespace
