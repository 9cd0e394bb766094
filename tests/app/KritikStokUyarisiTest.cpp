/*
 * Checks the critical stock warning: when the stored setting is 1 and at least one row is
 * critical, job 33 builds the list and the list window is then opened over the owner. The fixture
 * puts a function of its own in the place of that window's opener; it notes the owner it was given
 * and how many modal windows had been shown by then. The tests vary the setting, the critical
 * level and the presence of the opener, and read the results from these notes, from the modal
 * runner and from the program's globals.
 */
#include "app/frame/KritikStokUyarisi.h"

#include "app/frame/KomutPencereleri.h"
#include "app/shared/Ayarlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "tests/app/FrameFixture.h"
#include "tests/support/ScriptedModalRunner.h"
#include "tests/support/TestDatabase.h"

#include <QWidget>

namespace {

// The database with one warehouse, one product and, when asked, a critical level above its
// (empty) stock, so that KritikStokSorgusu has one critical row.
class CriticalStockWarning : public FrameTest {
protected:
    CriticalStockWarning()
    {
        db.execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('D1', 'Merkez')"));
        db.execute(QStringLiteral("INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi) VALUES ('U1', 'Vida')"));
        Veritabanı = db.openAnother(TestDatabase::sharedOptions());
        // The opener is kept outside the fixture but captures it, so the destructor has to take it
        // out again; otherwise a later warning would call into a destroyed object.
        KomutPenceresiAçıcısı(KomutPenceresi::KritikStokListesiFormu) = [this](const PencereMetinleri&, QWidget* sahip) {
            gösterilenSahipler.push_back(sahip);
            // Taken at the moment of opening: 1 means the progress window came first, 0 would mean
            // the list was opened ahead of its job.
            gösterilirkenAçılanlar = static_cast<int>(runner.showings().size());
        };
    }
    ~CriticalStockWarning() override { KomutPenceresiAçıcısı(KomutPenceresi::KritikStokListesiFormu) = nullptr; }

    void kritikSeviyeKoy(double miktar)
    {
        // 1 and 1 are the numbers of the single warehouse and product inserted by the constructor.
        // The amount is formatted with a decimal point whatever the locale, as SQL needs: 0.29
        // goes in as 0.29.
        db.execute(QStringLiteral("INSERT INTO KritikStokBilgileriTablosu (DepoNo, UrunNo, KritikStokMiktari) VALUES (1, 1, %1)")
                       .arg(miktar));
    }

