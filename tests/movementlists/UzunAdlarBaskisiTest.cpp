// Every print, slips and lists, over names as long as Turkish firms, warehouses and products carry,
// on the recording canvas with the widths of paper: on each page no text covers another and every
// text lies on the page, and each long name prints whole, wrapped within its column; a name stored
// over two lines prints on one.
#include "stocklists/CikisNedenineGoreStokListesiFormu.h"
#include "stocklists/FirmalaraGoreStokListesi.h"
#include "stocklists/KritikStokListesiFormu.h"
#include "stocklists/StokListesiFormu.h"
#include "stocklists/StokListesiPencereleri.h"
#include "tests/movementlists/IslemListeleriFixture.h"
#include "tests/support/StockRows.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

const QString kSatıcı = QStringLiteral("ÖZKAN YAPI MALZEMELERİ İNŞAAT SANAYİ VE TİCARET LTD. ŞTİ.");
const QString kAlıcı = QStringLiteral("KARADENİZ TEKSTİL KONFEKSİYON İTHALAT İHRACAT PAZARLAMA A.Ş.");
const QString kDepo = QStringLiteral("GEBZE ORGANİZE SANAYİ BÖLGESİ MERKEZ DAĞITIM DEPOSU");
// A code without a blank, wider than every code column.
const QString kKod = QStringLiteral("ÖZK-2026-İNŞ-000123-ÇELİK");
const QString kÜrün = QStringLiteral("NERVÜRLÜ İNŞAAT ÇELİĞİ B420C ON İKİ MİLİMETRE ON İKİ METRE BOY");

QString boşluksuz(QString metin)
{
    return metin.remove(QRegularExpression(QStringLiteral("\\s")));
}

// The fixture's firms, products and warehouses, and one of each with a long name: a supplier and a
// customer firm, the product (with its long code) and the warehouse. Enough entries of the long
// supplier into the long warehouse for the per-firm list and the entry list to reach a second
// page, where the long title meets the page number; an exit, a return and a critical level of the
// long product there; short rows beside them.
class UzunAdlarBaskısı : public İşlemListeleriTest {
protected:
    UzunAdlarBaskısı()
    {
        StokListesiPencereleriniKaydet();
        satıcı = hareketler.supplier(kSatıcı);
        alıcı = hareketler.customer(kAlıcı);
        ürün = hareketler.product(kKod, kÜrün, QStringLiteral("2"));
        depo = hareketler.warehouse(kDepo);
        KayıtSayıları = {3, 4, 4};
        hareketler.entry(1, 1, 10, QDate(2026, 1, 5), 1, 1);
        for (int i = 0; i < 60; ++i) hareketler.entry(1 + i % 4, depo, 1234.5, QDate(2026, 1, 10), 1, satıcı);
        const qint64 çıkış = hareketler.exit(ürün, depo, 15, QDate(2026, 1, 12), 0, alıcı);
        hareketler.exit(1, 1, 2, QDate(2026, 1, 13), 0, 1);
        hareketler.criticalLevel(depo, ürün, 100000);
        hareketler.criticalLevel(1, 1, 100);
        iade(static_cast<int>(çıkış), static_cast<int>(ürün), static_cast<int>(alıcı), static_cast<int>(depo), "1/20/2026", "5");
    }

    // The print that the button makes, the printer choice confirmed: on each of its pages no text
    // covers another, every text lies on the page, and each of the names prints whole, its lines
    // following each other. Returns how many pages it took.
    int yazdırVeDenetle(QPushButton* düğme, const QStringList& adlar)
    {
        const int belge = (tuval ? tuval->endedDocuments() : 0) + 1;
        yazdır(düğme);
        if (!tuval || tuval->endedDocuments() != belge) {
            ADD_FAILURE() << "nothing was printed";
            return 0;
        }
        EXPECT_EQ(textsCoveringOthersOrOffThePage(*tuval), QStringList());
        QString basılan;
        int sayfalar = 0;
        for (const printing::RecordedText& t : tuval->texts())
            if (t.document == belge) {
                basılan += t.text;
                sayfalar = std::max(sayfalar, t.page);
            }
        basılan = boşluksuz(basılan);
        for (const QString& ad : adlar) EXPECT_TRUE(basılan.contains(boşluksuz(ad))) << ad.toStdString();
        return sayfalar;
    }

    StockRows hareketler{db};
    qint64 satıcı = 0;
    qint64 alıcı = 0;
    qint64 ürün = 0;
    qint64 depo = 0;
};

