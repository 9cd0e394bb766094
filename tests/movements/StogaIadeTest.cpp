// Returning a recorded exit to stock from the movements window of its product: a partial return
// lowers the exit to the remainder written exactly, a full one deletes it after a question, and
// either adds a return row with the exit's customer and warehouse; the two writes are one, checked
// against the exit as the database holds it; then the window is rebuilt and its row selected again.
#include "movements/StogaIadeEtFormu.h"
#include "tests/movements/HareketDuzeltmeFixture.h"

namespace {

const QString kFazla = QStringLiteral("İade edilecek miktar, ÇIKIŞ miktarını geçemez!");
const QString kTümü = QStringLiteral("Çıkış miktarının TÜMÜNÜ stoğa iade etmek istediğinizden emin misiniz?");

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
        {"raised: what is left stays", "UPDATE CikisIslemleriTablosu SET CikisMiktari=20 WHERE IslemNo=%1", "12,5",
         {controls::Answer::Yes}, {kTümü}, "7,5", true},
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

}  // namespace
