// Returning a recorded exit to stock from the movements window of its product: a partial return
// lowers the exit to the remainder written exactly, a full one deletes it after a question, and
// either adds a return row with the exit's customer and warehouse; the return is decided on the
// exit as the database holds it when the button is pressed, and the two writes are one, made only
// over that exit; then the window is rebuilt and its row selected again.
#include "movements/StogaIadeEtFormu.h"
#include "tests/movements/HareketDuzeltmeFixture.h"
#include "tests/support/WhileAsked.h"

namespace {

const QString kFazla = QStringLiteral("İade edilecek miktar, ÇIKIŞ miktarını geçemez!");
const QString kTümü = QStringLiteral("Çıkış miktarının TÜMÜNÜ stoğa iade etmek istediğinizden emin misiniz?");
const QString kBulunamadı = QStringLiteral("Bu hareket bulunamadı!");
const QString kBaşkasıDeğiştirdi = QStringLiteral("Bu hareket, iade işlemi başladıktan sonra başka bir kullanıcı tarafından "
                                                  "DEĞİŞTİRİLDİ! Lütfen, güncel bilgileri kontrol edip tekrar deneyiniz!");

class StoğaİadeEtme : public HareketDüzeltmeTest {
protected:
    // Product 1: three exits, the second of 12,50 to the second customer out of the third warehouse.
    StoğaİadeEtme()
        : ilk(çıkış(1, 1, "3")), orta(çıkış(1, 3, "12.5", 4, 2)), son(çıkış(1, 2, "7"))
    {
        giriş(1, 1, "100");
        listele(true);
    }

    // The return action's part, then the user's: the quantity typed and the return button pressed.
    bool iadeEt(qint64 işlemNo, const char* miktar, const std::function<void(StoğaİadeEtFormu&)>& sonra = {})
    {
        satırıSeç(işlemNo);
        auto& d = Formlar::Al<StoğaİadeEtFormu>();
        d.İadeTarihiKutusu->setDate(clock.today());
        return göster<StoğaİadeEtFormu>(d, [&](StoğaİadeEtFormu& dialog) {
            yazVeÇık(dialog.İadeMiktarıKutusu, QString::fromUtf8(miktar), dialog.İadeEtDüğmesi);
            if (sonra) sonra(dialog);
            sürme::tıkla(dialog.İadeEtDüğmesi);
        });
    }

    QList<QStringList> çıkışlar()
    {
        return satırlar(QStringLiteral("SELECT IslemNo, CikisMiktari FROM CikisIslemleriTablosu WHERE UrunNo=1 ORDER BY IslemNo"));
    }
    QList<QStringList> iadeler()
    {
        return satırlar(QStringLiteral("SELECT IslemNo, UrunNo, FirmaNo, DepoNo, IadeTarihi, IadeMiktari FROM IadeBilgileriTablosu "
                                       "ORDER BY IadeNo"));
    }
    static QStringList n(qint64 işlemNo, const char* miktar) { return {QString::number(işlemNo), QString::fromUtf8(miktar)}; }