TEST_F(UzunAdlarBaskısı, TheEntryAndTransferSlipsWrapFirmWarehouseAndCodeWithinTheirColumns)
{
    {
        auto& p = girişPenceresi();
        seç(p.FirmaListesi, static_cast<int>(satıcı)), seç(p.ÜrünListesi, static_cast<int>(ürün)), seç(p.DepoListesi, static_cast<int>(depo));
        yazVeÇık(p.GirişiYapanKutusu, "AHMET YILMAZ", p.GirişMiktarıKutusu);
        yazVeÇık(p.GirişMiktarıKutusu, "1234,5", p.ListeyeEkleDüğmesi);
        sürme::tıkla(p.ListeyeEkleDüğmesi);
        satırEkle(p, {2, "7", 0});
        boxes.answer(controls::Answer::No);
        yazdırVeDenetle(p.GirişFişiYazdırDüğmesi, {kSatıcı, kKod, kDepo});
        EXPECT_EQ(sorulanlar(), QStringList{QStringLiteral("Listeyi şimdi STOĞA EKLEMEK ister misiniz?")});
    }
    {
        // From the long warehouse, which stands under "Firma", to the first.
        auto& p = transferPenceresi();
        depoSeç(p, static_cast<int>(depo)), seç(p.ÜrünListesi, static_cast<int>(ürün)), seç(p.YeniDepoListesi, 1);
        yazVeÇık(p.TransferiYapanKutusu, "ZEYNEP KAYA", p.TransferMiktarıKutusu);
        yazVeÇık(p.TransferMiktarıKutusu, "10", p.ListeyeEkleDüğmesi);
        sürme::tıkla(p.ListeyeEkleDüğmesi);
        satırEkle(p, {1, "2,5", 0});
        boxes.answer(controls::Answer::No);
        yazdırVeDenetle(p.TransferFişiYazdırDüğmesi, {kDepo, kKod});
        EXPECT_EQ(sorulanlar(), QStringList{QStringLiteral("Listeyi şimdi TRANSFER ETMEK ister misiniz?")});
    }
}

TEST_F(UzunAdlarBaskısı, TheStockListsWrapEveryNameAndShowTheWholeTitle)
{
    {
        auto& p = pencereAç<StokListesiFormu>();
        sürme::tıkla(p.ListeleDüğmesi);
        yazdırVeDenetle(p.YazdırDüğmesi, {kKod, kÜrün});
        Formlar::HepsiniKaldır();
    }
    {
        auto& p = pencereAç<ÇıkışNedenineGöreStokListesiFormu>();
        p.TümÇıkışlarıGösterOnayı->setChecked(true);
        p.Dönem->TümTarihleriGösterOnayı->setChecked(true);
        sürme::tıkla(p.ListeleDüğmesi);
        yazdırVeDenetle(p.YazdırDüğmesi, {kKod, kÜrün, kDepo, kAlıcı});
        Formlar::HepsiniKaldır();
    }
    // The title names the firm: centred over more than the page's width, it goes on two lines;
    // the supplier's list reaches a second page, whose header wraps it before the page number.
    const struct {
        const char* kip;
        qint64 firma;
        QString ad;
        int sayfalar;
    } firmalar[] = {{"Satici", satıcı, kSatıcı, 2}, {"Alici", alıcı, kAlıcı, 1}};
    for (const auto& f : firmalar) {
        SCOPED_TRACE(f.kip);
        auto& p = pencereAç<FirmalaraGöreStokListesi>(QString::fromLatin1(f.kip));
        p.Dönem->TümTarihleriGösterOnayı->setChecked(true);
        sürme::seç(p.FirmaListesi, static_cast<int>(f.firma));
        const QString başlık = f.ad + QStringLiteral(" ADLI FİRMAYA GÖRE STOK LİSTESİ");
        EXPECT_GE(yazdırVeDenetle(p.YazdırDüğmesi, {başlık, kKod, kÜrün, kDepo}), f.sayfalar);
        Formlar::HepsiniKaldır();
    }
    {
        İlerlemeİşiniÇalıştır(33, nullptr);
        auto& p = *Formlar::Açık<KritikStokListesiFormu>();
        sürme::etkinGöster(p);
        yazdırVeDenetle(p.YazdırDüğmesi, {kDepo, kKod, kÜrün});
        Formlar::HepsiniKaldır();
    }
    EXPECT_EQ(sorulanlar(), QStringList());
}

TEST_F(UzunAdlarBaskısı, TheMovementListsWrapEveryNameAndShowTheWholeTitle)
{
    for (const auto& [komut, firma] : {std::pair{206, kSatıcı}, std::pair{207, kAlıcı}}) {
        SCOPED_TRACE(komut);
        komutla<GirişÇıkışİşlemleriListesiFormu>(komut, [&](GirişÇıkışİşlemleriListesiFormu& p) {
            p.TümDepolarıGösterOnayı->setChecked(true);
            dönemSeç(*p.Dönem, -1);
            sürme::tıkla(p.ListeleDüğmesi);
            EXPECT_GE(yazdırVeDenetle(p.YazdırDüğmesi, {kKod, kÜrün, firma}), komut == 206 ? 2 : 1);
        });
    }
    komutla<İadeEdilenÜrünlerListesiFormu>(208, [&](İadeEdilenÜrünlerListesiFormu& p) {
        dönemSeç(*p.Dönem, -1);
        sürme::seç(p.FirmaListesi, static_cast<int>(alıcı));
        yazdırVeDenetle(p.YazdırDüğmesi, {QStringLiteral("İade Edilen Ürünler Listesi (") + kAlıcı + u')', kKod, kÜrün, kDepo});
    });
    EXPECT_EQ(sorulanlar(), QStringList());
}