    TestDatabase db;
    ScriptedModalRunner runner;
    QWidget anaForm;
    const AçılışİşiKaydı kritikListeİşi = kritikStokListesininİşi();
    std::vector<QWidget*> gösterilenSahipler;
    // Stays -1 when the opener is never called.
    int gösterilirkenAçılanlar = -1;
};

TEST_F(CriticalStockWarning, WithTheSettingAtOneAndCriticalRowsJob33BuildsTheListThenTheListIsShownOverTheOwner)
{
    // Nothing has been entered into stock, so 5 is compared with a stock of 0 and the row is
    // critical.
    kritikSeviyeKoy(5);
    AyarYaz(KritikStokUyarısıAnahtarı, QStringLiteral("1"));

    KritikStokUyarısınıGöster(&anaForm);

    EXPECT_EQ(İlerlemeİşKodu, 33);
    // ASSERT, because the lines below read the first element.
    ASSERT_EQ(runner.showings().size(), 1u);
    EXPECT_EQ(runner.showings()[0].title, QStringLiteral("Listeler Yükleniyor"));
    EXPECT_EQ(runner.showings()[0].owner, &anaForm);
    ASSERT_EQ(gösterilenSahipler.size(), 1u);
    EXPECT_EQ(gösterilenSahipler[0], &anaForm);
    EXPECT_EQ(gösterilirkenAçılanlar, 1) << "the list is shown after its progress job";
    EXPECT_EQ(KritikStokUyarısıAyarı, 1);
    EXPECT_FALSE(KritikStokKayıtKümesi.isOpen());
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(CriticalStockWarning, NothingIsBuiltOrShownUnlessTheStoredSettingIsOneAndARowIsCritical)
{
    // The order matters: a setting written by one case stays stored for the next, so the case with
    // the missing key must remain first.
    const struct {
        const char* ayar;  // nullptr: the key is missing
        double kritikSeviye;  // 0: no critical level at all
        std::int32_t okunanAyar;
    } cases[] = {
        {nullptr, 5, 0},
        {"0", 5, 0},
        {"-1", 5, -1},  // the list window's mirror value is not a request for the warning
        {"1", 0, 1},    // no critical level defined
        {"1", -2, 1},   // a level below the stock: counted, but not critical
    };
    for (const auto& c : cases) {
        // Removes the level of the case before, so that a case with level 0 really runs without
        // one.
        db.execute(QStringLiteral("DELETE * FROM KritikStokBilgileriTablosu"));
        if (c.kritikSeviye != 0) kritikSeviyeKoy(c.kritikSeviye);
        if (c.ayar) AyarYaz(KritikStokUyarısıAnahtarı, QString::fromLatin1(c.ayar));
        // Cleared before the call, so that a job started by mistake shows as a code other than 0.
        İlerlemeİşKodu = 0;

        KritikStokUyarısınıGöster(&anaForm);

        const QString durum = QStringLiteral("setting %1, level %2").arg(c.ayar ? c.ayar : "missing").arg(c.kritikSeviye);
        EXPECT_EQ(İlerlemeİşKodu, 0) << durum.toStdString();
        // The showings and owners are not cleared between cases: one unwanted window makes the
        // following cases fail too, and the first one reported is the cause.
        EXPECT_TRUE(runner.showings().empty()) << durum.toStdString();
        EXPECT_TRUE(gösterilenSahipler.empty()) << durum.toStdString();
        EXPECT_EQ(KritikStokUyarısıAyarı, c.okunanAyar) << durum.toStdString();
        EXPECT_FALSE(KritikStokKayıtKümesi.isOpen()) << durum.toStdString();
        EXPECT_TRUE(boxes.asked().isEmpty()) << durum.toStdString();
    }
}

// Entries of 0,10 and 0,20 make a stock of 0.30000000000000004 in binary: a level of 0,30 equals
// it to the hundredth, so the row is critical and the warning comes; a level a hundredth lower
// does not bring it.
TEST_F(CriticalStockWarning, AStockEqualToItsLevelInHundredthsIsCritical)
{
    db.execute(QStringLiteral("INSERT INTO GirisCikisYapanlarTablosu (GirisCikisYapanAdi) VALUES ('AHMET')"));
    // The inner quotes keep the decimal comma within one value; bare, 0,10 would be read as two
    // values of the list.
    for (const char* miktar : {"'0,10'", "'0,20'"})
        db.execute(QStringLiteral("INSERT INTO GirisIslemleriTablosu (SaticiFirmaNo, UrunNo, DepoNo, GirisiYapan, GirisNedeni, "
                                  "IslemTarihi, GirisMiktari) VALUES (1, 1, 1, 1, 1, #3/1/2026#, %1)")
                       .arg(QString::fromLatin1(miktar)));
    AyarYaz(KritikStokUyarısıAnahtarı, QStringLiteral("1"));
    // Compared without rounding, 0.30000000000000004 would lie above 0.3 and the first case would
    // bring no warning.
    const struct { double seviye; bool uyarı; } cases[] = {{0.3, true}, {0.29, false}};
    for (const auto& c : cases) {
        db.execute(QStringLiteral("DELETE * FROM KritikStokBilgileriTablosu"));
        kritikSeviyeKoy(c.seviye);
        // Emptied for each case, since the first leaves one owner behind and the second expects
        // none.
        gösterilenSahipler.clear();

        KritikStokUyarısınıGöster(&anaForm);

        EXPECT_EQ(gösterilenSahipler.size(), c.uyarı ? 1u : 0u) << c.seviye;
    }
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(CriticalStockWarning, BeforeTheListWindowExistsTheListIsBuiltButNothingElseIsShown)
{
    // Takes out the opener the constructor set; the warning has to pass over the empty place after
    // the job and not call it.
    KomutPenceresiAçıcısı(KomutPenceresi::KritikStokListesiFormu) = nullptr;
    kritikSeviyeKoy(5);
    AyarYaz(KritikStokUyarısıAnahtarı, QStringLiteral("1"));

    KritikStokUyarısınıGöster(&anaForm);

    EXPECT_EQ(İlerlemeİşKodu, 33);
    EXPECT_EQ(runner.showings().size(), 1u);
    EXPECT_TRUE(boxes.asked().isEmpty());
}

}  // namespace
