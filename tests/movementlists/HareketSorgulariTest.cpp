// The statements behind the movements of one product and of one person, without a window: the
// text each kind asks the database, and what those texts read on the fixture: every movement of
// the product or the person with both halves of a transfer, nothing of another product or person,
// and the person's totals with the transfers left out.
#include "tests/movementlists/HareketListesiFixture.h"

#include <algorithm>

namespace {

TEST(HareketSorguları, EachKindAsksItsOwnTableAndFieldsWordForWord)
{
    struct Durum {
        QString metin;
        const char* beklenen;
    };
    const Durum durumlar[] = {
        {ÜrünHareketleriSorgusu(HareketTürü::Giriş, 7),
         "SELECT SaticiFirmaBilgileriTablosu.FirmaAdi, DepoBilgileriTablosu.DepoAdi, GirisIslemleriTablosu.IslemNo, "
         "GirisIslemleriTablosu.SaticiFirmaNo, GirisIslemleriTablosu.IslemTarihi, GirisIslemleriTablosu.GirisNedeni, "
         "GirisIslemleriTablosu.GirisMiktari FROM (GirisIslemleriTablosu LEFT JOIN DepoBilgileriTablosu ON "
         "GirisIslemleriTablosu.DepoNo = DepoBilgileriTablosu.DepoNo) LEFT JOIN SaticiFirmaBilgileriTablosu ON "
         "GirisIslemleriTablosu.SaticiFirmaNo = SaticiFirmaBilgileriTablosu.FirmaNo WHERE (GirisIslemleriTablosu.UrunNo) = 7 "
         "GROUP BY SaticiFirmaBilgileriTablosu.FirmaAdi, DepoBilgileriTablosu.DepoAdi, GirisIslemleriTablosu.IslemNo, "
         "GirisIslemleriTablosu.SaticiFirmaNo, GirisIslemleriTablosu.IslemTarihi, GirisIslemleriTablosu.GirisNedeni, "
         "GirisIslemleriTablosu.GirisMiktari"},
        {ÜrünHareketleriSorgusu(HareketTürü::Çıkış, 2147483647),
         "SELECT AliciFirmaBilgileriTablosu.FirmaAdi, DepoBilgileriTablosu.DepoAdi, CikisIslemleriTablosu.IslemNo, "
         "CikisIslemleriTablosu.AliciFirmaNo, CikisIslemleriTablosu.IslemTarihi, CikisIslemleriTablosu.CikisMiktari, "
         "CikisIslemleriTablosu.CikisNedeni, CikisIslemleriTablosu.GirisIslemNo FROM (CikisIslemleriTablosu LEFT JOIN "
         "DepoBilgileriTablosu ON CikisIslemleriTablosu.DepoNo = DepoBilgileriTablosu.DepoNo) LEFT JOIN "
         "AliciFirmaBilgileriTablosu ON CikisIslemleriTablosu.AliciFirmaNo = AliciFirmaBilgileriTablosu.FirmaNo WHERE "
         "(CikisIslemleriTablosu.UrunNo) = 2147483647 GROUP BY AliciFirmaBilgileriTablosu.FirmaAdi, "
         "DepoBilgileriTablosu.DepoAdi, CikisIslemleriTablosu.IslemNo, CikisIslemleriTablosu.AliciFirmaNo, "
         "CikisIslemleriTablosu.IslemTarihi, CikisIslemleriTablosu.CikisMiktari, CikisIslemleriTablosu.CikisNedeni, "
         "CikisIslemleriTablosu.GirisIslemNo"},
        {KişiHareketleriSorgusu(HareketTürü::Giriş, 3),
         "SELECT UrunBilgileriTablosu.UrunKodu, UrunBilgileriTablosu.UrunAdi, GirisIslemleriTablosu.IslemTarihi, "
         "GirisIslemleriTablosu.GirisMiktari, GirisIslemleriTablosu.GirisNedeni FROM UrunBilgileriTablosu INNER JOIN "
         "GirisIslemleriTablosu ON UrunBilgileriTablosu.UrunNo = GirisIslemleriTablosu.UrunNo WHERE "
         "(GirisIslemleriTablosu.GirisiYapan) = 3"},
        {KişiHareketleriSorgusu(HareketTürü::Çıkış, 12),
         "SELECT UrunBilgileriTablosu.UrunKodu, UrunBilgileriTablosu.UrunAdi, CikisIslemleriTablosu.IslemTarihi, "
         "CikisIslemleriTablosu.CikisMiktari, CikisIslemleriTablosu.CikisNedeni FROM UrunBilgileriTablosu INNER JOIN "
         "CikisIslemleriTablosu ON UrunBilgileriTablosu.UrunNo = CikisIslemleriTablosu.UrunNo WHERE "
         "(CikisIslemleriTablosu.CikisiYapan) = 12"},
        {KişiToplamıSorgusu(HareketTürü::Giriş, 3),
         "SELECT Sum(GirisMiktari) AS GirisToplami FROM GirisIslemleriTablosu WHERE GirisiYapan= 3 AND GirisNedeni<99"},
        {KişiToplamıSorgusu(HareketTürü::Çıkış, 12),
         "SELECT Sum(CikisMiktari) AS CikisToplami FROM CikisIslemleriTablosu WHERE CikisiYapan= 12 AND CikisNedeni<99"},
        {KişiToplamıAlanı(HareketTürü::Giriş), "GirisToplami"},
        {KişiToplamıAlanı(HareketTürü::Çıkış), "CikisToplami"},
        {KişiListesiSorgusu(),
         "SELECT GirisCikisYapanNo, GirisCikisYapanAdi FROM GirisCikisYapanlarTablosu ORDER BY GirisCikisYapanAdi"},
    };
    for (const Durum& d : durumlar) EXPECT_EQ(d.metin, QString::fromUtf8(d.beklenen));
}

class HareketSorgularıVeritabanında : public HareketListesiTest {
protected:
    // The named fields of every row the statement reads, ordered by the first field's number and
    // then by their texts (the database gives the rows in no defined order).
    QList<QStringList> oku(const QString& sorgu, const QStringList& alanlar)
    {
        QList<QStringList> sonuç;
        jet::Recordset kayıtlar = db.connection().openRecordset(sorgu, jet::RecordsetType::Snapshot);
        for (; !kayıtlar.eof(); kayıtlar.moveNext()) {
            QStringList satır;
            for (const QString& alan : alanlar) satır << kayıtlar.field(alan).toText();
            sonuç << satır;
        }
        std::sort(sonuç.begin(), sonuç.end(), [](const QStringList& a, const QStringList& b) {
            return a.value(0).toLongLong() < b.value(0).toLongLong() ||
                   (a.value(0).toLongLong() == b.value(0).toLongLong() && a.join('|') < b.join('|'));
        });
        return sonuç;
    }
    // The one field of a sum, read by the name the statement gives it; Null reads as "Null".
    QString toplam(HareketTürü tür, std::int32_t kişi)
    {
        jet::Recordset kayıt = db.connection().openRecordset(KişiToplamıSorgusu(tür, kişi), jet::RecordsetType::Snapshot);
        const jet::Value değer = kayıt.field(KişiToplamıAlanı(tür));
        return değer.isNull() ? QStringLiteral("Null") : QString::number(değer.toDouble());
    }
};

TEST_F(HareketSorgularıVeritabanında, TheProductsRowsAreEachOfItsMovementsOfTheKindTransferHalvesIncluded)
{
    // Product 1: entries from both suppliers, an exit, a transfer from MERKEZ DEPO to ŞUBE DEPO;
    // product 2 has movements of both kinds that must not show.
    const int a = giriş({1, 1, "10", 1, 1});
    const int b = giriş({1, 2, "5.5", 2, 1});
    const int c = çıkış({1, 1, "3.25", 2, 0});
    const Transfer t = transfer(1, 1, 2, "2");
    giriş({2, 1, "7"});
    çıkış({2, 1, "1"});
    const QString T = QString::number(t.giriş);

    // The firm field of a transfer half holds the other warehouse's number, which names a firm of
    // the same number through the join: the window reads the warehouse instead.
    EXPECT_EQ(oku(ÜrünHareketleriSorgusu(HareketTürü::Giriş, 1),
                  {"IslemNo", "FirmaAdi", "DepoAdi", "SaticiFirmaNo", "GirisNedeni", "GirisMiktari"}),
              QList<QStringList>({{QString::number(a), "ANADOLU TEKSTİL", "MERKEZ DEPO", "1", "1", "10"},
                                  {QString::number(b), "BOĞAZİÇİ İPLİK", "ŞUBE DEPO", "2", "1", "5,5"},
                                  {T, "ANADOLU TEKSTİL", "ŞUBE DEPO", "1", "99", "2"}}));
    EXPECT_EQ(oku(ÜrünHareketleriSorgusu(HareketTürü::Çıkış, 1),
                  {"IslemNo", "FirmaAdi", "DepoAdi", "AliciFirmaNo", "CikisNedeni", "CikisMiktari", "GirisIslemNo"}),
              QList<QStringList>({{QString::number(c), "DENİZ GİYİM", "MERKEZ DEPO", "2", "0", "3,25", ""},
                                  {QString::number(t.çıkış), "DENİZ GİYİM", "MERKEZ DEPO", "2", "99", "2", T}}));
    // A product without movements of the kind reads nothing.
    EXPECT_EQ(oku(ÜrünHareketleriSorgusu(HareketTürü::Çıkış, 3), {"IslemNo"}), QList<QStringList>());
}

TEST_F(HareketSorgularıVeritabanında, APersonsRowsAreEveryMovementOfTheKindUnderTheirNumberAndTheirTotalsLeaveTransfersOut)
{
    // AHMET YILMAZ (1): an entry, two exits, a transfer. ZEYNEP KAYA (2): an entry and a transfer.
    giriş({1, 1, "10", 1, 1, 1});
    çıkış({2, 1, "2.5", 1, 2, 1});
    çıkış({1, 1, "1", 2, 0, 1});
    transfer(1, 1, 2, "3", 1);
    giriş({3, 2, "0.1", 1, 1, 2});
    transfer(3, 2, 1, "4", 2);

    const auto oku = [this](HareketTürü tür, std::int32_t kişi) {
        const QString kök = HareketKökü(tür);
        return this->oku(KişiHareketleriSorgusu(tür, kişi),
                         {"UrunKodu", "UrunAdi", kök + QStringLiteral("Miktari"), kök + QStringLiteral("Nedeni")});
    };
    EXPECT_EQ(oku(HareketTürü::Giriş, 1),
              QList<QStringList>({{"P-100", "PAMUK İPLİĞİ", "10", "1"}, {"P-100", "PAMUK İPLİĞİ", "3", "99"}}));
    EXPECT_EQ(oku(HareketTürü::Çıkış, 1), QList<QStringList>({{"K-200", "KETEN KUMAŞ", "2,5", "2"},
                                                                      {"P-100", "PAMUK İPLİĞİ", "1", "0"},
                                                                      {"P-100", "PAMUK İPLİĞİ", "3", "99"}}));
    EXPECT_EQ(oku(HareketTürü::Giriş, 2),
              QList<QStringList>({{"Y-300", "YÜN ÇİLE", "0,1", "1"}, {"Y-300", "YÜN ÇİLE", "4", "99"}}));
    EXPECT_EQ(oku(HareketTürü::Çıkış, 2), QList<QStringList>({{"Y-300", "YÜN ÇİLE", "4", "99"}}));
    EXPECT_EQ(oku(HareketTürü::Giriş, 3), QList<QStringList>());

    // The sums by the field the statement names: the transfers count in neither; a person with
    // only transfers, or with nothing, sums to Null.
    struct Toplam {
        HareketTürü tür;
        std::int32_t kişi;
        const char* toplam;
    };
    const Toplam toplamlar[] = {
        {HareketTürü::Giriş, 1, "10"}, {HareketTürü::Çıkış, 1, "3.5"},   {HareketTürü::Giriş, 2, "0.1"},
        {HareketTürü::Çıkış, 2, "Null"}, {HareketTürü::Giriş, 3, "Null"},
    };
    for (const Toplam& t : toplamlar) {
        SCOPED_TRACE(HareketKökü(t.tür).toStdString() + std::to_string(t.kişi));
        EXPECT_EQ(toplam(t.tür, t.kişi), QString::fromUtf8(t.toplam));
    }
}

TEST_F(HareketSorgularıVeritabanında, ThePersonsListReadsEveryPersonInNameOrderWithTheirNumber)
{
    db.execute(QStringLiteral("INSERT INTO GirisCikisYapanlarTablosu (GirisCikisYapanAdi) VALUES ('BURAK ÖZ')"));
    jet::Recordset kişiler = db.connection().openRecordset(KişiListesiSorgusu(), jet::RecordsetType::Snapshot);
    QStringList okunan;
    for (; !kişiler.eof(); kişiler.moveNext())
        okunan << kişiler.field(QStringLiteral("GirisCikisYapanAdi")).toText() + QStringLiteral("=") +
                      kişiler.field(QStringLiteral("GirisCikisYapanNo")).toText();
    EXPECT_EQ(okunan, QStringList({"AHMET YILMAZ=1", "BURAK ÖZ=3", "ZEYNEP KAYA=2"}));
}

}  // namespace
