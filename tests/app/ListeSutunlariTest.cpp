// What a list's print, export and total take from its column table: the printed columns with
// their heads and places, a group head over printed columns only, the exported range with its
// merged title and its columns of figures, and the totalled columns.
#include "app/lists/ListeSutunlari.h"

#include <gtest/gtest.h>

namespace {

// A key column that neither prints nor exports, a wrapped name, a date with its own head on paper,
// a number that is totalled and a last column shown but not printed.
enum Sütun { Anahtar = 1, Ad, TarihSütunu, Miktar, Not };

const SütunTablosu kSütunlar = {
    {.başlık = QStringLiteral("No"), .genişlik = 1, .aktarılır = false},
    {.başlık = QStringLiteral("Ürün Adı"), .genişlik = 2000, .baskı = Sarılı(40)},
    {.başlık = QStringLiteral("Tarihi"), .genişlik = 1200, .tür = SütunTürü::Tarih, .baskı = Sol(120, QStringLiteral("İşlem"))},
    {.başlık = QStringLiteral("Miktarı"), .genişlik = 1200, .tür = SütunTürü::Sayı, .baskı = Sağ(190), .toplanır = true},
    {.başlık = QStringLiteral("Not"), .genişlik = 900},
};

TEST(ListeSütunları, ThePrintTakesThePrintedColumnsWithTheirHeadsPlacesAndTheWrapsX)
{
    RaporDüzeni düzen;
    RaporSütunları(kSütunlar, düzen);

    ASSERT_EQ(düzen.sütunBaşlıkları.size(), 3u);
    const struct {
        const char* metin;
        Yaslama yaslama;
        double konum;
    } başlıklar[] = {{"Ürün Adı", Yaslama::Sol, 40}, {"İşlem", Yaslama::Sol, 120}, {"Miktarı", Yaslama::Sağ, 190}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(düzen.sütunBaşlıkları[i].metin, QString::fromUtf8(başlıklar[i].metin));
        EXPECT_EQ(düzen.sütunBaşlıkları[i].yaslama, başlıklar[i].yaslama);
        EXPECT_EQ(düzen.sütunBaşlıkları[i].konum, başlıklar[i].konum);
    }
    ASSERT_EQ(düzen.hücreler.size(), 3u);
    EXPECT_EQ(düzen.hücreler[0].sütun, Ad);
    EXPECT_EQ(düzen.hücreler[0].tür, HücreTürü::ÜrünAdı);
    EXPECT_EQ(düzen.hücreler[1].sütun, TarihSütunu);
    EXPECT_EQ(düzen.hücreler[1].tür, HücreTürü::Metin);
    EXPECT_EQ(düzen.hücreler[1].konum, 120);
    EXPECT_EQ(düzen.hücreler[2].sütun, Miktar);
    EXPECT_EQ(düzen.hücreler[2].tür, HücreTürü::Sayı);
    EXPECT_EQ(düzen.hücreler[2].konum, 190);
    EXPECT_EQ(düzen.sarmaX, 40);
}

TEST(ListeSütunları, AGroupHeadSpansThePrintedHeadsOfItsColumns)
{
    // The key column prints nothing: the name is the first printed head.
    const RaporGrupBaşlığı grup = GrupBaşlığı(kSütunlar, QStringLiteral("Hareket"), 120, TarihSütunu, Miktar);
    EXPECT_EQ(grup.metin, QStringLiteral("Hareket"));
    EXPECT_EQ(grup.x, 120);
    EXPECT_EQ(grup.ilkSütun, 1);
    EXPECT_EQ(grup.sonSütun, 2);
}

TEST(ListeSütunları, TheExportTakesTheColumnsFromTheFirstToTheLastExportedUnderItsTitle)
{
    const struct {
        const char* ne;
        int başlıkSatırı;
        SütunTablosu sütunlar;
        int ilk, son;
        const char* alan;
        std::vector<int> rakamlar;  // the exported number columns
        std::vector<int> tarihler;  // the exported date columns
    } durumlar[] = {
        {"after a key column", 2, kSütunlar, Ad, Not, "A1:D1", {Miktar}, {TarihSütunu}},
        {"under information rows", 5, {{QStringLiteral("A"), 100}, {QStringLiteral("B"), 100}}, 1, 2, "A1:B1", {}, {}},
        {"a hidden column between exported ones goes too", 3,
         {{.başlık = QStringLiteral("A"), .genişlik = 100, .tür = SütunTürü::Sayı, .aktarılır = false},
          {.başlık = QStringLiteral("B"), .genişlik = 100, .sağaDayalı = true},
          {.başlık = QStringLiteral("C"), .genişlik = 1, .tür = SütunTürü::Sayı},
          {QStringLiteral("D"), 100, SütunTürü::Sayı},
          {.başlık = QStringLiteral("E"), .genişlik = 100, .tür = SütunTürü::Sayı, .aktarılır = false}},
         2, 4, "A1:C1", {3, 4}, {}},
        // A right-aligned text is no figure; a date that sorts by its text is still a date.
        {"dates by their content, figures by their kind", 2,
         {{.başlık = QStringLiteral("Kodu"), .genişlik = 100, .sağaDayalı = true},
          {.başlık = QStringLiteral("Tarihi"), .genişlik = 100, .içerik = SütunTürü::Tarih},
          {QStringLiteral("İade Tarihi"), 100, SütunTürü::Tarih},
          {QStringLiteral("Miktarı"), 100, SütunTürü::Sayı}},
         1, 4, "A1:D1", {4}, {2, 3}},
    };
    for (const auto& durum : durumlar) {
        SCOPED_TRACE(durum.ne);
        ExcelDüzeniDeğerleri düzen{.başlıkSatırı = durum.başlıkSatırı};
        ExcelSütunları(durum.sütunlar, düzen);
        EXPECT_EQ(düzen.ilkListeSütunu, durum.ilk);
        EXPECT_EQ(düzen.sonListeSütunu, durum.son);
        EXPECT_EQ(düzen.birleşikAlan, QString::fromUtf8(durum.alan));
        EXPECT_EQ(düzen.ilkVeriSatırı, durum.başlıkSatırı + 1);
        EXPECT_EQ(düzen.rakamSütunları, durum.rakamlar);
        EXPECT_EQ(düzen.tarihSütunları, durum.tarihler);
    }
}

TEST(ListeSütunları, TheTotalSumsTheTotalledColumnsAndABuildReadsEveryColumn)
{
    EXPECT_EQ(ToplananSütunlar(kSütunlar), std::vector<int>{Miktar});
    EXPECT_TRUE(ToplananSütunlar({{QStringLiteral("A"), 100}}).empty());
    EXPECT_EQ(HücreOkuyucuları(kSütunlar).size(), kSütunlar.size());
}

}  // namespace