    qint64 ilk, orta, son;
};

TEST_F(StoğaİadeEtme, APartialReturnLowersTheExitExactlyAndRecordsTheReturn)
{
    const struct {
        const char* iade;
        const char* kalan;       // the exit's quantity afterwards
        const char* iadeMiktarı; // as the return row keeps it
    } durumlar[] = {
        {"5", "7,5", "5"},
        {"0,1", "12,4", "0,1"},
        {"12,49", "0,01", "12,49"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.iade);
        db.execute(QStringLiteral("UPDATE CikisIslemleriTablosu SET CikisMiktari=12.5 WHERE IslemNo=%1").arg(orta));
        db.execute(QStringLiteral("DELETE * FROM IadeBilgileriTablosu"));
        listele(true);
        QString kutuda;
        EXPECT_TRUE(iadeEt(orta, d.iade, [&](StoğaİadeEtFormu& dialog) { kutuda = dialog.İadeMiktarıKutusu->text(); }));
        EXPECT_EQ(kutuda, regional::formatNumber(*regional::parseNumber(QString::fromUtf8(d.iade))));
        EXPECT_EQ(sorulanlar(), QStringList());
        EXPECT_EQ(çıkışlar(), QList<QStringList>({n(ilk, "3"), n(orta, d.kalan), n(son, "7")}));
        EXPECT_EQ(iadeler(), QList<QStringList>({{QString::number(orta), "1", "2", "3", "05.03.2026", QString::fromUtf8(d.iadeMiktarı)}}));
        // Rebuilt, with the returned exit's row selected again.
        EXPECT_EQ(pencere.yenilemeler, 1);
        EXPECT_EQ(pencere.seçili, 1);
    }
}

TEST_F(StoğaİadeEtme, AFullReturnAsksThenDeletesTheExitAndSelectsTheRowNowAtItsPlace)
{
    const struct {
        const char* ne;
        qint64 işlemNo;
        const char* miktar;
        int seçili;  // the row selected afterwards, from 0
    } durumlar[] = {
        {"the middle row: the next row moves up into its place", orta, "12,5", 1},
        {"the last row: the new last row", son, "7", 0},
        {"the only row left: nothing", ilk, "3", -1},
    };
    QList<QStringList> beklenenİadeler;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        const qint64 işlemNo = d.işlemNo;
        EXPECT_TRUE(iadeEt(işlemNo, d.miktar));
        ASSERT_EQ(sorulanlar(), QStringList({kTümü}));
        EXPECT_EQ(boxes.asked().last().icon, controls::Icon::Question);
        EXPECT_EQ(boxes.asked().last().buttons, controls::Buttons::YesNo);
        EXPECT_EQ(boxes.asked().last().defaultAnswer, controls::Answer::Yes);
        EXPECT_EQ(db.value(QStringLiteral("SELECT Count(*) FROM CikisIslemleriTablosu WHERE IslemNo=%1").arg(işlemNo)).toInteger(), 0);
        // The return row keeps the number of the exit it deleted.
        beklenenİadeler << iadeler().value(beklenenİadeler.size());
        EXPECT_EQ(beklenenİadeler.last().value(0), QString::number(işlemNo));
        EXPECT_EQ(pencere.seçili, d.seçili);
    }
    EXPECT_EQ(çıkışlar(), QList<QStringList>());
    EXPECT_EQ(iadeler(), QList<QStringList>({{QString::number(orta), "1", "2", "3", "05.03.2026", "12,5"},
                                             {QString::number(son), "1", "1", "2", "05.03.2026", "7"},
                                             {QString::number(ilk), "1", "1", "1", "05.03.2026", "3"}}));
}

TEST_F(StoğaİadeEtme, RefusalsLeaveTheDialogOpenWithNothingWritten)
{
    const struct {
        const char* miktar;
        std::vector<controls::Answer> cevaplar;
        QStringList sorulanlar;
    } durumlar[] = {
        {"", {}, {"Stoğa iade edilecek MİKTARI giriniz!"}},
        {"0", {}, {"Stoğa iade edilecek MİKTARI giriniz!"}},
        {"0,00", {}, {"Stoğa iade edilecek MİKTARI giriniz!"}},
        {"12,51", {}, {kFazla}},
        {"12,5", {controls::Answer::No}, {kTümü}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.miktar);
        for (controls::Answer cevap : d.cevaplar) boxes.answer(cevap);
        bool odakta = false;
        EXPECT_FALSE(iadeEt(orta, d.miktar, [&](StoğaİadeEtFormu& dialog) {
            // After the press, seen when the runner comes back to the dialog.
            QObject::connect(dialog.İadeEtDüğmesi, &QPushButton::clicked, &dialog,
                             [&] { odakta = dialog.İadeMiktarıKutusu->hasFocus(); });
        }));
        EXPECT_EQ(sorulanlar(), d.sorulanlar);
        EXPECT_TRUE(odakta);
        if (d.cevaplar.empty()) {
            EXPECT_EQ(boxes.asked().last().icon, controls::Icon::Information);
        }
    }
    EXPECT_EQ(çıkışlar(), QList<QStringList>({n(ilk, "3"), n(orta, "12,5"), n(son, "7")}));
    EXPECT_EQ(iadeler(), QList<QStringList>());
    EXPECT_EQ(pencere.yenilemeler, 0);
}

