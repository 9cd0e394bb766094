// A change or a delete from the movements of one product that lowers the stock of the movement's
// warehouse (for a transfer, the receiving warehouse) never leaves it holding less than it has
// issued, however much the product holds in its other warehouses: the figure is read in hundredths
// in the transaction of the write, a refusal writes nothing and says so once, naming the
// warehouse. A correction that does not lower the stock of a warehouse already short, as an older
// database may hold one, is taken.
#include "movements/CikisIslemiDegistirFormu.h"
#include "movements/GirisIslemiDegistirFormu.h"
#include "platform/system/Regional.h"
#include "tests/movementlists/HareketListesiFixture.h"

#include <QPointer>

namespace {

using controls::Answer;

const QString kSilmeSorusu = QStringLiteral("Bu hareketi SİLMEK istediğinizden emin misiniz?");
const QString kTransferSorusu = QStringLiteral(
    "Bir TRANSFER işlemini silerseniz, buna ait tüm hareketler de silinir.\r\n\r\nDevam etmek istediğinizden emin misiniz?");
const QString kMerkezYetmez = QStringLiteral("\"MERKEZ DEPO\" adlı depoya giren miktar, bu depodan çıkan miktardan AZ olamaz!");
const QString kŞubeYetmez = QStringLiteral("\"ŞUBE DEPO\" adlı depoya giren miktar, bu depodan çıkan miktardan AZ olamaz!");

constexpr int kMerkez = 1;
constexpr int kŞube = 2;

enum class Eylem { GirişMiktarı, ÇıkışMiktarı, ÇıkışTarihi, GirişiSil, TransferiGirişindenSil, TransferiÇıkışındanSil };

class DepoStokDenetimi : public HareketListesiTest {
protected:
    // Product 1's stock in a warehouse as the database holds it: entered less issued, every reason.
    QString stok(int depo)
    {
        const auto toplam = [&](const char* tür) {
            return db.value(QStringLiteral("SELECT Sum(%1Miktari) FROM %1IslemleriTablosu WHERE UrunNo=1 AND DepoNo=%2")
                                .arg(QString::fromUtf8(tür))
                                .arg(depo))
                .toDouble();
        };
        return regional::formatNumber(toplam("Giris") - toplam("Cikis"));
    }
    QList<QStringList> hareketler()
    {
        return satırlar(QStringLiteral("SELECT IslemNo, DepoNo, IslemTarihi, GirisMiktari FROM GirisIslemleriTablosu ORDER BY IslemNo")) +
               satırlar(QStringLiteral("SELECT IslemNo, DepoNo, IslemTarihi, CikisMiktari FROM CikisIslemleriTablosu ORDER BY IslemNo"));
    }

    // The user's part in the change dialog; a refused change leaves it open, and İptal closes it.
    template <class F>
    void değiştir(ÜrünlereGöreStokHareketleriFormu& p, const std::function<void(F&)>& kullanıcı)
    {
        runner.then([&](QDialog& açık) {
            const QPointer<F> dialog(&dynamic_cast<F&>(açık));
            kullanıcı(*dialog);
            if (dialog && dialog->isVisible()) sürme::tıkla(dialog->İptalDüğmesi);
        });
        sürme::tıkla(p.HareketiDeğiştirDüğmesi);
        EXPECT_EQ(runner.pendingActions(), 0);
    }

    void uygula(ÜrünlereGöreStokHareketleriFormu& p, Eylem eylem, const char* yeni)
    {
        const auto miktar = [yeni](QLineEdit* kutu, QPushButton* kaydet) {
            yazVeÇık(kutu, QString::fromUtf8(yeni), kaydet);
            sürme::tıkla(kaydet);
        };
        switch (eylem) {
        case Eylem::GirişMiktarı:
            değiştir<GirişİşlemiDeğiştirFormu>(p, [&](auto& d) { miktar(d.GirişMiktarıKutusu, d.KaydetDüğmesi); });
            break;
        case Eylem::ÇıkışMiktarı:
            değiştir<ÇıkışİşlemiDeğiştirFormu>(p, [&](auto& d) { miktar(d.ÇıkışMiktarıKutusu, d.KaydetDüğmesi); });
            break;
        case Eylem::ÇıkışTarihi:
            değiştir<ÇıkışİşlemiDeğiştirFormu>(p, [&](auto& d) {
                sürme::odakla(d.ÇıkışTarihiKutusu);
                d.ÇıkışTarihiKutusu->setDate(QDate(2026, 3, 4));
                sürme::tıkla(d.KaydetDüğmesi);
            });
            break;
        case Eylem::GirişiSil:
        case Eylem::TransferiGirişindenSil:
        case Eylem::TransferiÇıkışındanSil:
            boxes.answer(Answer::Yes);
            sürme::tıkla(p.HareketiSilDüğmesi);
            break;
        }
    }

