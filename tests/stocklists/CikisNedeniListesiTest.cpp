// The stock list by exit reason: the rows per product, warehouse and customer firm for one reason or
// all of them and a period, transfers never; the total as the sum of the shown weights; the order
// of its refusals and the headings of the last request that passed them; its numeric sort; and the
// print and the export of what the window last built.
#include "app/frame/KomutDagitici.h"
#include "app/lists/DonemSecimi.h"
#include "platform/controls/ComboBox.h"
#include "stocklists/CikisNedenineGoreStokListesiFormu.h"
#include "tests/stocklists/HareketVerisiFixture.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace {

using Form = ÇıkışNedenineGöreStokListesiFormu;

enum { Satış = 0, Numune = 1, Hurda = 3, Zayi = 4, Fire = 5, Hediye = 6 };
// The period items of the window: index in the period box, or all dates.
enum class Dönem { Tüm, Aylık, TarihBelirle };

struct Ölçüt {
    int neden = -1;  // -1: all exits
    Dönem dönem = Dönem::Tüm;
    QDate ilk = {}, son = {};  // the custom dates
};

class ÇıkışNedeniListesi : public HareketVerisiTest {
protected:
    ÇıkışNedeniListesi()
    {
        hareketler.entry(Pamuk, Merkez, 100, QDate(2026, 1, 2), 1, Anadolu);
        hareketler.exit(Pamuk, Merkez, 2, QDate(2026, 3, 2), Satış, Çınar);
        hareketler.exit(Pamuk, Merkez, 1, QDate(2026, 3, 3), Satış, Çınar);
        hareketler.exit(Pamuk, Merkez, 1, QDate(2026, 3, 3), Zayi, Deniz);
        hareketler.exit(Yün, Şube, 1, QDate(2026, 2, 10), Zayi, Çınar);
        hareketler.exit(Yün, Şube, 1, QDate(2026, 1, 5), Hediye, Deniz);
        hareketler.exit(Yün, Arka, 1, QDate(2026, 3, 4), Fire, Çınar);
        hareketler.exit(Keten, Merkez, 999, QDate(2026, 3, 1), Numune, Çınar);
        hareketler.exit(Keten, Merkez, 1000, QDate(2026, 3, 1), Numune, Deniz);
        // Its exit row holds warehouse 2, the number of the customer DENİZ GİYİM.
        hareketler.transfer(Keten, Merkez, Şube, 5000, QDate(2026, 3, 2));
    }

    static void ölçütleriVer(Form& p, const Ölçüt& ö)
    {
        p.TümÇıkışlarıGösterOnayı->setChecked(ö.neden < 0);
        if (ö.neden >= 0) p.ÇıkışNedeniSeçKutusu->setListIndex(ö.neden);
        p.Dönem->TümTarihleriGösterOnayı->setChecked(ö.dönem == Dönem::Tüm);
        if (ö.dönem == Dönem::Aylık) p.Dönem->DönemSeçKutusu->setListIndex(1);
        if (ö.dönem == Dönem::TarihBelirle) {
            p.Dönem->DönemSeçKutusu->setListIndex(3);
            p.Dönem->BaşlangıçTarihiKutusu->setDate(ö.ilk);
            p.Dönem->BitişTarihiKutusu->setDate(ö.son);
        }
    }
    static Form& listele(const Ölçüt& ö)
    {
        Form& p = pencereAç<Form>();
        ölçütleriVer(p, ö);
        sürme::tıkla(p.ListeleDüğmesi);
        return p;
    }
};