TEST_F(StoğaİadeEtme, AFailedReturnRowTakesTheExitsChangeBackWithIt)
{
    eklemeyiReddet(QStringLiteral("IadeBilgileriTablosu"));
    const struct {
        const char* miktar;
        QStringList sorulanlar;  // before the error box, which the user answers with going on
    } durumlar[] = {{"5", {}}, {"12,5", {kTümü}}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.miktar);
        for (qsizetype i = 0; i <= d.sorulanlar.size(); ++i) boxes.answer(controls::Answer::Yes);
        listele(true);
        // Going on after the error rebuilds the window and closes, as after any return.
        EXPECT_TRUE(iadeEt(orta, d.miktar));
        EXPECT_EQ(sorulanlar().mid(0, d.sorulanlar.size()), d.sorulanlar);
        EXPECT_EQ(boxes.asked().last().title, QStringLiteral("Hata oluştu!"));
        EXPECT_EQ(boxes.unusedAnswers(), 0);
        EXPECT_EQ(pencere.yenilemeler, 1);
        EXPECT_EQ(çıkışlar(), QList<QStringList>({n(ilk, "3"), n(orta, "12,5"), n(son, "7")}));
        EXPECT_EQ(iadeler(), QList<QStringList>());
    }
}

TEST_F(StoğaİadeEtme, TheReturnTakesFromTheExitAsTheDatabaseHoldsItWhenWriting)
{
    const struct {
        const char* ne;
        const char* başkası;  // what another program does to the exit after the list was filled
        const char* iade;
        std::vector<controls::Answer> cevaplar;
        QStringList sorulanlar;
        const char* kalan;  // nullptr: the exit is gone
        bool iadeYazıldı;
    } durumlar[] = {
        {"lowered below the return", "UPDATE CikisIslemleriTablosu SET CikisMiktari=3 WHERE IslemNo=%1", "5", {}, {kFazla}, "3", false},
        {"deleted", "DELETE * FROM CikisIslemleriTablosu WHERE IslemNo=%1", "5", {}, {"Bu hareket bulunamadı!"}, nullptr, false},
        // 12,5 of 20 is no whole return: nothing is asked.
        {"raised: what is left stays", "UPDATE CikisIslemleriTablosu SET CikisMiktari=20 WHERE IslemNo=%1", "12,5", {}, {}, "7,5",
         true},
        {"lowered, still covering the return", "UPDATE CikisIslemleriTablosu SET CikisMiktari=10 WHERE IslemNo=%1", "4", {}, {}, "6",
         true},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        db.execute(QStringLiteral("DELETE * FROM CikisIslemleriTablosu WHERE IslemNo=%1").arg(orta));
        db.execute(QStringLiteral("DELETE * FROM IadeBilgileriTablosu"));
        orta = çıkış(1, 3, "12.5", 4, 2);
        listele(true);
        db.openAnother()->execute(QString::fromUtf8(d.başkası).arg(orta));
        for (controls::Answer cevap : d.cevaplar) boxes.answer(cevap);
        EXPECT_EQ(iadeEt(orta, d.iade), d.iadeYazıldı);
        EXPECT_EQ(sorulanlar(), d.sorulanlar);
        EXPECT_EQ(satırlar(QStringLiteral("SELECT CikisMiktari FROM CikisIslemleriTablosu WHERE IslemNo=%1").arg(orta)),
                  d.kalan ? QList<QStringList>({{QString::fromUtf8(d.kalan)}}) : QList<QStringList>());
        EXPECT_EQ(iadeler().size(), d.iadeYazıldı ? 1 : 0);
    }
}

