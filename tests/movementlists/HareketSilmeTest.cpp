// Deleting a movement from the movements of one product: both halves of a transfer in one
// transaction, an ordinary entry after the transfer guard, the question and the stock rules (the
// product's totals and the entry's warehouse) read from the database at the moment of writing (in
// hundredths), an ordinary exit after the question alone; then the row at the deleted one's
// position selected again. A movement that another desk changed since the list showed it is not
// deleted.
#include "tests/movementlists/HareketListesiFixture.h"
#include "platform/system/Regional.h"
#include "tests/support/WhileAsked.h"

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
const QString kBaşkasıDeğiştirdi = QStringLiteral("Bu hareket, pencere açıldıktan sonra başka bir kullanıcı tarafından "
                                                  "DEĞİŞTİRİLDİ! Lütfen, güncel bilgileri kontrol edip tekrar deneyiniz!");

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

// The guard's refusal waits for its user with the guard's read closed: another desk saves while it
// stands.
TEST_F(HareketSilme, AnotherDeskSavesWhileTheTransferGuardsRefusalStands)
{
    giriş({1, 1, "10"});
    const int silinecek = giriş({1, 1, "4"});
    transfer(1, 1, 2, "1");
    transfer(1, 1, 3, "1");
    auto& p = hareketPenceresi();
    listele(p, 1, 0);
    jet::OpenOptions sabırsız = TestDatabase::sharedOptions();
    sabırsız.busyTimeoutMilliseconds = 200;
    const std::unique_ptr<jet::Connection> başkaMasa = db.openAnother(sabırsız);
    bool kaydedildi = false;
    const qsizetype önce = boxes.asked().size();
    {
        WhileAsked kutuDururken(kTransferVar, [&] {
            try {
                başkaMasa->execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('Y', 'YENİ')"));
                kaydedildi = true;
            } catch (const jet::Error& hata) {
                ADD_FAILURE() << hata.number() << ' ' << hata.text().toStdString();
            }
        });
        sil(p, silinecek);
    }
    ASSERT_EQ(boxes.asked().size(), önce + 1);
    EXPECT_EQ(boxes.asked().back().text, kTransferVar);
    EXPECT_TRUE(kaydedildi) << "the other desk's save does not wait for the box";
    EXPECT_EQ(db.value(QStringLiteral("SELECT Count(DepoNo) FROM DepoBilgileriTablosu WHERE DepoAdi= 'YENİ'")).toInteger(), 1);
    EXPECT_TRUE(girişNumaraları().contains(QStringList{QString::number(silinecek)}));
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

// Two desks on one file: product 1 with entries of 20 and 5 and an exit of 10 in the first
// warehouse, product 2 with a transfer of 2 from the first warehouse into the second. The list is
// the program's; the other desk writes through the fixture's own connection after the list was
// filled, or while the delete's question stands.
TEST_F(HareketSilme, AMovementIsDeletedOnlyAsTheListShowedIt)
{
    enum Satır { Giriş, Çıkış, TransferÇıkışı };
    const struct {
        const char* ne;
        Satır satır;  // the row deleted: the entry of 5, the exit, the transfer's exit half
        // What the other desk writes; %1 stands for the exit's number, %2 for the entry's, %3 and %4
        // for the transfer's exit and entry halves.
        std::vector<const char*> başkası;
        bool soruSırasında;
        QStringList söylenen;  // after the question
        const char* kalan;     // the movement's stored quantity afterwards; nullptr: gone
    } durumlar[] = {
        {"exit, nothing", Çıkış, {}, false, {}, nullptr},
        {"exit, 4 returned",
         Çıkış,
         {"UPDATE CikisIslemleriTablosu SET CikisMiktari= '6' WHERE IslemNo= %1",
          "INSERT INTO IadeBilgileriTablosu (IslemNo, UrunNo, FirmaNo, DepoNo, IadeTarihi, IadeMiktari) "
          "VALUES (%1, 1, 1, 1, #3/5/2026#, '4')"},
         false, {kBaşkasıDeğiştirdi}, "6"},
        {"exit, its quantity changed by a hundredth", Çıkış, {"UPDATE CikisIslemleriTablosu SET CikisMiktari= 10.01 WHERE IslemNo= %1"},
         false, {kBaşkasıDeğiştirdi}, "10,01"},
        {"exit, its date changed", Çıkış, {"UPDATE CikisIslemleriTablosu SET IslemTarihi= #3/4/2026# WHERE IslemNo= %1"}, false,
         {kBaşkasıDeğiştirdi}, "10"},
        {"exit, its reason changed", Çıkış, {"UPDATE CikisIslemleriTablosu SET CikisNedeni= 2 WHERE IslemNo= %1"}, false,
         {kBaşkasıDeğiştirdi}, "10"},
        {"exit, its quantity changed while asked", Çıkış, {"UPDATE CikisIslemleriTablosu SET CikisMiktari= 9 WHERE IslemNo= %1"},
         true, {kBaşkasıDeğiştirdi}, "9"},
        {"exit, moved to another warehouse while asked", Çıkış, {"UPDATE CikisIslemleriTablosu SET DepoNo= 2 WHERE IslemNo= %1"},
         true, {kBaşkasıDeğiştirdi}, "10"},
        {"exit, given another customer while asked", Çıkış, {"UPDATE CikisIslemleriTablosu SET AliciFirmaNo= 2 WHERE IslemNo= %1"},
         true, {kBaşkasıDeğiştirdi}, "10"},
        {"exit, all returned",
         Çıkış,
         {"DELETE * FROM CikisIslemleriTablosu WHERE IslemNo= %1",
          "INSERT INTO IadeBilgileriTablosu (IslemNo, UrunNo, FirmaNo, DepoNo, IadeTarihi, IadeMiktari) "
          "VALUES (%1, 1, 1, 1, #3/5/2026#, '10')"},
         false, {}, nullptr},
        {"exit, deleted while asked", Çıkış, {"DELETE * FROM CikisIslemleriTablosu WHERE IslemNo= %1"}, true, {}, nullptr},
        {"exit, another exit recorded while asked",
         Çıkış,
         {"INSERT INTO CikisIslemleriTablosu (AliciFirmaNo, UrunNo, DepoNo, CikisiYapan, CikisNedeni, IslemTarihi, CikisMiktari) "
          "VALUES (2, 1, 1, 2, 0, #3/4/2026#, 3)"},
         true, {}, nullptr},
        {"entry, nothing", Giriş, {}, false, {}, nullptr},
        {"entry, its quantity changed", Giriş, {"UPDATE GirisIslemleriTablosu SET GirisMiktari= '6' WHERE IslemNo= %2"}, false,
         {kBaşkasıDeğiştirdi}, "6"},
        {"entry, its quantity changed while asked", Giriş, {"UPDATE GirisIslemleriTablosu SET GirisMiktari= '6' WHERE IslemNo= %2"},
         true, {kBaşkasıDeğiştirdi}, "6"},
        {"entry, deleted", Giriş, {"DELETE * FROM GirisIslemleriTablosu WHERE IslemNo= %2"}, false, {}, nullptr},
        // The guard asked before the question holds the entry as well when a transfer arrived
        // after it (its arrival half is what the guard looks at).
        {"entry, a transfer into the product recorded while asked",
         Giriş,
         {"INSERT INTO GirisIslemleriTablosu (SaticiFirmaNo, UrunNo, DepoNo, GirisiYapan, GirisNedeni, IslemTarihi, GirisMiktari) "
          "VALUES (1, 1, 3, 1, 99, #3/4/2026#, 1)"},
         true, {kTransferVar}, "5"},
        {"entry, an exit recorded while asked that it must cover",
         Giriş,
         {"INSERT INTO CikisIslemleriTablosu (AliciFirmaNo, UrunNo, DepoNo, CikisiYapan, CikisNedeni, IslemTarihi, CikisMiktari) "
          "VALUES (2, 1, 1, 2, 0, #3/4/2026#, 11)"},
         true, {kNegatif}, "5"},
        {"transfer, nothing", TransferÇıkışı, {}, false, {}, nullptr},
        {"transfer, its exit half changed by another program", TransferÇıkışı,
         {"UPDATE CikisIslemleriTablosu SET CikisMiktari= 3 WHERE IslemNo= %3"}, false, {kBaşkasıDeğiştirdi}, "3"},
        {"transfer, deleted at the other desk",
         TransferÇıkışı,
         {"DELETE * FROM CikisIslemleriTablosu WHERE IslemNo= %3", "DELETE * FROM GirisIslemleriTablosu WHERE IslemNo= %4"},
         false, {}, nullptr},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        db.execute(QStringLiteral("DELETE FROM GirisIslemleriTablosu"));
        db.execute(QStringLiteral("DELETE FROM CikisIslemleriTablosu"));
        db.execute(QStringLiteral("DELETE FROM IadeBilgileriTablosu"));
        giriş({1, 1, "20"});
        const int girişNo = giriş({1, 1, "5"});
        const int çıkışNo = çıkış({1, 1, "10"});
        const Transfer t = transfer(2, 1, 2, "2");
        const bool transferMi = d.satır == TransferÇıkışı;
        const bool girişMi = d.satır == Giriş;
        const int işlemNo = transferMi ? t.çıkış : girişMi ? girişNo : çıkışNo;
        const QString tablo = girişMi ? QStringLiteral("GirisIslemleriTablosu") : QStringLiteral("CikisIslemleriTablosu");
        const QString miktarAlanı = girişMi ? QStringLiteral("GirisMiktari") : QStringLiteral("CikisMiktari");
        const auto başkasıYazar = [&] {
            for (const char* komut : d.başkası)
                db.execute(QString::fromUtf8(komut)
                               .replace(QStringLiteral("%1"), QString::number(çıkışNo))
                               .replace(QStringLiteral("%2"), QString::number(girişNo))
                               .replace(QStringLiteral("%3"), QString::number(t.çıkış))
                               .replace(QStringLiteral("%4"), QString::number(t.giriş)));
        };
        auto& p = hareketPenceresi();
        listele(p, transferMi ? 2 : 1, girişMi ? 0 : 1);
        if (!d.soruSırasında) başkasıYazar();
        const QString soru = transferMi ? kTransferSorusu : kSilmeSorusu;
        WhileAsked soruSırasında(soru, [&] {
            if (d.soruSırasında) başkasıYazar();
        });
        const qsizetype önce = boxes.asked().size();
        boxes.answer(Answer::Yes);

        sil(p, işlemNo);

        const QList<ScriptedMessageBoxes::Asked> sorulan = boxes.asked().mid(önce);
        QStringList metinler;
        for (const auto& kutu : sorulan) metinler << kutu.text;
        EXPECT_EQ(metinler, QStringList{soru} + d.söylenen);
        if (d.söylenen.value(0) == kBaşkasıDeğiştirdi) {
            EXPECT_EQ(sorulan.last().icon, Icon::Information);
            EXPECT_EQ(sorulan.last().buttons, controls::Buttons::Ok);
        }
        const QList<QStringList> kalan = satırlar(QStringLiteral("SELECT %1 FROM %2 WHERE IslemNo=%3").arg(miktarAlanı, tablo).arg(işlemNo));
        EXPECT_EQ(kalan, d.kalan ? QList<QStringList>{{QString::fromUtf8(d.kalan)}} : QList<QStringList>());
        // A transfer goes whole or not at all.
        if (transferMi) {
            EXPECT_EQ(satırlar(QStringLiteral("SELECT IslemNo FROM GirisIslemleriTablosu WHERE IslemNo=%1").arg(t.giriş)).size(),
                      kalan.size());
        }
        // A rule's refusal leaves the list as it was, with the movement selected. Otherwise the
        // list is rebuilt and shows the rows as they are stored, the quantities in hundredths; after
        // a change meanwhile, with the movement, as it stands now, selected again.
        if (d.söylenen.value(0) == kTransferVar || d.söylenen.value(0) == kNegatif) {
            EXPECT_EQ(p.SeçiliHareketHücresi(1), QString::number(işlemNo));
            Formlar::HepsiniKaldır();
            continue;
        }
        QStringList gösterilen, kayıtlı;
        for (int i = 0; i < p.StokHareketleriListesi->rowCount(); ++i)
            gösterilen << p.StokHareketleriListesi->cellText(i, 1) + u'=' +
                              QString::number(*regional::parseCents(p.StokHareketleriListesi->cellText(i, 5)));
        for (const QStringList& r : satırlar(QStringLiteral("SELECT IslemNo, %1 FROM %2 WHERE UrunNo=%3")
                                                 .arg(miktarAlanı, tablo)
                                                 .arg(transferMi ? 2 : 1)))
            kayıtlı << r.value(0) + u'=' + QString::number(*regional::parseCents(r.value(1)));
        gösterilen.sort();
        kayıtlı.sort();
        EXPECT_EQ(gösterilen, kayıtlı);
        if (d.söylenen.value(0) == kBaşkasıDeğiştirdi) {
            EXPECT_EQ(p.SeçiliHareketHücresi(1), QString::number(işlemNo));
            EXPECT_EQ(*regional::parseCents(p.SeçiliHareketHücresi(5)), *regional::parseCents(QString::fromUtf8(d.kalan)));
        }
        Formlar::HepsiniKaldır();
    }
}

}  // namespace