const QList<QStringList> kTümSatırlar = {
    {"K-200", "KETEN KUMAŞ", "MERKEZ DEPO", "DENİZ GİYİM", "1.000,00", "1.000,00"},
    {"K-200", "KETEN KUMAŞ", "MERKEZ DEPO", "ÇINAR MAĞAZALARI", "999,00", "999,00"},
    {"P-100", "PAMUK İPLİĞİ", "MERKEZ DEPO", "DENİZ GİYİM", "1,00", "2,50"},
    {"P-100", "PAMUK İPLİĞİ", "MERKEZ DEPO", "ÇINAR MAĞAZALARI", "3,00", "7,50"},
    {"Y-300", "YÜN ÇİLE", "ARKA DEPO", "ÇINAR MAĞAZALARI", "1,00", "1,01"},
    {"Y-300", "YÜN ÇİLE", "ŞUBE DEPO", "DENİZ GİYİM", "1,00", "1,01"},
    {"Y-300", "YÜN ÇİLE", "ŞUBE DEPO", "ÇINAR MAĞAZALARI", "1,00", "1,01"},
};

TEST_F(ÇıkışNedeniListesi, ListsEachReasonOrAllOfThemInThePeriodWithoutTransfersTotallingTheShownWeights)
{
    const struct {
        const char* ad;
        Ölçüt ölçüt;
        QList<QStringList> satırlar;
        const char* toplam;
        const char* nedenBaşlığı;
        const char* dönemBaşlığı;
    } durumlar[] = {
        // Three weights of 1,006 shown as 1,01 count as 3,03, not 3,018: 2.012,03, not 2.012,02.
        {"all exits over all dates", {}, kTümSatırlar, "2.012,03", "Tüm Çıkışlar", "Tüm Tarihler"},
        {"Zayi alone",
         {Zayi},
         {{"P-100", "PAMUK İPLİĞİ", "MERKEZ DEPO", "DENİZ GİYİM", "1,00", "2,50"},
          {"Y-300", "YÜN ÇİLE", "ŞUBE DEPO", "ÇINAR MAĞAZALARI", "1,00", "1,01"}},
         "3,51",
         "Zayi",
         "Tüm Tarihler"},
        {"all exits this month",
         {-1, Dönem::Aylık},
         {kTümSatırlar[0], kTümSatırlar[1], kTümSatırlar[2], kTümSatırlar[3], kTümSatırlar[4]},
         "2.010,01",
         "Tüm Çıkışlar",
         "01.03.2026 - 31.03.2026"},
        {"Zayi on one chosen day",
         {Zayi, Dönem::TarihBelirle, QDate(2026, 2, 10), QDate(2026, 2, 10)},
         {kTümSatırlar[6]},
         "1,01",
         "Zayi",
         "10.02.2026 - 10.02.2026"},
        {"a reason without exits", {Hurda}, {}, "0,00", "Hurda", "Tüm Tarihler"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        Form& p = listele(d.ölçüt);

        EXPECT_EQ(sorulanlar(), QStringList());
        EXPECT_EQ(Formlar::Açık<İlerlemeGösterFormu>(), nullptr);
        EXPECT_EQ(sıralıSatırlar(*p.StokListesi), d.satırlar);
        EXPECT_EQ(p.ToplamAğırlıkKutusu->text(), QString::fromUtf8(d.toplam));
        EXPECT_EQ(p.Etiket[5]->text(), QStringLiteral("(Toplam: %1)").arg(d.satırlar.size()));
        EXPECT_EQ(p.ÇıkışNedeniBaşlığı, QString::fromUtf8(d.nedenBaşlığı));
        EXPECT_EQ(p.DönemBaşlığı, QString::fromUtf8(d.dönemBaşlığı));
        EXPECT_FALSE(ListeKayıtKümesi.isOpen());
        Formlar::HepsiniKaldır();
    }
}

TEST_F(ÇıkışNedeniListesi, TheReasonIsAskedForBeforeThePeriodAndARefusalKeepsTheLastListAndItsHeadings)
{
    const struct {
        const char* ad;
        Ölçüt ölçüt;
        bool nedenSeçili;
        const char* mesaj;
        QWidget* (*odak)(Form&);
    } durumlar[] = {
        {"neither a reason nor a period", {Hediye, Dönem::Aylık}, false, "Lütfen, ÇIKIŞ NEDENİNİ seçiniz!",
         [](Form& p) -> QWidget* { return p.ÇıkışNedeniSeçKutusu; }},
        {"a reason without a period", {Hediye, Dönem::Aylık}, true, "Lütfen, bir DÖNEM seçiniz ya da TARİH belirleyiniz!",
         [](Form& p) -> QWidget* { return p.Dönem->DönemSeçKutusu; }},
        {"a period that ends before it begins",
         {Hediye, Dönem::TarihBelirle, QDate(2026, 3, 5), QDate(2026, 3, 1)},
         true,
         "Bitiş tarihi, başlangıç tarihinden KÜÇÜK olamaz!",
         [](Form& p) -> QWidget* { return p.Dönem->BitişTarihiKutusu; }},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        Form& p = listele({Zayi});
        const QList<QStringList> önce = satırlar(*p.StokListesi);
        ASSERT_EQ(önce.size(), 2);

        ölçütleriVer(p, d.ölçüt);
        if (!d.nedenSeçili) p.ÇıkışNedeniSeçKutusu->setListIndex(-1);
        // No period item chosen: the box is cleared after the monthly item.
        if (d.ölçüt.dönem == Dönem::Aylık) p.Dönem->DönemSeçKutusu->setListIndex(-1);
        const auto gösterimler = runner.showings().size();
        const qsizetype önceki = boxes.asked().size();
        sürme::tıkla(p.ListeleDüğmesi);

        ASSERT_EQ(boxes.asked().size(), önceki + 1);
        const auto& sorulan = boxes.asked()[önceki];
        EXPECT_EQ(sorulan.text, QString::fromUtf8(d.mesaj));
        EXPECT_EQ(sorulan.icon, controls::Icon::Information);
        EXPECT_TRUE(sorulan.centred);
        EXPECT_EQ(QApplication::focusWidget(), d.odak(p));
        EXPECT_EQ(runner.showings().size(), gösterimler) << "nothing is listed";
        EXPECT_EQ(satırlar(*p.StokListesi), önce);
        EXPECT_EQ(p.ToplamAğırlıkKutusu->text(), QStringLiteral("3,51"));
        EXPECT_EQ(p.Etiket[5]->text(), QStringLiteral("(Toplam: 2)"));
        EXPECT_EQ(p.ÇıkışNedeniBaşlığı, QStringLiteral("Zayi"));
        EXPECT_EQ(p.DönemBaşlığı, QStringLiteral("Tüm Tarihler"));
        EXPECT_EQ(p.IlkNeden, Zayi);
        EXPECT_EQ(p.SonNeden, Zayi);
        Formlar::HepsiniKaldır();
    }
}

TEST_F(ÇıkışNedeniListesi, QuantitiesAndWeightsSortAsNumbersAndNamesAsText)
{
    Form& p = listele({});
    const struct {
        int sütun;
        QStringList beklenen;
    } tıklamalar[] = {
        {5, {"1,00", "1,00", "1,00", "1,00", "3,00", "999,00", "1.000,00"}},
        {5, {"1.000,00", "999,00", "3,00", "1,00", "1,00", "1,00", "1,00"}},
        {6, {"1,01", "1,01", "1,01", "2,50", "7,50", "999,00", "1.000,00"}},
        {2, {"KETEN KUMAŞ", "KETEN KUMAŞ", "PAMUK İPLİĞİ", "PAMUK İPLİĞİ", "YÜN ÇİLE", "YÜN ÇİLE", "YÜN ÇİLE"}},
    };
    for (const auto& t : tıklamalar) {
        SCOPED_TRACE(t.sütun);
        başlığaTıkla(*p.StokListesi, t.sütun);
        EXPECT_EQ(sütun(*p.StokListesi, t.sütun), t.beklenen);
        EXPECT_EQ(p.StokListesi->sortArrowColumn(), t.sütun);
    }
}

TEST_F(ÇıkışNedeniListesi, Command202OpensTheWindowEmptyWithAllExitsAndAllDatesTicked)
{
    QWidget anaForm;
    bool görüldü = false;
    runner.then([&](QDialog& pencere) {
        görüldü = true;
        auto* p = dynamic_cast<Form*>(&pencere);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->windowTitle(), QStringLiteral("Çıkış Nedenine Göre Stok Listesi"));
        EXPECT_TRUE(p->TümÇıkışlarıGösterOnayı->isChecked());
        EXPECT_FALSE(p->ÇıkışNedeniSeçKutusu->isEnabled());
        EXPECT_EQ(p->ÇıkışNedeniSeçKutusu->listIndex(), -1);
        EXPECT_EQ(sürme::numaralıMetinler(*p->ÇıkışNedeniSeçKutusu),
                  QStringList({"Satış=0", "Numune=1", "İşçilik=2", "Hurda=3", "Zayi=4", "Fire=5", "Hediye=6"}));
        EXPECT_TRUE(p->Dönem->TümTarihleriGösterOnayı->isChecked());
        EXPECT_FALSE(p->Dönem->DönemSeçKutusu->isEnabled());
        EXPECT_FALSE(p->Dönem->BaşlangıçTarihiKutusu->isEnabled());
        EXPECT_EQ(p->Dönem->BitişTarihiKutusu->date(), QDate(2026, 3, 5));
        EXPECT_EQ(p->StokListesi->rowCount(), 0);
        EXPECT_EQ(p->ToplamAğırlıkKutusu->text(), QString());
        EXPECT_EQ(p->Etiket[5]->text(), QString());
        QStringList başlıklar;
        for (int s = 1; s <= p->StokListesi->columnCount(); ++s)
            başlıklar << p->StokListesi->columnCaption(s) + u'=' + QString::number(p->StokListesi->columnWidthTwips(s));
        EXPECT_EQ(başlıklar, QStringList({"Ürün Kodu=1400", "Ürün Adı=2600", "Deposu=2400", "Firması=2200", "Çıkan Miktar=1200",
                                          "Ağırlığı=1200"}));
        EXPECT_EQ(p->StokListesi->columnAlignment(5), Qt::AlignRight);
        EXPECT_EQ(p->StokListesi->columnAlignment(4), Qt::AlignLeft);
    });
    KomutuÇalıştır(202, &anaForm);
    EXPECT_TRUE(görüldü);
    EXPECT_EQ(sorulanlar(), QStringList());
}

