/*
 * Takes the settings routines through a real store: text goes in with AyarYaz, comes back through
 * the typed readers, and is once looked at in the ini file itself. Conversion happens on reading,
 * so the cases store raw text, odd forms included, and check what each reader makes of it.
 * Failures are compared by run-time error number. The cases for defaults and for whole sections
 * count on FrameTest handing them an empty store.
 */
#include "app/shared/Ayarlar.h"
#include "platform/system/RunTimeError.h"
#include "tests/app/FrameFixture.h"

#include <QFile>

namespace {

using SettingsStore = FrameTest;

// Gives 0 when nothing is raised, so a call that wrongly succeeds shows up as an unequal number.
// Other exception types pass through and fail the test.
int runTimeErrorOf(const std::function<void()>& read)
{
    try {
        read();
    } catch (const sys::RunTimeError& e) {
        return e.number();
    }
    return 0;
}

TEST_F(SettingsStore, OnTheFirstStartEveryKeyGivesItsDefault)
{
    EXPECT_EQ(AyarUygulamaAdı, QStringLiteral("Tamrek\\Zelvora"));
    EXPECT_FALSE(AyarMantıksalOku(GirişŞifresiSorAnahtarı));
    EXPECT_EQ(AyarOku(GirişŞifresiAnahtarı), QString());
    EXPECT_EQ(AyarSayıOku(KritikStokUyarısıAnahtarı), 0);
    // The default belongs to the key, not to the type: the setting above gives 0, this one 1.
    EXPECT_EQ(AyarSayıOku(BaşlamaKonumuAnahtarı), 1);
    EXPECT_EQ(AyarOku(SonKlasörAnahtarı), QString());
    EXPECT_EQ(AyarOndalıkOku(AyarlarBölümü, YükseklikAnahtarı, 11120), 11120.0);
    EXPECT_EQ(AyarOndalıkOku(AyarlarBölümü, SolBoşlukAnahtarı, 1247.5), 1247.5);
    EXPECT_TRUE(TümAyarlarıOku(BirimTürleriBölümü).isEmpty());
    EXPECT_EQ(AyarOku(KritikStokListesiBölümü, SütunGenişliğiAnahtarı(3), QStringLiteral("yok")), QStringLiteral("yok"));
}

TEST_F(SettingsStore, ValuesAreStoredAsTextInTheFormsTheProgramWrites)
{
    AyarYaz(GirişŞifresiSorAnahtarı, MantıksalMetin(true));
    AyarYaz(KritikStokUyarısıAnahtarı, QStringLiteral("1"));
    AyarYaz(BaşlamaKonumuAnahtarı, QStringLiteral("2"));
    AyarYaz(AyarlarBölümü, YükseklikAnahtarı, OndalıkMetin(8640));
    AyarYaz(AyarlarBölümü, GenişlikAnahtarı, OndalıkMetin(11527.5));

    // Read straight from disk, because a writer and a reader sharing the same mistake would still
    // agree with each other. The two parts of the application name become folder and file.
    QFile store(settings.folder() + QStringLiteral("/Tamrek/Zelvora.ini"));
    ASSERT_TRUE(store.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString content = QString::fromUtf8(store.readAll());
    for (const char* line : {"[Ayarlar]", "GirisSifresiSor=-1", "KritikStokUyarisi=1", "BaslamaKonumu=2", "Yukseklik=8640",
                             "Genislik=\"11527,5\""})
        EXPECT_TRUE(content.contains(QString::fromUtf8(line))) << line << "\n" << content.toStdString();

    EXPECT_TRUE(AyarMantıksalOku(GirişŞifresiSorAnahtarı));
    EXPECT_EQ(AyarSayıOku(KritikStokUyarısıAnahtarı), 1);
    EXPECT_EQ(AyarSayıOku(BaşlamaKonumuAnahtarı), 2);
    EXPECT_EQ(AyarOndalıkOku(AyarlarBölümü, YükseklikAnahtarı, 0), 8640.0);
    EXPECT_EQ(AyarOndalıkOku(AyarlarBölümü, GenişlikAnahtarı, 0), 11527.5);
}

TEST_F(SettingsStore, ReadsBooleansNumbersAndDecimalsAsTheyWereEverStored)
{
    const struct { const char* stored; bool flag; } flags[] = {
        {"-1", true}, {"0", false}, {"1", true}, {"True", true}, {"false", false}, {"0,5", true},
    };
    // Whatever is not zero counts as true, before any rounding: 0,5 is true, though as a whole
    // number it would round to 0.
    for (const auto& f : flags) {
        AyarYaz(GirişŞifresiSorAnahtarı, QString::fromUtf8(f.stored));
        EXPECT_EQ(AyarMantıksalOku(GirişŞifresiSorAnahtarı), f.flag) << f.stored;
    }
    // Halves of whole-number settings go to the even number.
    const struct { const char* stored; std::int32_t number; } numbers[] = {
        {"-1", -1}, {"0", 0}, {"2", 2}, {"2,5", 2}, {"3,5", 4}, {"1.440", 1440},
    };
    // The comma marks decimals and the dot groups thousands, so 1.440 reads as 1440, not as 1.
    for (const auto& n : numbers) {
        AyarYaz(KritikStokUyarısıAnahtarı, QString::fromUtf8(n.stored));
        EXPECT_EQ(AyarSayıOku(KritikStokUyarısıAnahtarı), n.number) << n.stored;
    }
    const struct { double value; const char* text; } decimals[] = {
        {8640, "8640"}, {11527.5, "11527,5"}, {-120, "-120"}, {0.25, "0,25"}, {0, "0"}, {123456789.125, "123456789,125"},
    };
    for (const auto& d : decimals) EXPECT_EQ(OndalıkMetin(d.value), QString::fromUtf8(d.text)) << d.text;
}

TEST_F(SettingsStore, AValueOfTheWrongKindRaisesARunTimeErrorInTheReader)
{
    AyarYaz(BaşlamaKonumuAnahtarı, QStringLiteral("büyük"));
    AyarYaz(AyarlarBölümü, YükseklikAnahtarı, QStringLiteral("12px"));
    // A stored empty text differs from a missing key: the missing key gives false, this one a type
    // mismatch.
    AyarYaz(GirişŞifresiSorAnahtarı, QString());
    // Well formed as a number but beyond 2147483647, hence overflow instead of type mismatch.
    AyarYaz(KritikStokUyarısıAnahtarı, QStringLiteral("99999999999"));
    EXPECT_EQ(runTimeErrorOf([] { AyarSayıOku(BaşlamaKonumuAnahtarı); }), sys::runtime::kTypeMismatch);
    EXPECT_EQ(runTimeErrorOf([] { AyarOndalıkOku(AyarlarBölümü, YükseklikAnahtarı, 0); }), sys::runtime::kTypeMismatch);
    EXPECT_EQ(runTimeErrorOf([] { AyarMantıksalOku(GirişŞifresiSorAnahtarı); }), sys::runtime::kTypeMismatch);
    EXPECT_EQ(runTimeErrorOf([] { AyarSayıOku(KritikStokUyarısıAnahtarı); }), sys::runtime::kOverflow);
}

TEST_F(SettingsStore, AWriteThatFailsRaisesARunTimeError)
{
    // A plain file takes the name the store's folder needs, so the ini file cannot be created
    // below it.
    QFile blocker(settings.folder() + QStringLiteral("/Tamrek"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(runTimeErrorOf([] { AyarYaz(SonKlasörAnahtarı, QStringLiteral("/home/")); }), sys::runtime::kInvalidProcedureCall);
}

TEST_F(SettingsStore, ReadingAllKeysGivesTheRecentlyUsedListInKeyOrder)
{
    // Written out of order to prove that reading sorts by number; sorted as text, Sira-10 would
    // come right after Sira-1.
    for (int n : {10, 2, 1, 9, 3, 8, 4, 7, 5, 6}) AyarYaz(BirimTürleriBölümü, SıraAnahtarı(n), QStringLiteral("B%1").arg(n));
    const auto all = TümAyarlarıOku(BirimTürleriBölümü);
    ASSERT_EQ(all.size(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(all[i].first, QStringLiteral("Sira-%1").arg(i + 1));
        EXPECT_EQ(all[i].second, QStringLiteral("B%1").arg(i + 1));
    }
}

}  // namespace
