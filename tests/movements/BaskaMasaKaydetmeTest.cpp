// Two desks on one file: the window's commit works on its own connection while another desk writes
// through the fixture's between the window's reading and its write. A line naming a record that is
// gone by the commit keeps the whole list from being written and tells the user which; a renamed
// record is still the same record; a person typed is one person, whichever desk stored it first.
#include "tests/movements/HareketFixture.h"

#include "app/shared/Kaynaklar.h"

namespace {

enum class Tür { Giriş, Çıkış, Transfer };

void PrintTo(Tür tür, std::ostream* akış)
{
    *akış << (tür == Tür::Giriş ? "entry" : tür == Tür::Çıkış ? "exit" : "transfer");
}

QString silinmişMesajı(int satır, const char* ad, const char* tür)
{
    return QStringLiteral("Listenizin %1. satırındaki \"%2\" adlı %3, başka bir kullanıcı tarafından SİLİNMİŞ!\r\n\r\n"
                          "Lütfen, bu satırı listeden çıkarıp yeniden deneyiniz.")
        .arg(satır)
        .arg(QString::fromUtf8(ad), QString::fromUtf8(tür));
}

// Product 1 stands in warehouse 1 and product 2 in warehouse 2, ten of each.
class BaşkaMasaKaydetme : public HareketTest {
protected:
    BaşkaMasaKaydetme()
    {
        girişYap(1, 1, "10");
        girişYap(2, 2, "10");
    }

    YapılacakListeDüzeni& aç(Tür tür)
    {
        if (tür == Tür::Giriş) return girişPenceresi();
        if (tür == Tür::Çıkış) return çıkışPenceresi();
        return transferPenceresi();
    }

    static controls::ComboBox* kişiKutusu(YapılacakListeDüzeni& p)
    {
        if (auto* g = dynamic_cast<GirişİşlemleriFormu*>(&p)) return g->GirişiYapanKutusu;
        if (auto* ç = dynamic_cast<ÇıkışİşlemleriFormu*>(&p)) return ç->ÇıkışıYapanKutusu;
        return static_cast<DepodanDepoyaTransferFormu&>(p).TransferiYapanKutusu;
    }

    static QPushButton* kaydetDüğmesi(YapılacakListeDüzeni& p)
    {
        if (auto* g = dynamic_cast<GirişİşlemleriFormu*>(&p)) return g->ListeyiStoğaEkleDüğmesi;
        if (auto* ç = dynamic_cast<ÇıkışİşlemleriFormu*>(&p)) return ç->ListeyiStoktanÇıkDüğmesi;
        return static_cast<DepodanDepoyaTransferFormu&>(p).ListeyiTransferEtDüğmesi;
    }

    // A line of 4 for the given records, in the order of the line's key columns: the entry's
    // supplier, product and warehouse; the exit's customer, product and warehouse; the transfer's
    // source, product and target.
    void ekle(YapılacakListeDüzeni& p, int a, int ürün, int b, const char* kişi)
    {
        QLineEdit* miktar = nullptr;
        if (auto* g = dynamic_cast<GirişİşlemleriFormu*>(&p)) {
            seç(g->FirmaListesi, a), seç(p.ÜrünListesi, ürün), seç(p.DepoListesi, b);
            miktar = g->GirişMiktarıKutusu;
        } else if (auto* ç = dynamic_cast<ÇıkışİşlemleriFormu*>(&p)) {
            depoSeç(p, b), seç(p.ÜrünListesi, ürün), seç(ç->FirmaListesi, a);
            ç->ÇıkışNedeniKutusu->setCurrentIndex(0);
            miktar = ç->ÇıkışMiktarıKutusu;
        } else {
            auto& t = static_cast<DepodanDepoyaTransferFormu&>(p);
            depoSeç(p, a), seç(p.ÜrünListesi, ürün), seç(t.YeniDepoListesi, b);
            miktar = t.TransferMiktarıKutusu;
        }
        yazVeÇık(kişiKutusu(p), kişi, miktar);
        yazVeÇık(miktar, "4", p.ListeyeEkleDüğmesi);
        sürme::tıkla(p.ListeyeEkleDüğmesi);
    }