TEST_F(ÇıkışNedeniListesi, ThePrintShowsTheHeadingsOfTheLastBuildTheRowsAsSortedAndTheTotalBox)
{
    db.execute(QStringLiteral("INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi, BirimAgirligi) "
                              "VALUES ('Ç-400', 'PAMUKLU DOKUMA KUMAŞ RENKLİ DESENLİ', 1)"));
    hareketler.exit(4, Arka, 2, QDate(2026, 3, 5), Zayi, Çınar);
    Form& p = listele({Zayi});
    başlığaTıkla(*p.StokListesi, 6);
    // Criteria changed since the build do not reach the print.
    ölçütleriVer(p, {Hediye, Dönem::Aylık});

    const std::vector<PrintedText> yazılar = printedTexts(yazdır(p.YazdırDüğmesi));

    EXPECT_EQ(sorulanlar(), QStringList());
    EXPECT_EQ(RaporBaşlığı, QStringLiteral("Çıkış Nedenine Göre Stok Listesi"));
    const auto yazı = [&](const QString& metin) {
        const auto bulunan = std::find_if(yazılar.begin(), yazılar.end(), [&](const PrintedText& t) { return t.text == metin; });
        return bulunan == yazılar.end() ? PrintedText{metin, -1, -1, 0, false, false} : *bulunan;
    };
    // Both values start where the longer label "Çıkış Nedeni" puts them.
    const double değerX = 15 + printedWidth("Çıkış Nedeni:", 9, false) + 12;
    EXPECT_EQ(yazı("Zayi"), (PrintedText{"Zayi", değerX, 27, 9, false, false}));
    EXPECT_EQ(yazı("Tüm Tarihler"), (PrintedText{"Tüm Tarihler", değerX, 32, 9, false, false}));
    // The weights ascending: 1,01, 2,00, 2,50; the long name wraps within 38 mm at 45 mm.
    QStringList kodlar;
    for (const PrintedText& t : yazılar)
        if (t.x == 15 && t.size == 8) kodlar << t.text;
    EXPECT_EQ(kodlar, QStringList({"Y-300", "Ç-400", "P-100"}));
    EXPECT_EQ(yazı("PAMUKLU DOKUMA KUMAŞ").x, 45);
    EXPECT_EQ(yazı("RENKLİ DESENLİ").y, yazı("PAMUKLU DOKUMA KUMAŞ").y + 4);
    EXPECT_EQ(yazı("ARKA DEPO").y, yazı("RENKLİ DESENLİ").y);
    EXPECT_EQ(p.ToplamAğırlıkKutusu->text(), QStringLiteral("5,51"));
    EXPECT_EQ(yazı("Toplam Ağırlık:").size, 9);
    EXPECT_EQ(yazı("5,51").y, yazı("Toplam Ağırlık:").y);
    EXPECT_EQ(yazı("5,51"), endingAt("5,51", 190, yazı("Toplam Ağırlık:").y, 9, true));
}