// Names stored with a line break or a tab (pasted before the boxes made them one line, or written
// by another program): on paper each prints with a blank in its place, on a slip, in a list's
// columns and in a list's title, and never glues its words together.
class SatırSonluAdlarBaskısı : public İşlemListeleriTest {
protected:
    SatırSonluAdlarBaskısı()
    {
        StokListesiPencereleriniKaydet();
        satıcı = hareketler.supplier(QStringLiteral("FİRMA\r\nLTD"));
        ürün = hareketler.product(QStringLiteral("K\t1"), QStringLiteral("VİDA\nSOMUN"));
        depo = hareketler.warehouse(QStringLiteral("DEPO\nB"));
        KayıtSayıları = {3, 4, 4};
        hareketler.entry(ürün, depo, 5, QDate(2026, 1, 10), 1, satıcı);
    }

    // The texts of the print the button makes, the printer choice confirmed.
    QStringList basılanlar(QPushButton* düğme)
    {
        const int belge = (tuval ? tuval->endedDocuments() : 0) + 1;
        yazdır(düğme);
        QStringList metinler;
        if (!tuval || tuval->endedDocuments() != belge) {
            ADD_FAILURE() << "nothing was printed";
            return metinler;
        }
        for (const printing::RecordedText& t : tuval->texts())
            if (t.document == belge) metinler << t.text;
        return metinler;
    }
    static void blankla(const QStringList& metinler, const QStringList& adlar)
    {
        for (const QString& metin : metinler)
            EXPECT_FALSE(metin.contains(u'\n') || metin.contains(u'\r') || metin.contains(u'\t')) << metin.toStdString();
        const QString hepsi = metinler.join(u'|');
        for (const QString& ad : adlar) EXPECT_TRUE(hepsi.contains(ad)) << ad.toStdString() << " in " << hepsi.toStdString();
    }

    StockRows hareketler{db};
    qint64 satıcı = 0;
    qint64 ürün = 0;
    qint64 depo = 0;
};

TEST_F(SatırSonluAdlarBaskısı, ANameStoredWithALineBreakPrintsWithABlankInItsPlace)
{
    {
        auto& p = girişPenceresi();
        seç(p.FirmaListesi, static_cast<int>(satıcı)), seç(p.ÜrünListesi, static_cast<int>(ürün)), seç(p.DepoListesi, static_cast<int>(depo));
        yazVeÇık(p.GirişiYapanKutusu, "AHMET YILMAZ", p.GirişMiktarıKutusu);
        yazVeÇık(p.GirişMiktarıKutusu, "5", p.ListeyeEkleDüğmesi);
        sürme::tıkla(p.ListeyeEkleDüğmesi);
        boxes.answer(controls::Answer::No);
        blankla(basılanlar(p.GirişFişiYazdırDüğmesi), {QStringLiteral("FİRMA LTD"), QStringLiteral("K 1"), QStringLiteral("DEPO B")});
        EXPECT_EQ(sorulanlar(), QStringList{QStringLiteral("Listeyi şimdi STOĞA EKLEMEK ister misiniz?")});
        p.YapılacakListe().clear();
        Formlar::HepsiniKaldır();
    }
    {
        auto& p = pencereAç<FirmalaraGöreStokListesi>(QStringLiteral("Satici"));
        p.Dönem->TümTarihleriGösterOnayı->setChecked(true);
        sürme::seç(p.FirmaListesi, static_cast<int>(satıcı));
        blankla(basılanlar(p.YazdırDüğmesi), {QStringLiteral("FİRMA LTD ADLI FİRMAYA GÖRE STOK LİSTESİ"), QStringLiteral("VİDA SOMUN"),
                                               QStringLiteral("DEPO B")});
        Formlar::HepsiniKaldır();
    }
    komutla<GirişÇıkışİşlemleriListesiFormu>(206, [&](GirişÇıkışİşlemleriListesiFormu& p) {
        p.TümDepolarıGösterOnayı->setChecked(true);
        dönemSeç(*p.Dönem, -1);
        sürme::tıkla(p.ListeleDüğmesi);
        blankla(basılanlar(p.YazdırDüğmesi), {QStringLiteral("FİRMA LTD"), QStringLiteral("VİDA SOMUN"), QStringLiteral("K 1")});
    });
    EXPECT_EQ(sorulanlar(), QStringList());
}

}  // namespace