TEST_F(StoğaİadeEtme, TheReturnDateIsTheOneChosenAndCancellingWritesNothing)
{
    satırıSeç(son);
    göster<StoğaİadeEtFormu>(Formlar::Al<StoğaİadeEtFormu>(), [&](StoğaİadeEtFormu& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Çıkışı Stoğa İade Et"));
        EXPECT_EQ(d.Çerçeve->title(), QStringLiteral("İade Bilgileri "));
        EXPECT_EQ(d.İadeTarihiKutusu->date(), QDate(2026, 3, 5));
        EXPECT_EQ(d.İadeMiktarıKutusu->text(), QString());
        EXPECT_EQ(sürme::yazılabilenUzunluk(d.İadeMiktarıKutusu), 10);
        sürme::odakla(d.İadeTarihiKutusu);
        d.İadeTarihiKutusu->setDate(QDate(2024, 3, 5));
        yazVeÇık(d.İadeMiktarıKutusu, "2", d.İadeEtDüğmesi);
        sürme::tıkla(d.İadeEtDüğmesi);
    });
    EXPECT_EQ(iadeler(), QList<QStringList>({{QString::number(son), "1", "1", "2", "05.03.2024", "2"}}));

    for (bool esc : {false, true}) {
        satırıSeç(son);
        EXPECT_TRUE(göster<StoğaİadeEtFormu>(Formlar::Al<StoğaİadeEtFormu>(), [&](StoğaİadeEtFormu& d) {
            yazVeÇık(d.İadeMiktarıKutusu, "1", d.İadeTarihiKutusu);
            if (esc) sürme::esc();
            else sürme::tıkla(d.İptalDüğmesi);
        }));
    }
    EXPECT_EQ(sorulanlar(), QStringList());
    EXPECT_EQ(çıkışlar(), QList<QStringList>({n(ilk, "3"), n(orta, "12,5"), n(son, "5")}));
    EXPECT_EQ(iadeler().size(), 1);
}

// Two desks on one file: the list shows the middle exit as 10; the other desk writes through the
// fixture's own connection, the dialog through the program's, either before the user presses the
// button or while the whole-return question stands.
class İadeBaşkaMasa : public StoğaİadeEtme {
protected:
    İadeBaşkaMasa()
    {
        db.execute(QStringLiteral("UPDATE CikisIslemleriTablosu SET CikisMiktari=10 WHERE IslemNo=%1").arg(orta));
        listele(true);
    }

    // The other desk's statements; %1 stands for the middle exit's number.
    void başkasıYazar(const std::vector<const char*>& komutlar)
    {
        for (const char* komut : komutlar) db.execute(QString::fromUtf8(komut).arg(orta));
    }
    // The middle exit's date, quantity and reason; empty when it is gone.
    QStringList ortaÇıkış()
    {
        return satırlar(QStringLiteral("SELECT IslemTarihi, CikisMiktari, CikisNedeni FROM CikisIslemleriTablosu WHERE IslemNo=%1")
                            .arg(orta))
            .value(0);
    }
    QStringList iadeMiktarları()
    {
        QStringList miktarlar;
        for (const QStringList& iade : satırlar(QStringLiteral("SELECT IadeMiktari FROM IadeBilgileriTablosu ORDER BY IadeNo")))
            miktarlar << iade.value(0);
        return miktarlar;
    }
};

const char* const kAltısıİade[] = {"UPDATE CikisIslemleriTablosu SET CikisMiktari= '4' WHERE IslemNo= %1",
                                  "INSERT INTO IadeBilgileriTablosu (IslemNo, UrunNo, FirmaNo, DepoNo, IadeTarihi, IadeMiktari) "
                                  "VALUES (%1, 1, 2, 3, #3/5/2026#, '6')"};