TEST_F(ÇıkışNedeniListesi, TheExportCarriesTheReasonAndPeriodOfTheLastBuildInRowsTwoAndThreeAndTheRowsFromSix)
{
    Form& p = listele({Zayi, Dönem::TarihBelirle, QDate(2026, 2, 1), QDate(2026, 3, 31)});
    başlığaTıkla(*p.StokListesi, 6);
    ölçütleriVer(p, {Hediye, Dönem::Aylık});

    const auto kitap = aktar(p.MSExceleAktarDüğmesi);
    ASSERT_TRUE(kitap && kitap->ok());

    EXPECT_EQ(sorulanlar(), QStringList());
    EXPECT_EQ(kitap->sheetName(), QStringLiteral("Stok Listesi"));
    xlsx::expectTitleRow(*kitap, QStringLiteral("A1:F1"), QStringLiteral("Çıkış Nedenine Göre Stok Listesi"), 14);
    EXPECT_EQ(kitap->text(2, 1), QStringLiteral("Çıkış Nedeni:"));
    EXPECT_TRUE(kitap->format(2, 1).bold);
    EXPECT_EQ(kitap->text(2, 2), QStringLiteral("Zayi"));
    EXPECT_EQ(kitap->text(3, 1), QStringLiteral("Dönemi:"));
    EXPECT_EQ(kitap->text(3, 2), QStringLiteral("01.02.2026 - 31.03.2026"));
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(kitap->cell(4, c), nullptr);
    const QStringList başlıklar = {"Ürün Kodu", "Ürün Adı", "Deposu", "Firması", "Çıkan Miktar", "Ağırlığı"};
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(kitap->text(5, c), başlıklar[c - 1]);
    EXPECT_EQ(kitap->text(6, 1), QStringLiteral("Y-300"));
    EXPECT_EQ(kitap->text(6, 4), QStringLiteral("ÇINAR MAĞAZALARI"));
    EXPECT_DOUBLE_EQ(kitap->cell(6, 6)->number, 1.01);
    EXPECT_EQ(kitap->text(7, 1), QStringLiteral("P-100"));
    EXPECT_DOUBLE_EQ(kitap->cell(7, 6)->number, 2.5);
    EXPECT_EQ(kitap->lastRow(), 7);
}

}  // namespace
