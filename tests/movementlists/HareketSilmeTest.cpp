// Deleting a movement from the movements of one product: both halves of a transfer in one
// transaction, an ordinary entry after the transfer guard, the question and the stock rules (the
// product's totals and the entry's warehouse) read from the database at the moment of writing (in
// hundredths), an ordinary exit after the question alone; then the row at the deleted one's
// position selected again.
#include "tests/movementlists/HareketListesiFixture.h"

#include <sqlite3.h>

namespace {

using controls::Answer;
using controls::Icon;

const QString kTransferSorusu = QStringLiteral(
    "Bir TRANSFER işlemini silerseniz, buna ait tüm hareketler de silinir.\r\n\r\nDevam etmek istediğinizden emin misiniz?");
const QString kSilmeSorusu = QStringLiteral("Bu hareketi SİLMEK istediğinizden emin misiniz?");
const QString kTransferVar = QStringLiteral("Bu ürüne ait TRANSFER işlem(ler)i var! Lütfen önce bu işlem(ler)i siliniz!");
const QString kNegatif = QStringLiteral("Bu hareket silinirse stok mevcudunuz NEGATİF olacağı için işlem yapılamıyor!");
const QString kMerkezYetmez = QStringLiteral("\"MERKEZ DEPO\" adlı depoya giren miktar, bu depodan çıkan miktardan AZ olamaz!");

class HareketSilme : public HareketListesiTest {
protected:
    // Statements on the file beside the database layer, as another program would run them.
    void dosyadaÇalıştır(const QString& sql)
    {
        sqlite3* dosya = nullptr;
        ASSERT_EQ(sqlite3_open(db.path().toUtf8().constData(), &dosya), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(dosya, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(dosya);
        sqlite3_close(dosya);
    }
    // A fault of the file that refuses the delete of one row, as a full disk or a lost share would
    // refuse a write among others; and its end.
    void silmeyiReddet(const QString& tablo, int işlemNo)
    {
        dosyadaÇalıştır(QStringLiteral("CREATE TRIGGER deneme_hatasi BEFORE DELETE ON %1 WHEN OLD.IslemNo = %2 "
                                       "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END")
                            .arg(tablo)
                            .arg(işlemNo));
    }
    void arızayıGider() { dosyadaÇalıştır(QStringLiteral("DROP TRIGGER IF EXISTS deneme_hatasi")); }

    QList<QStringList> girişNumaraları() { return kayıtlıNumaralar(QStringLiteral("GirisIslemleriTablosu")); }
    QList<QStringList> çıkışNumaraları() { return kayıtlıNumaralar(QStringLiteral("CikisIslemleriTablosu")); }
    static QList<QStringList> numaralar(std::initializer_list<int> sayılar)
    {
        QList<QStringList> sonuç;
        for (int sayı : sayılar) sonuç << QStringList{QString::number(sayı)};
        return sonuç;
    }

    void sil(ÜrünlereGöreStokHareketleriFormu& p, int işlemNo)
    {
        satırıSeç(*p.StokHareketleriListesi, işlemNo);
        sürme::tıkla(p.HareketiSilDüğmesi);
    }
};

TEST_F(HareketSilme, ATransferGoesWholeFromEitherHalfOrNotAtAll)
{
    struct Durum {
        const char* ad;
        int tür;                 // the half chosen: 0 its entry row, 1 its exit row
        Answer cevap;
        QString reddedenTablo;   // the table of the second statement, which the file refuses
        bool silinir;
    };
    const Durum durumlar[] = {
        {"entry half", 0, Answer::Yes, {}, true},
        {"exit half", 1, Answer::Yes, {}, true},
        {"entry half, second statement fails", 0, Answer::Yes, QStringLiteral("CikisIslemleriTablosu"), false},
        {"exit half, second statement fails", 1, Answer::Yes, QStringLiteral("GirisIslemleriTablosu"), false},
        {"answered No", 0, Answer::No, {}, false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        db.execute(QStringLiteral("DELETE FROM GirisIslemleriTablosu"));
        db.execute(QStringLiteral("DELETE FROM CikisIslemleriTablosu"));
        const int a = giriş({1, 1, "10"});
        const int c = çıkış({1, 1, "1"});
        const Transfer t = transfer(1, 1, 2, "2");
        if (!d.reddedenTablo.isEmpty())
            silmeyiReddet(d.reddedenTablo, d.reddedenTablo.startsWith(QStringLiteral("Cikis")) ? t.çıkış : t.giriş);
        auto& p = hareketPenceresi();
        listele(p, 1, d.tür);
        const qsizetype önce = boxes.asked().size();
        boxes.answer(d.cevap);
        if (!d.reddedenTablo.isEmpty()) boxes.answer(Answer::Yes);  // go on after the error

        sil(p, d.tür == 0 ? t.giriş : t.çıkış);

        const QList<ScriptedMessageBoxes::Asked> sorulan = boxes.asked().mid(önce);
        ASSERT_EQ(sorulan.size(), d.reddedenTablo.isEmpty() ? 1 : 2);
        EXPECT_EQ(sorulan[0].text, kTransferSorusu);
        EXPECT_EQ(sorulan[0].icon, Icon::Question);
        EXPECT_EQ(sorulan[0].buttons, controls::Buttons::YesNo);
        EXPECT_EQ(sorulan[0].defaultAnswer, Answer::Yes);
        EXPECT_TRUE(sorulan[0].centred);
        if (!d.reddedenTablo.isEmpty()) {
            EXPECT_EQ(sorulan[1].title, QStringLiteral("Hata oluştu!"));
        }
        EXPECT_EQ(girişNumaraları(), d.silinir ? numaralar({a}) : numaralar({a, t.giriş}));
        EXPECT_EQ(çıkışNumaraları(), d.silinir ? numaralar({c}) : numaralar({c, t.çıkış}));
        // The list shows the database as it is, without the transfer only when it is gone.
        EXPECT_EQ(p.StokHareketleriListesi->rowCount(), d.silinir ? 1 : 2);
        EXPECT_EQ(toplamlar(p), QStringList({"10,00", "1,00", "9,00"}));

        Formlar::HepsiniKaldır();
        arızayıGider();
    }
}

TEST_F(HareketSilme, AnOrdinaryEntryGoesOnlyPastTheTransferGuardTheQuestionAndTheStockRules)
{
    struct Durum {
        const char* ad;
        std::vector<Hareket> girişler;  // the last one is deleted
        std::vector<Hareket> çıkışlar;
        std::vector<Hareket> sonradanÇıkışlar;  // recorded by another program after the list was filled
        bool transferVar;
        Answer cevap;
        QStringList sorulanlar;
        bool silinir;
    };
    const Durum durumlar[] = {
        {"the totals left at nought", {{1, 1, "10"}, {1, 1, "4"}}, {{1, 1, "10"}}, {}, false, Answer::Yes, {kSilmeSorusu}, true},
        {"one hundredth beyond", {{1, 1, "10"}, {1, 1, "4"}}, {{1, 1, "10.01"}}, {}, false, Answer::Yes,
         {kSilmeSorusu, kNegatif}, false},
        // The product's totals over all warehouses allow it, but MERKEZ DEPO would be left below
        // its exits.
        {"its own warehouse's stock", {{1, 2, "10"}, {1, 1, "5"}}, {{1, 1, "5"}}, {}, false, Answer::Yes,
         {kSilmeSorusu, kMerkezYetmez}, false},
        // 0,70 entered less 0,50 leaves 0,20, equal to 0,10 and 0,10 issued; as binary fractions it
        // would fall short.
        {"hundredths", {{1, 1, "0.2"}, {1, 1, "0.5"}}, {{1, 1, "0.1"}, {1, 1, "0.1"}}, {}, false, Answer::Yes, {kSilmeSorusu},
         true},
        // The window showed 14 entered and 9 issued; the database holds 11 issued when writing.
        {"an exit recorded meanwhile", {{1, 1, "10"}, {1, 1, "4"}}, {{1, 1, "9"}}, {{1, 2, "2"}}, false, Answer::Yes,
         {kSilmeSorusu, kNegatif}, false},
        // A transfer into any warehouse refuses before the question.
        {"a transfer into another warehouse", {{1, 1, "10"}, {1, 1, "4"}}, {}, {}, true, Answer::Yes, {kTransferVar}, false},
        {"answered No", {{1, 1, "10"}, {1, 1, "4"}}, {}, {}, false, Answer::No, {kSilmeSorusu}, false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        db.execute(QStringLiteral("DELETE FROM GirisIslemleriTablosu"));
        db.execute(QStringLiteral("DELETE FROM CikisIslemleriTablosu"));
        int silinecek = 0;
        for (const Hareket& h : d.girişler) silinecek = giriş(h);
        for (const Hareket& h : d.çıkışlar) çıkış(h);
        if (d.transferVar) transfer(1, 2, 3, "1");
        const auto önceGirişler = girişNumaraları();
        auto& p = hareketPenceresi();
        listele(p, 1, 0);
        for (const Hareket& h : d.sonradanÇıkışlar) çıkış(h);
        const qsizetype önce = boxes.asked().size();
        boxes.answer(d.cevap);

        sil(p, silinecek);

        const QList<ScriptedMessageBoxes::Asked> sorulan = boxes.asked().mid(önce);
        QStringList metinler;
        for (const auto& kutu : sorulan) metinler << kutu.text;
        EXPECT_EQ(metinler, d.sorulanlar);
        const Icon simgeler[] = {sorulan.value(0).icon, sorulan.value(1).icon};
        if (d.transferVar) {
            EXPECT_EQ(simgeler[0], Icon::Critical);
        } else {
            EXPECT_EQ(simgeler[0], Icon::Question);
            EXPECT_EQ(sorulan.value(0).defaultAnswer, Answer::Yes);
        }
        if (metinler.size() > 1) {
            EXPECT_EQ(simgeler[1], Icon::Exclamation);
        }
        EXPECT_EQ(girişNumaraları().contains(QStringList{QString::number(silinecek)}), !d.silinir);
        EXPECT_EQ(girişNumaraları().size(), önceGirişler.size() - (d.silinir ? 1 : 0));
        Formlar::HepsiniKaldır();
    }
}

TEST_F(HareketSilme, AnOrdinaryExitGoesAfterTheQuestionAlone)
{
    giriş({1, 1, "1"});
    const int c = çıkış({1, 1, "5"});
    auto& p = hareketPenceresi();
    listele(p, 1, 1);
    for (const Answer cevap : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(cevap == Answer::Yes ? "Yes" : "No");
        const qsizetype önce = boxes.asked().size();
        boxes.answer(cevap);
        sil(p, c);
        ASSERT_EQ(boxes.asked().size(), önce + 1);
        EXPECT_EQ(boxes.asked().back().text, kSilmeSorusu);
        EXPECT_EQ(boxes.asked().back().icon, Icon::Question);
        EXPECT_EQ(çıkışNumaraları().size(), cevap == Answer::Yes ? 0 : 1);
        EXPECT_EQ(p.StokHareketleriListesi->rowCount(), cevap == Answer::Yes ? 0 : 1);
    }
    // No row selected: nothing happens.
    const qsizetype önce = boxes.asked().size();
    sürme::tıkla(p.HareketiSilDüğmesi);
    EXPECT_EQ(boxes.asked().size(), önce);
}

TEST_F(HareketSilme, TheRowAtTheDeletedOnesPositionIsSelectedOrTheNewLastOrNone)
{
    struct Durum {
        int satırSayısı;
        int silinenSıra;  // counted from 1
        int seçilenSıra;  // 0: none
    };
    const Durum durumlar[] = {
        {3, 3, 2},  // the last: the new last row
        {3, 1, 1},  // any other: the row that followed it
        {3, 2, 2},
        {1, 1, 0},  // the only one: nothing
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.silinenSıra * 10 + d.satırSayısı);
        db.execute(QStringLiteral("DELETE FROM CikisIslemleriTablosu"));
        for (int i = 0; i < d.satırSayısı; ++i) çıkış({1, 1, "1"});
        auto& p = hareketPenceresi();
        listele(p, 1, 1);
        p.StokHareketleriListesi->setCurrentRow(d.silinenSıra - 1);
        const QString silinen = p.SeçiliHareketHücresi(1);
        boxes.answer(Answer::Yes);
        sürme::tıkla(p.HareketiSilDüğmesi);
        EXPECT_EQ(SeçiliSıraNo, d.silinenSıra);
        EXPECT_EQ(SeçiliİşlemNo, silinen.toInt());
        EXPECT_EQ(p.StokHareketleriListesi->rowCount(), d.satırSayısı - 1);
        EXPECT_EQ(p.StokHareketleriListesi->currentRow(), d.seçilenSıra - 1);
        Formlar::HepsiniKaldır();
    }
}

}  // namespace
