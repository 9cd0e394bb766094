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

    // The user's part on the date box of every window, which leaves it at 28.02.2026; then each
    // window commits, and the dates it stored are read back.
    void herPenceredeKaydet(const std::function<void(QDateEdit*)>& yaz)
    {
        girişYap(1, 1, "50");
        const qint64 girişNo = giriş(2, 1, "10");
        const qint64 çıkışNo = çıkış(1, 1, "4");
        const struct {
            const char* pencere;
            std::function<QList<QStringList>()> kaydet;
        } durumlar[] = {
            {"entry",
             [&] {
                 auto& p = girişPenceresi();
                 yaz(p.GirişTarihiKutusu);
                 satırEkle(p, {1, "7", 0});
                 sürme::tıkla(p.ListeyiStoğaEkleDüğmesi);
                 return satırlar(QStringLiteral("SELECT IslemTarihi FROM GirisIslemleriTablosu WHERE GirisMiktari=7"));
             }},
            {"exit",
             [&] {
                 auto& p = çıkışPenceresi();
                 yaz(p.ÇıkışTarihiKutusu);
                 satırEkle(p, {1, "2", 0});
                 sürme::tıkla(p.ListeyiStoktanÇıkDüğmesi);
                 return satırlar(QStringLiteral("SELECT IslemTarihi FROM CikisIslemleriTablosu WHERE CikisMiktari=2"));
             }},
            {"transfer",
             [&] {
                 auto& p = transferPenceresi();
                 yaz(p.TransferTarihiKutusu);
                 satırEkle(p, {1, "3", 0});
                 sürme::tıkla(p.ListeyiTransferEtDüğmesi);
                 return satırlar(QStringLiteral("SELECT IslemTarihi FROM GirisIslemleriTablosu WHERE GirisNedeni=99 UNION ALL "
                                                "SELECT IslemTarihi FROM CikisIslemleriTablosu WHERE CikisNedeni=99"));
             }},
            {"return",
             [&] {
                 listele(true);
                 satırıSeç(çıkışNo);
                 göster<StoğaİadeEtFormu>(Formlar::Al<StoğaİadeEtFormu>(), [&](StoğaİadeEtFormu& d) {
                     yaz(d.İadeTarihiKutusu);
                     yazVeÇık(d.İadeMiktarıKutusu, "1", d.İadeEtDüğmesi);
                     sürme::tıkla(d.İadeEtDüğmesi);
                 });
                 return satırlar(QStringLiteral("SELECT IadeTarihi FROM IadeBilgileriTablosu"));
             }},
            {"exit change",
             [&] {
                 listele(true);
                 satırıSeç(çıkışNo);
                 göster<ÇıkışİşlemiDeğiştirFormu>(Formlar::Al<ÇıkışİşlemiDeğiştirFormu>(), [&](ÇıkışİşlemiDeğiştirFormu& d) {
                     d.ÇıkışMiktarıKutusu->setText(QStringLiteral("3,00"));
                     d.ÇıkışNedeniKutusu->setListIndex(0);
                     yaz(d.ÇıkışTarihiKutusu);
                     sürme::tıkla(d.KaydetDüğmesi);
                 });
                 return satırlar(QStringLiteral("SELECT IslemTarihi FROM CikisIslemleriTablosu WHERE IslemNo=%1").arg(çıkışNo));
             }},
            {"entry change",
             [&] {
                 listele(false, 2);
                 satırıSeç(girişNo);
                 göster<GirişİşlemiDeğiştirFormu>(Formlar::Al<GirişİşlemiDeğiştirFormu>(), [&](GirişİşlemiDeğiştirFormu& d) {
                     d.GirişMiktarıKutusu->setText(QStringLiteral("10,00"));
                     yaz(d.GirişTarihiKutusu);
                     sürme::tıkla(d.KaydetDüğmesi);
                 });
                 return satırlar(QStringLiteral("SELECT IslemTarihi FROM GirisIslemleriTablosu WHERE IslemNo=%1").arg(girişNo));
             }},
        };
        for (const auto& d : durumlar) {
            SCOPED_TRACE(d.pencere);
            const QList<QStringList> saklanan = d.kaydet();
            EXPECT_EQ(sorulanlar(), QStringList());
            ASSERT_FALSE(saklanan.isEmpty());
            for (const QStringList& satır : saklanan) EXPECT_EQ(satır, QStringList{"28.02.2026"});
            Formlar::HepsiniKaldır();
        }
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
        // A whole date after a click on any part: the keys beyond the part clicked read it from the
        // day, with or without its dots.
        {TarihGirişi::YılaTıklama, "28022025", QDate(2025, 2, 28), nullptr},
        {TarihGirişi::YılaTıklama, "15042026", QDate(2026, 4, 15), nullptr},
        {TarihGirişi::YılaTıklama, "15.4.2026", QDate(2026, 4, 15), nullptr},
        {TarihGirişi::AyaTıklama, "15042026", QDate(2026, 4, 15), nullptr},
        {TarihGirişi::AyaTıklama, "01.12.2025", QDate(2025, 12, 1), nullptr},
        {TarihGirişi::AyaTıklama, "1.4.2026", QDate(2026, 4, 1), nullptr},
        {TarihGirişi::GüneTıklama, "15.04.2025", QDate(2025, 4, 15), nullptr},
        {TarihGirişi::YılaTıklama, "2804\b52025", QDate(2025, 5, 28), nullptr},
        // Refused as typed, the box keeping the date it had before.
        {TarihGirişi::YılaTıklama, "31022026", QDate(2026, 2, 28), "31.02.2026"},
        {TarihGirişi::AyaTıklama, "31.4.2026", QDate(2026, 2, 28), "31.4.2026"},
        {TarihGirişi::YılaTıklama, "2802202", QDate(2026, 2, 28), "28.02.202"},
        {TarihGirişi::AyaTıklama, "300620", QDate(2026, 2, 28), "30.06.20"},
        // A dot after the part clicked ends it and the keys go on into the year; a dot with nothing
        // to end does nothing, and only a digit beyond the year reads them again from the day.
        {TarihGirişi::AyaTıklama, "04.", QDate(2026, 4, 28), nullptr},
        {TarihGirişi::AyaTıklama, "4.", QDate(2026, 4, 28), nullptr},
        {TarihGirişi::AyaTıklama, "04..", QDate(2026, 4, 28), nullptr},
        {TarihGirişi::AyaTıklama, ".", QDate(2026, 2, 28), nullptr},
        {TarihGirişi::AyaTıklama, "04.2025", QDate(2025, 4, 28), nullptr},
        {TarihGirişi::AyaTıklama, "4.2025.", QDate(2025, 4, 28), nullptr},
        {TarihGirişi::YılaTıklama, "2025.", QDate(2025, 2, 28), nullptr},
        {TarihGirişi::YılaTıklama, "2025..", QDate(2025, 2, 28), nullptr},
        {TarihGirişi::YılaTıklama, "25.", QDate(2026, 2, 28), "28.02.25"},
        {TarihGirişi::AyaTıklama, "04.20251", QDate(2026, 2, 28), "04.20.251"},
        // Backspace after a whole date takes back its last digits one by one, as before it.
        {TarihGirişi::Sekme, "04052027\b\b26", QDate(2026, 5, 4), nullptr},
        {TarihGirişi::YılaTıklama, "15.04.2027\b\b\b\b2026", QDate(2026, 4, 15), nullptr},
        {TarihGirişi::Sekme, "31032026\b", QDate(2026, 3, 31), "31.03.202"},
        {TarihGirişi::Sekme, "01042026\b\b\b\b\b\b\b\b", QDate(2026, 4, 1), nullptr},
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

TEST_F(TarihYazma, AWholeDateTypedAfterAClickOnAnyPartIsTheDateEveryWindowStores)
{
    herPenceredeKaydet([this](QDateEdit* kutu) { sürme::tamTarihleriYaz(kutu, [this] { return sorulanlar(); }, TarihMesajı); });
}

// A pasted text is read as typed keys, whatever it was pasted over: a date that does not exist
// and a text that is no date are refused with a word, never moved to another day nor ignored.
TEST_F(TarihYazma, APastedDateIsReadAsTypedKeysAndIsTheDateEveryWindowStores)
{
    herPenceredeKaydet(
        [this](QDateEdit* kutu) { sürme::yapıştırılanTarihleriDene(kutu, [this] { return sorulanlar(); }, TarihMesajı); });
}

// Escape drops what was typed, the box back to its date, and closes the window as it always does,
// with no word about the date, whichever date the digits made so far.
TEST_F(TarihYazma, EscapeDropsTheTypedDigitsAndClosesTheWindowWithoutAMessage)
{
    // What the date box shows as its window closes.
    struct Kapanış : QObject {
        QDateEdit* kutu = nullptr;
        QString görünen;
        bool eventFilter(QObject*, QEvent* olay) override
        {
            if (olay->type() == QEvent::Close) görünen = kutu->text();
            return false;
        }
    };
    const struct {
        TarihGirişi giriş;
        const char* tuşlar;
        bool kısayolla;  // the key as the window system delivers it, shortcut check first
    } durumlar[] = {
        {TarihGirişi::AltTuşu, "3102", true},      {TarihGirişi::AltTuşu, "3102", false},
        {TarihGirişi::YılaTıklama, "1503", true},  {TarihGirişi::YılaTıklama, "2025", false},
        {TarihGirişi::AyaTıklama, "1503202", true}, {TarihGirişi::GüneTıklama, "15.3", false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::string(d.tuşlar) + " after entry " + std::to_string(static_cast<int>(d.giriş)) +
                     (d.kısayolla ? " with the shortcut check" : " as a bare key press"));
        auto& p = girişPenceresi();
        p.GirişTarihiKutusu->setDate(QDate(2026, 2, 28));
        Kapanış kapanış;
        kapanış.kutu = p.GirişTarihiKutusu;
        p.installEventFilter(&kapanış);
        QPointer<QWidget> pencere(&p);
        sürme::tarihKutusunaGir(p.GirişTarihiKutusu, d.giriş, p.GirişiYapanKutusu, p.GirişMiktarıKutusu, Qt::Key_T);
        sürme::tuşlarıYaz(QString::fromLatin1(d.tuşlar));
        if (d.kısayolla) QTest::keyClick(p.GirişTarihiKutusu, Qt::Key_Escape);
        else sürme::esc();
        EXPECT_EQ(sorulanlar(), QStringList());
        EXPECT_TRUE(!pencere || !pencere->isVisible());
        EXPECT_EQ(kapanış.görünen, QStringLiteral("28.02.2026"));
        if (pencere) pencere->removeEventFilter(&kapanış);
        Formlar::HepsiniKaldır();
    }
}

}  // namespace