    // The window's stored rows by the key columns of their lines (firm or source, product,
    // warehouse or target, person); a transfer's entry and exit rows must agree.
    QList<QStringList> kayıtlar(Tür tür)
    {
        if (tür == Tür::Giriş)
            return satırlar(QStringLiteral("SELECT SaticiFirmaNo, UrunNo, DepoNo, GirisiYapan FROM GirisIslemleriTablosu "
                                           "WHERE IslemTarihi= #3/5/2026# ORDER BY IslemNo"));
        if (tür == Tür::Çıkış)
            return satırlar(QStringLiteral("SELECT AliciFirmaNo, UrunNo, DepoNo, CikisiYapan FROM CikisIslemleriTablosu ORDER BY IslemNo"));
        const QList<QStringList> girişler = satırlar(QStringLiteral(
            "SELECT SaticiFirmaNo, UrunNo, DepoNo, GirisiYapan FROM GirisIslemleriTablosu WHERE GirisNedeni= 99 ORDER BY IslemNo"));
        EXPECT_EQ(satırlar(QStringLiteral("SELECT DepoNo, UrunNo, AliciFirmaNo, CikisiYapan FROM CikisIslemleriTablosu "
                                          "WHERE CikisNedeni= 99 ORDER BY IslemNo")),
                  girişler);
        return girişler;
    }

    // Movements naming a product, warehouse, person or firm the file no longer holds; a
    // transfer's firm fields name warehouses.
    qint64 yetimHareketler()
    {
        const QString ortak = QStringLiteral(
            "UrunNo NOT IN (SELECT UrunNo FROM UrunBilgileriTablosu) OR DepoNo NOT IN (SELECT DepoNo FROM DepoBilgileriTablosu) OR ");
        return db.value(QStringLiteral("SELECT Count(*) FROM GirisIslemleriTablosu WHERE ") + ortak +
                        QStringLiteral("GirisiYapan NOT IN (SELECT GirisCikisYapanNo FROM GirisCikisYapanlarTablosu) OR "
                                       "(GirisNedeni= 99 AND SaticiFirmaNo NOT IN (SELECT DepoNo FROM DepoBilgileriTablosu)) OR "
                                       "(GirisNedeni<> 99 AND SaticiFirmaNo NOT IN (SELECT FirmaNo FROM SaticiFirmaBilgileriTablosu))"))
                   .toInteger() +
               db.value(QStringLiteral("SELECT Count(*) FROM CikisIslemleriTablosu WHERE ") + ortak +
                        QStringLiteral("CikisiYapan NOT IN (SELECT GirisCikisYapanNo FROM GirisCikisYapanlarTablosu) OR "
                                       "(CikisNedeni= 99 AND AliciFirmaNo NOT IN (SELECT DepoNo FROM DepoBilgileriTablosu)) OR "
                                       "(CikisNedeni<> 99 AND AliciFirmaNo NOT IN (SELECT FirmaNo FROM AliciFirmaBilgileriTablosu))"))
                   .toInteger();
    }

    static QList<QStringList> liste(const controls::ListView& l)
    {
        QList<QStringList> satırlar_;
        for (int i = 0; i < l.rowCount(); ++i) satırlar_ << satır(l, i);
        return satırlar_;
    }

    qint64 kişiSayısı(const char* ad)
    {
        return db.value(QStringLiteral("SELECT Count(*) FROM GirisCikisYapanlarTablosu WHERE GirisCikisYapanAdi= '%1'")
                            .arg(QString::fromUtf8(ad)))
            .toInteger();
    }

    void başkasıYazar(const std::vector<const char*>& komutlar)
    {
        for (const char* komut : komutlar) db.execute(QString::fromUtf8(komut));
    }

