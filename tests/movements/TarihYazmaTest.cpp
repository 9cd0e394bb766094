// A date typed into a date box lands as typed, whichever way the box was entered: the digits are
// read as one date, and a date that does not exist is refused with a message, never moved to
// another day.
#include "app/shared/GirisKutusuKurallari.h"
#include "movements/CikisIslemiDegistirFormu.h"
#include "movements/GirisIslemiDegistirFormu.h"
#include "movements/StogaIadeEtFormu.h"
#include "tests/movements/HareketDuzeltmeFixture.h"
#include "tests/support/TarihYazma.h"

namespace {

using sürme::TarihGirişi;

class TarihYazma : public HareketDüzeltmeTest {
protected:
    // Enters the box, types the keys, and leaves it with Tab.
    static void yazVeBırak(QDateEdit* kutu, TarihGirişi giriş, const char* tuşlar, QWidget* önceki, QWidget* sonraki,
                           Qt::Key altTuşu = Qt::Key_T)
    {
        sürme::tarihKutusunaGir(kutu, giriş, önceki, sonraki, altTuşu);
        sürme::tuşlarıYaz(QString::fromLatin1(tuşlar));
        sürme::sekmeyeBas();
    }
};

TEST_F(TarihYazma, TypedDigitsGiveTheirDateHoweverTheBoxWasEntered)
{
    auto& p = girişPenceresi();
    const QString yok = TarihMesajı(QStringLiteral("%1"));
    const struct {
        TarihGirişi giriş;
        const char* tuşlar;
        QDate tarih;         // what the box holds after leaving it
        const char* reddedilen;  // the date the message names, when it is refused
    } durumlar[] = {
        {TarihGirişi::Sekme, "31032026", QDate(2026, 3, 31), nullptr},
        {TarihGirişi::GeriSekme, "15012025", QDate(2025, 1, 15), nullptr},
        {TarihGirişi::AltTuşu, "31032026", QDate(2026, 3, 31), nullptr},
        {TarihGirişi::GüneTıklama, "01042026", QDate(2026, 4, 1), nullptr},
        {TarihGirişi::Sekme, "1.4.2026", QDate(2026, 4, 1), nullptr},
        {TarihGirişi::GeriSekme, "31.12.2025", QDate(2025, 12, 31), nullptr},
        {TarihGirişi::AltTuşu, "30\b1032026", QDate(2026, 3, 31), nullptr},
        {TarihGirişi::Sekme, "29022024", QDate(2024, 2, 29), nullptr},
        {TarihGirişi::Sekme, "29022025", QDate(2026, 2, 28), "29.02.2025"},
        {TarihGirişi::AltTuşu, "31022026", QDate(2026, 2, 28), "31.02.2026"},
        {TarihGirişi::GeriSekme, "00132026", QDate(2026, 2, 28), "00.13.2026"},
        // One part typed over after a click on it, the others kept; taken as the box is left.
        {TarihGirişi::GüneTıklama, "15", QDate(2026, 2, 15), nullptr},
        {TarihGirişi::GüneTıklama, "31", QDate(2026, 2, 28), "31.02.2026"},
        {TarihGirişi::AyaTıklama, "11", QDate(2026, 11, 28), nullptr},
        {TarihGirişi::AyaTıklama, "4", QDate(2026, 4, 28), nullptr},
        {TarihGirişi::YılaTıklama, "2024", QDate(2024, 2, 28), nullptr},
        {TarihGirişi::YılaTıklama, "25", QDate(2026, 2, 28), "28.02.25"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::string("typed ") + d.tuşlar + " after entry " + std::to_string(static_cast<int>(d.giriş)));
        p.GirişTarihiKutusu->setDate(QDate(2026, 2, 28));
        yazVeBırak(p.GirişTarihiKutusu, d.giriş, d.tuşlar, p.GirişiYapanKutusu, p.GirişMiktarıKutusu);
        EXPECT_EQ(p.GirişTarihiKutusu->date(), d.tarih);
        EXPECT_EQ(p.GirişTarihiKutusu->text(), d.tarih.toString(QStringLiteral("dd.MM.yyyy")));
        EXPECT_EQ(sorulanlar(), d.reddedilen ? QStringList{yok.arg(QString::fromLatin1(d.reddedilen))} : QStringList());
        EXPECT_EQ(QApplication::focusWidget(), p.GirişMiktarıKutusu);
    }
}

TEST_F(TarihYazma, ADateTypedAfterShiftTabIsTheDateTheCommitStores)
{
    auto& p = girişPenceresi();
    seç(p.FirmaListesi, 1), seç(p.ÜrünListesi, 2), seç(p.DepoListesi, 1);
    yazVeÇık(p.GirişiYapanKutusu, "AHMET YILMAZ", p.GirişMiktarıKutusu);
    yazVeBırak(p.GirişTarihiKutusu, TarihGirişi::GeriSekme, "28022026", p.GirişiYapanKutusu, p.GirişMiktarıKutusu);
    yazVeÇık(p.GirişMiktarıKutusu, "7", p.ListeyeEkleDüğmesi);
    sürme::tıkla(p.ListeyeEkleDüğmesi);
    EXPECT_EQ(p.GirişiYapılacakÜrünListesi->cellText(0, 5), QStringLiteral("28.02.2026"));
    sürme::tıkla(p.ListeyiStoğaEkleDüğmesi);
    EXPECT_EQ(sorulanlar(), QStringList());
    EXPECT_EQ(satırlar(QStringLiteral("SELECT IslemTarihi, GirisMiktari FROM GirisIslemleriTablosu")),
              QList<QStringList>({{"28.02.2026", "7"}}));
}

TEST_F(TarihYazma, EveryMovementWindowAndDialogReadsTheTypedDateAsOne)
{
    const qint64 çıkışNo = çıkış(1, 1, "4");
    listele(true);
    satırıSeç(çıkışNo);
    // Each runs the user's part on its date box while the window or dialog is up.
    using Kullanıcı = std::function<void(QDateEdit*)>;
    const struct {
        const char* pencere;
        std::function<void(const Kullanıcı&)> aç;
    } durumlar[] = {
        {"exit", [this](const Kullanıcı& k) { k(çıkışPenceresi().ÇıkışTarihiKutusu); }},
        {"transfer", [this](const Kullanıcı& k) { k(transferPenceresi().TransferTarihiKutusu); }},
        {"return",
         [this](const Kullanıcı& k) {
             göster<StoğaİadeEtFormu>(Formlar::Al<StoğaİadeEtFormu>(), [&](StoğaİadeEtFormu& d) { k(d.İadeTarihiKutusu); });
         }},
        {"exit change",
         [this](const Kullanıcı& k) {
             göster<ÇıkışİşlemiDeğiştirFormu>(Formlar::Al<ÇıkışİşlemiDeğiştirFormu>(),
                                             [&](ÇıkışİşlemiDeğiştirFormu& d) { k(d.ÇıkışTarihiKutusu); });
         }},
        {"entry change",
         [this](const Kullanıcı& k) {
             göster<GirişİşlemiDeğiştirFormu>(Formlar::Al<GirişİşlemiDeğiştirFormu>(),
                                             [&](GirişİşlemiDeğiştirFormu& d) { k(d.GirişTarihiKutusu); });
         }},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.pencere);
        QDate alınan, reddedilince;
        d.aç([&](QDateEdit* kutu) {
            kutu->setDate(QDate(2026, 2, 28));
            QTest::keyClick(kutu->window(), Qt::Key_T, Qt::AltModifier);
            ASSERT_EQ(QApplication::focusWidget(), kutu);
            sürme::tuşlarıYaz(QStringLiteral("31032026"));
            alınan = kutu->date();
            sürme::tuşlarıYaz(QStringLiteral("31022026"));
            reddedilince = kutu->date();
        });
        EXPECT_EQ(alınan, QDate(2026, 3, 31));
        EXPECT_EQ(reddedilince, QDate(2026, 3, 31));
        EXPECT_EQ(sorulanlar(), QStringList{TarihMesajı(QStringLiteral("31.02.2026"))});
        Formlar::HepsiniKaldır();
    }
}

}  // namespace