    struct Durum {
        const char* ad;
        std::function<int()> kur;  // records the movements; the number of the row acted on
        Eylem eylem;
        const char* yeni;
        QStringList sorulanlar;    // empty: written
        QStringList stoklar;       // MERKEZ DEPO, ŞUBE DEPO afterwards
        QStringList hareket = {};  // when given: the row's date and quantity afterwards
    };

    void dene(const Durum& d)
    {
        SCOPED_TRACE(d.ad);
        db.execute(QStringLiteral("DELETE FROM GirisIslemleriTablosu"));
        db.execute(QStringLiteral("DELETE FROM CikisIslemleriTablosu"));
        const int hedef = d.kur();
        const QList<QStringList> önce = hareketler();
        auto& p = hareketPenceresi();
        const bool girişler = d.eylem == Eylem::GirişMiktarı || d.eylem == Eylem::GirişiSil || d.eylem == Eylem::TransferiGirişindenSil;
        listele(p, 1, girişler ? 0 : 1);
        satırıSeç(*p.StokHareketleriListesi, hedef);
        const qsizetype sorulmuş = boxes.asked().size();

        uygula(p, d.eylem, d.yeni);

        const auto sorulan = boxes.asked().mid(sorulmuş);
        QStringList metinler;
        for (const auto& kutu : sorulan) metinler << kutu.text;
        // A delete asks its question first; a refusal's message follows it.
        const bool silme = d.eylem == Eylem::GirişiSil || d.eylem == Eylem::TransferiGirişindenSil ||
                           d.eylem == Eylem::TransferiÇıkışındanSil;
        const bool reddedilir = d.sorulanlar.size() > (silme ? 1 : 0);
        EXPECT_EQ(metinler, d.sorulanlar);
        if (reddedilir) {
            EXPECT_EQ(sorulan.value(sorulan.size() - 1).icon, silme ? controls::Icon::Exclamation : controls::Icon::Information);
            EXPECT_EQ(hareketler(), önce);
        } else {
            EXPECT_NE(hareketler(), önce);
        }
        EXPECT_EQ(QStringList({stok(kMerkez), stok(kŞube)}), d.stoklar);
        if (!d.hareket.isEmpty()) {
            const QString tür = girişler ? QStringLiteral("Giris") : QStringLiteral("Cikis");
            EXPECT_EQ(satırlar(QStringLiteral("SELECT IslemTarihi, %1Miktari FROM %1IslemleriTablosu WHERE IslemNo=%2").arg(tür).arg(hedef))
                          .value(0),
                      d.hareket);
        }
        Formlar::HepsiniKaldır();
    }
};

TEST_F(DepoStokDenetimi, ACorrectionNeverLeavesItsWarehouseHoldingLessThanItIssued)
{
    // MERKEZ DEPO received 10 and ŞUBE DEPO 50; 4 were issued from MERKEZ DEPO. The case acts on
    // the exit or on MERKEZ DEPO's entry.
    const auto temel = [this](bool giriştir) {
        return [this, giriştir] {
            const int girişNo = giriş({1, kMerkez, "10"});
            giriş({1, kŞube, "50"});
            const int çıkışNo = çıkış({1, kMerkez, "4"});
            return giriştir ? girişNo : çıkışNo;
        };
    };
    // MERKEZ DEPO received 10 and 4 and issued the given quantity: the entry of 10 is deleted.
    const auto ikiGiriş = [this](const char* çıkan) {
        return [this, çıkan] {
            const int silinen = giriş({1, kMerkez, "10"});
            giriş({1, kMerkez, "4"});
            giriş({1, kŞube, "50"});
            çıkış({1, kMerkez, çıkan});
            return silinen;
        };
    };
    // 40 moved from MERKEZ DEPO (50) to ŞUBE DEPO, which then issued 40; ŞUBE DEPO had its own
    // entry of the given quantity. The transfer's half that the case acts on.
    const auto transferSonrası = [this](const char* şubeGirişi, bool girişYarısı) {
        return [this, şubeGirişi, girişYarısı] {
            giriş({1, kMerkez, "50"});
            if (şubeGirişi) giriş({1, kŞube, şubeGirişi});
            const Transfer t = transfer(1, kMerkez, kŞube, "40");
            çıkış({1, kŞube, "40"});
            return girişYarısı ? t.giriş : t.çıkış;
        };
    };
    const Durum durumlar[] = {
        {"an exit raised past its warehouse, the product covering it", temel(false), Eylem::ÇıkışMiktarı, "30", {kMerkezYetmez},
         {"6,00", "50,00"}},
        {"an exit raised to its warehouse's stock", temel(false), Eylem::ÇıkışMiktarı, "10", {}, {"0,00", "50,00"}},
        {"an exit raised one hundredth beyond", temel(false), Eylem::ÇıkışMiktarı, "10,01", {kMerkezYetmez}, {"6,00", "50,00"}},
        {"an entry lowered to what its warehouse issued", temel(true), Eylem::GirişMiktarı, "4", {}, {"0,00", "50,00"}},
        {"an entry lowered one hundredth below", temel(true), Eylem::GirişMiktarı, "3,99", {kMerkezYetmez}, {"6,00", "50,00"}},
        {"an exit's date alone", temel(false), Eylem::ÇıkışTarihi, nullptr, {}, {"6,00", "50,00"}},
        {"an entry deleted down to what its warehouse issued", ikiGiriş("4"), Eylem::GirişiSil, nullptr, {kSilmeSorusu},
         {"0,00", "50,00"}},
        {"an entry deleted one hundredth below", ikiGiriş("4.01"), Eylem::GirişiSil, nullptr, {kSilmeSorusu, kMerkezYetmez},
         {"9,99", "50,00"}},
        {"a transfer whose receiving warehouse issued it, from its entry half", transferSonrası(nullptr, true), Eylem::TransferiGirişindenSil,
         nullptr, {kTransferSorusu, kŞubeYetmez}, {"10,00", "0,00"}},
        {"a transfer whose receiving warehouse issued it, from its exit half", transferSonrası(nullptr, false),
         Eylem::TransferiÇıkışındanSil, nullptr, {kTransferSorusu, kŞubeYetmez}, {"10,00", "0,00"}},
        {"a transfer whose receiving warehouse still covers its exits", transferSonrası("40", false), Eylem::TransferiÇıkışındanSil,
         nullptr, {kTransferSorusu}, {"50,00", "0,00"}},
    };
    for (const Durum& d : durumlar) dene(d);
}

TEST_F(DepoStokDenetimi, AWarehouseAlreadyShortTakesACorrectionThatDoesNotLowerItsStockAndRefusesOneThatDoes)
{
    // MERKEZ DEPO received 10 and issued 4 and 11: it stands at -5,00, as a database written before
    // the warehouse rule may hold it; ŞUBE DEPO received 50, so the product's totals allow every
    // case. The case acts on the exit of 4 or on the entry.
    const auto eksikMerkez = [this](bool giriştir) {
        return [this, giriştir] {
            const int girişNo = giriş({1, kMerkez, "10"});
            giriş({1, kŞube, "50"});
            const int çıkışNo = çıkış({1, kMerkez, "4"});
            çıkış({1, kMerkez, "11"});
            return giriştir ? girişNo : çıkışNo;
        };
    };
    const Durum durumlar[] = {
        {"an exit lowered", eksikMerkez(false), Eylem::ÇıkışMiktarı, "1", {}, {"-2,00", "50,00"}, {"01.03.2026", "1"}},
        {"an entry raised", eksikMerkez(true), Eylem::GirişMiktarı, "12", {}, {"-3,00", "50,00"}, {"01.03.2026", "12"}},
        // Stock is over every date: a new date alone leaves the warehouse as short as it was.
        {"an exit's date alone", eksikMerkez(false), Eylem::ÇıkışTarihi, nullptr, {}, {"-5,00", "50,00"}, {"04.03.2026", "4"}},
        {"an exit raised one hundredth", eksikMerkez(false), Eylem::ÇıkışMiktarı, "4,01", {kMerkezYetmez}, {"-5,00", "50,00"},
         {"01.03.2026", "4"}},
        {"an entry lowered one hundredth", eksikMerkez(true), Eylem::GirişMiktarı, "9,99", {kMerkezYetmez}, {"-5,00", "50,00"},
         {"01.03.2026", "10"}},
        {"an entry deleted", eksikMerkez(true), Eylem::GirişiSil, nullptr, {kSilmeSorusu, kMerkezYetmez}, {"-5,00", "50,00"},
         {"01.03.2026", "10"}},
    };
    for (const Durum& d : durumlar) dene(d);
}

}  // namespace