    // What the user is told, as a box of the program's own: information, under the product's name.
    void söylenen(const QString& mesaj)
    {
        EXPECT_EQ(sorulanlar(), mesaj.isEmpty() ? QStringList() : QStringList(mesaj));
        if (!mesaj.isEmpty() && !boxes.asked().isEmpty()) {
            EXPECT_EQ(boxes.asked().last().icon, controls::Icon::Information);
            EXPECT_EQ(boxes.asked().last().title, SürümBilgisi().ÜrünAdı);
            EXPECT_EQ(boxes.asked().last().buttons, controls::Buttons::Ok);
        }
    }
};

// What the other desk does while a window holds its two lines: the first on product 1 in
// warehouse 1 for firm 1 (a transfer into warehouse 3), the second on product 2 in warehouse 2 for
// firm 2 (into warehouse 3).
struct Durum {
    const char* ne;
    std::vector<const char*> açılınca;  // after the window loaded, before the adds
    std::vector<const char*> arada;     // between the adds and the commit
    const char* kişi;                   // typed into the person box
    QString söylenen[3];                // entry, exit, transfer; empty: committed, nothing told
    const char* kişiNo;                 // the person the stored rows name
};

void PrintTo(const Durum& durum, std::ostream* akış)
{
    *akış << durum.ne;
}

const QString kÜrün2 = silinmişMesajı(2, "KETEN KUMAŞ", "ürün");
const QString kDepo2 = silinmişMesajı(2, "ŞUBE DEPO", "depo");

const Durum kDurumlar[] = {
    {"nothing meanwhile", {}, {}, "AHMET YILMAZ", {}, "1"},
    {"the second line's product deleted, its stock first",
     {},
     {"DELETE * FROM GirisIslemleriTablosu WHERE UrunNo= 2", "DELETE * FROM UrunBilgileriTablosu WHERE UrunNo= 2"},
     "AHMET YILMAZ",
     {kÜrün2, kÜrün2, kÜrün2},
     nullptr},
    {"warehouse 2 deleted, its stock first: the second line's, the transfer's source",
     {},
     {"DELETE * FROM GirisIslemleriTablosu WHERE DepoNo= 2", "DELETE * FROM DepoBilgileriTablosu WHERE DepoNo= 2"},
     "AHMET YILMAZ",
     {kDepo2, kDepo2, kDepo2},
     nullptr},
    {"warehouse 3 deleted: the transfer's target, no line's otherwise",
     {},
     {"DELETE * FROM DepoBilgileriTablosu WHERE DepoNo= 3"},
     "AHMET YILMAZ",
     {{}, {}, silinmişMesajı(1, "ARKA DEPO", "depo")},
     "1"},
    {"firm 2 deleted, supplier and customer: a transfer's firm fields name warehouse 2, which stands",
     {},
     {"DELETE * FROM SaticiFirmaBilgileriTablosu WHERE FirmaNo= 2", "DELETE * FROM AliciFirmaBilgileriTablosu WHERE FirmaNo= 2"},
     "AHMET YILMAZ",
     {silinmişMesajı(2, "BOĞAZİÇİ İPLİK", "satıcı firma"), silinmişMesajı(2, "DENİZ GİYİM", "müşteri firma"), {}},
     "1"},
    {"firm 2 and warehouse 2 renamed: the same records",
     {},
     {"UPDATE SaticiFirmaBilgileriTablosu SET FirmaAdi= 'YENİ FİRMA' WHERE FirmaNo= 2",
      "UPDATE AliciFirmaBilgileriTablosu SET FirmaAdi= 'YENİ FİRMA' WHERE FirmaNo= 2",
      "UPDATE DepoBilgileriTablosu SET DepoAdi= 'YENİ DEPO' WHERE DepoNo= 2"},
     "AHMET YILMAZ",
     {},
     "1"},
    {"VELİ stored by the other desk after the person box was loaded",
     {"INSERT INTO GirisCikisYapanlarTablosu (GirisCikisYapanAdi) VALUES ('veli')"},
     {},
     "VELİ",
     {},
     "3"},
    {"the person row stored at the add removed by another tool: the name is stored again",
     {},
     {"DELETE * FROM GirisCikisYapanlarTablosu WHERE GirisCikisYapanNo= 3"},
     "VELİ",
     {},
     "4"},
};

class BaşkaMasaDurumları : public BaşkaMasaKaydetme, public ::testing::WithParamInterface<std::tuple<Tür, Durum>> {};

TEST_P(BaşkaMasaDurumları, ACommitWritesNothingOfAListNamingARecordDeletedMeanwhileAndTellsWhich)
{
    const auto& [tür, durum] = GetParam();
    YapılacakListeDüzeni& p = aç(tür);
    başkasıYazar(durum.açılınca);
    const int hedef = tür == Tür::Transfer ? 3 : 0;
    ekle(p, 1, 1, hedef ? hedef : 1, durum.kişi);
    ekle(p, 2, 2, hedef ? hedef : 2, durum.kişi);
    ASSERT_EQ(sorulanlar(), QStringList());
    ASSERT_EQ(p.YapılacakListe().rowCount(), 2);
    const QList<QStringList> bekleyen = liste(p.YapılacakListe());
    const QString toplam = p.ToplamAğırlıkKutusu->text();
    başkasıYazar(durum.arada);

    sürme::tıkla(kaydetDüğmesi(p));
    const QString& mesaj = durum.söylenen[static_cast<int>(tür)];
    söylenen(mesaj);
    EXPECT_EQ(yetimHareketler(), 0);
    if (mesaj.isEmpty()) {
        const QString kişi = QString::fromUtf8(durum.kişiNo);
        const auto no = [](int sayı) { return QString::number(sayı); };
        EXPECT_EQ(kayıtlar(tür), QList<QStringList>({{"1", "1", no(hedef ? hedef : 1), kişi}, {"2", "2", no(hedef ? hedef : 2), kişi}}));
        EXPECT_EQ(p.YapılacakListe().rowCount(), 0);
    } else {
        // Nothing written, the list as it was for the user to take the line out.
        EXPECT_EQ(kayıtlar(tür), QList<QStringList>());
        EXPECT_EQ(liste(p.YapılacakListe()), bekleyen);
        EXPECT_EQ(p.ToplamAğırlıkKutusu->text(), toplam);
        EXPECT_TRUE(kaydetDüğmesi(p)->isEnabled());
    }
    // One person of the name typed, whichever desk stored it.
    EXPECT_EQ(kişiSayısı(durum.kişi), 1);
}

INSTANTIATE_TEST_SUITE_P(Pencereler, BaşkaMasaDurumları,
                         ::testing::Combine(::testing::Values(Tür::Giriş, Tür::Çıkış, Tür::Transfer), ::testing::ValuesIn(kDurumlar)));

// Desk A adds an exit for customer ALICI2; desk B deletes ALICI2, which no exit names yet. A's
// commit stores nothing and says so; with the line taken out, the rest is stored.
TEST_F(BaşkaMasaKaydetme, AnExitForACustomerDeletedMeanwhileIsNotStored)
{
    db.execute(QStringLiteral("INSERT INTO AliciFirmaBilgileriTablosu (FirmaAdi) VALUES ('ALICI2')"));
    KayıtSayıları = {3, 3, 3};
    auto& p = çıkışPenceresi();
    ekle(p, 1, 1, 1, "AHMET YILMAZ");
    ekle(p, 3, 2, 2, "AHMET YILMAZ");
    ASSERT_EQ(sorulanlar(), QStringList());
    db.execute(QStringLiteral("DELETE * FROM AliciFirmaBilgileriTablosu WHERE FirmaNo= 3"));

    sürme::tıkla(p.ListeyiStoktanÇıkDüğmesi);
    söylenen(silinmişMesajı(2, "ALICI2", "müşteri firma"));
    EXPECT_EQ(kayıtlar(Tür::Çıkış), QList<QStringList>());
    ASSERT_EQ(p.ÇıkışıYapılacakÜrünListesi->rowCount(), 2);

    p.ÇıkışıYapılacakÜrünListesi->setCurrentRow(1);
    sürme::tıkla(p.ÇıkışıListedenÇıkarDüğmesi);
    sürme::tıkla(p.ListeyiStoktanÇıkDüğmesi);
    söylenen({});
    EXPECT_EQ(kayıtlar(Tür::Çıkış), QList<QStringList>({{"1", "1", "1", "1"}}));
    EXPECT_EQ(yetimHareketler(), 0);
}

// Desk A's person box was loaded without VELİ; desk B records its first exit by VELİ, storing
// the person; A then types VELİ. One VELİ, both exits on it.
TEST_F(BaşkaMasaKaydetme, APersonStoredByTheOtherDeskAfterTheBoxLoadedIsTheSamePerson)
{
    auto& p = çıkışPenceresi();
    db.execute(QStringLiteral("INSERT INTO GirisCikisYapanlarTablosu (GirisCikisYapanAdi) VALUES ('VELİ')"));
    db.execute(QStringLiteral("INSERT INTO CikisIslemleriTablosu (AliciFirmaNo, UrunNo, DepoNo, CikisiYapan, CikisNedeni, "
                              "IslemTarihi, CikisMiktari) VALUES (2, 2, 2, 3, 0, #3/5/2026#, 1)"));
    ekle(p, 1, 1, 1, "VELİ");
    EXPECT_EQ(sürme::numaralıMetinler(*p.ÇıkışıYapanKutusu), QStringList({"AHMET YILMAZ=1", "VELİ=3", "ZEYNEP KAYA=2"}));
    sürme::tıkla(p.ListeyiStoktanÇıkDüğmesi);
    söylenen({});
    EXPECT_EQ(kişiSayısı("VELİ"), 1);
    EXPECT_EQ(satırlar(QStringLiteral("SELECT CikisiYapan FROM CikisIslemleriTablosu ORDER BY IslemNo")),
              QList<QStringList>({{"3"}, {"3"}}));
}

}  // namespace