TEST_F(İadeBaşkaMasa, TheReturnIsDecidedOnTheExitAsStoredWhenPressedAndWrittenOnlyOverIt)
{
    using controls::Answer;
    const struct {
        const char* ne;
        std::vector<const char*> başkası;  // what the other desk writes
        bool soruSırasında;                 // ... while the whole-return question stands, else before the press
        const char* iade;                   // what the user returns
        std::vector<Answer> cevaplar;
        QStringList sorulanlar;
        QStringList çıkışSonra;  // the exit's date, quantity and reason; empty: gone
        QStringList iadeler;     // the quantities of the return rows
        bool iadeEdildi;         // the user's return written, the dialog closed
    } durumlar[] = {
        {"nothing, the whole", {}, false, "10", {Answer::Yes}, {kTümü}, {}, {"10"}, true},
        {"nothing, a part", {}, false, "4", {}, {}, {"02.03.2026", "6", "4"}, {"4"}, true},
        // The other desk's return leaves 4: returning 4 is the whole of it, and asked about.
        {"6 returned before, the rest", {kAltısıİade[0], kAltısıİade[1]}, false, "4", {Answer::Yes}, {kTümü}, {}, {"6", "4"},
         true},
        {"6 returned before, the rest, answered No", {kAltısıİade[0], kAltısıİade[1]}, false, "4", {Answer::No}, {kTümü},
         {"02.03.2026", "4", "4"}, {"6"}, false},
        {"6 returned before, more than the rest", {kAltısıİade[0], kAltısıİade[1]}, false, "5", {}, {kFazla},
         {"02.03.2026", "4", "4"}, {"6"}, false},
        // Raised to 20, returning the 10 shown is a part of it.
        {"raised before", {"UPDATE CikisIslemleriTablosu SET CikisMiktari= 20 WHERE IslemNo= %1"}, false, "10", {}, {},
         {"02.03.2026", "10", "4"}, {"10"}, true},
        {"its date changed before", {"UPDATE CikisIslemleriTablosu SET IslemTarihi= #3/3/2026# WHERE IslemNo= %1"}, false, "10",
         {Answer::Yes}, {kTümü}, {}, {"10"}, true},
        {"deleted before", {"DELETE * FROM CikisIslemleriTablosu WHERE IslemNo= %1"}, false, "10", {}, {kBulunamadı}, {}, {}, false},
        // While the question stands.
        {"6 returned while asked", {kAltısıİade[0], kAltısıİade[1]}, true, "10", {Answer::Yes}, {kTümü, kBaşkasıDeğiştirdi},
         {"02.03.2026", "4", "4"}, {"6"}, false},
        {"its quantity changed while asked", {"UPDATE CikisIslemleriTablosu SET CikisMiktari= 10.01 WHERE IslemNo= %1"}, true, "10",
         {Answer::Yes}, {kTümü, kBaşkasıDeğiştirdi}, {"02.03.2026", "10,01", "4"}, {}, false},
        {"its date changed while asked", {"UPDATE CikisIslemleriTablosu SET IslemTarihi= #3/3/2026# WHERE IslemNo= %1"}, true,
         "10", {Answer::Yes}, {kTümü, kBaşkasıDeğiştirdi}, {"03.03.2026", "10", "4"}, {}, false},
        {"its reason changed while asked", {"UPDATE CikisIslemleriTablosu SET CikisNedeni= 6 WHERE IslemNo= %1"}, true, "10",
         {Answer::Yes}, {kTümü, kBaşkasıDeğiştirdi}, {"02.03.2026", "10", "6"}, {}, false},
        {"given another customer while asked", {"UPDATE CikisIslemleriTablosu SET AliciFirmaNo= 1 WHERE IslemNo= %1"}, true, "10",
         {Answer::Yes}, {kTümü, kBaşkasıDeğiştirdi}, {"02.03.2026", "10", "4"}, {}, false},
        {"deleted while asked", {"DELETE * FROM CikisIslemleriTablosu WHERE IslemNo= %1"}, true, "10", {Answer::Yes},
         {kTümü, kBulunamadı}, {}, {}, false},
        {"6 returned while asked, answered No", {kAltısıİade[0], kAltısıİade[1]}, true, "10", {Answer::No}, {kTümü},
         {"02.03.2026", "4", "4"}, {"6"}, false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        db.execute(QStringLiteral("DELETE * FROM CikisIslemleriTablosu WHERE IslemNo=%1").arg(orta));
        db.execute(QStringLiteral("DELETE * FROM IadeBilgileriTablosu"));
        orta = çıkış(1, 3, "10", 4, 2);
        listele(true);
        for (Answer cevap : d.cevaplar) boxes.answer(cevap);
        WhileAsked soruSırasında(kTümü, [&] {
            if (d.soruSırasında) başkasıYazar(d.başkası);
        });
        QString kutuda;
        bool odakta = false;
        const bool kapandı = iadeEt(orta, d.iade, [&](StoğaİadeEtFormu& dialog) {
            if (!d.soruSırasında) başkasıYazar(d.başkası);
            QObject::connect(dialog.İadeEtDüğmesi, &QPushButton::clicked, &dialog, [&] {
                kutuda = dialog.İadeMiktarıKutusu->text();
                odakta = dialog.İadeMiktarıKutusu->hasFocus();
            });
        });
        EXPECT_EQ(sorulanlar(), d.sorulanlar);
        if (d.sorulanlar.size() > static_cast<qsizetype>(d.cevaplar.size())) {
            EXPECT_EQ(boxes.asked().last().icon, controls::Icon::Information);
            EXPECT_EQ(boxes.asked().last().buttons, controls::Buttons::Ok);
        }
        EXPECT_EQ(ortaÇıkış(), d.çıkışSonra);
        EXPECT_EQ(iadeMiktarları(), d.iadeler);
        // A return closes the dialog; a refusal leaves it open with what the user typed.
        EXPECT_EQ(kapandı, d.iadeEdildi);
        if (!d.iadeEdildi) {
            EXPECT_TRUE(odakta);
            EXPECT_EQ(kutuda, regional::formatNumber(*regional::parseNumber(QString::fromUtf8(d.iade))));
        }
        // The movements window is rebuilt after a return, and to show an exit changed meanwhile,
        // which is then selected again, as it stands.
        const bool değişti = d.sorulanlar.contains(kBaşkasıDeğiştirdi);
        EXPECT_EQ(pencere.yenilemeler, d.iadeEdildi || değişti ? 1 : 0);
        if (değişti) {
            EXPECT_EQ(pencere.SeçiliHareketHücresi(1), QString::number(orta));
            EXPECT_EQ(*regional::parseCents(pencere.SeçiliHareketHücresi(5)), *regional::parseCents(d.çıkışSonra.value(1)));
        }
    }
}

// The issue's own road: told of the other desk's return while asked, the user, shown the exit as it
// stands now, returns the rest of it.
TEST_F(İadeBaşkaMasa, TheUserToldOfAReturnMeanwhileReturnsTheRestOfTheExit)
{
    boxes.answer(controls::Answer::Yes);
    WhileAsked soruSırasında(kTümü, [&] { başkasıYazar({kAltısıİade[0], kAltısıİade[1]}); });
    satırıSeç(orta);
    auto& dialog = Formlar::Al<StoğaİadeEtFormu>();
    dialog.İadeTarihiKutusu->setDate(clock.today());
    EXPECT_TRUE(göster<StoğaİadeEtFormu>(dialog, [&](StoğaİadeEtFormu& d) {
        yazVeÇık(d.İadeMiktarıKutusu, "10", d.İadeEtDüğmesi);
        sürme::tıkla(d.İadeEtDüğmesi);
        EXPECT_EQ(sorulanlar(), QStringList({kTümü, kBaşkasıDeğiştirdi}));
        EXPECT_EQ(pencere.SeçiliHareketHücresi(5), QStringLiteral("4,00"));
        ASSERT_TRUE(d.isVisible());
        sürme::tıkla(d.İadeEtDüğmesi);
        EXPECT_EQ(sorulanlar(), QStringList({kFazla}));
        boxes.answer(controls::Answer::Yes);
        yazVeÇık(d.İadeMiktarıKutusu, "4", d.İadeEtDüğmesi);
        sürme::tıkla(d.İadeEtDüğmesi);
    }));
    EXPECT_EQ(sorulanlar(), QStringList({kTümü}));
    EXPECT_EQ(ortaÇıkış(), QStringList());
    EXPECT_EQ(iadeMiktarları(), QStringList({"6", "4"}));
    EXPECT_EQ(pencere.yenilemeler, 2);
}

}  // namespace
