// The spreadsheet exports of the current stock list and the critical stock list: a new workbook
// with the list as the window shows it, read back from the written file.
#include "app/lists/DonemSecimi.h"
#include "platform/controls/ComboBox.h"
#include "stocklists/KritikStokListesiFormu.h"
#include "stocklists/StokListesiFormu.h"
#include "tests/stocklists/HareketVerisiFixture.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

// Both lists built through their windows: the current stock of all warehouses and dates (three
// products, K-200 issued beyond its entries and P-100 without exits) and the critical rows of
// three products in two warehouses.
class ListeAktarma : public HareketVerisiTest {
protected:
    ListeAktarma()
    {
        hareketler.entry(1, 1, 1234.5, QDate(2026, 1, 10));
        hareketler.entry(2, 2, 10, QDate(2026, 1, 11));
        hareketler.exit(2, 2, 15, QDate(2026, 1, 12));
        hareketler.entry(3, 2, 8, QDate(2026, 1, 13));
        hareketler.exit(3, 2, 2, QDate(2026, 1, 14));
        hareketler.criticalLevel(1, 1, 2000);
        hareketler.criticalLevel(2, 2, 1);
        hareketler.criticalLevel(2, 3, 6);
    }

    ListePenceresiDüzeni& güncelStok()
    {
        StokListesiFormu& p = pencereAç<StokListesiFormu>();
        sürme::tıkla(p.ListeleDüğmesi);
        return p;
    }
    ListePenceresiDüzeni& kritikStok()
    {
        İlerlemeİşiniÇalıştır(33, nullptr);
        KritikStokListesiFormu& p = *Formlar::Açık<KritikStokListesiFormu>();
        sürme::etkinGöster(p);
        return p;
    }
    static QPushButton* aktarDüğmesi(ListePenceresiDüzeni& p)
    {
        if (auto* güncel = dynamic_cast<StokListesiFormu*>(&p)) return güncel->MSExceleAktarDüğmesi;
        return dynamic_cast<KritikStokListesiFormu&>(p).MSExceleAktarDüğmesi;
    }
};

TEST_F(ListeAktarma, EachListGoesToItsSheetInItsDefinedColumnsAndTheRowOrderAHeaderSortLeft)
{
    struct Durum {
        const char* ad;
        std::function<ListePenceresiDüzeni&()> aç;
        QString sayfa, başlık, alan;
        QList<std::pair<QString, QString>> bilgiler;  // rows 2 and 3
        int başlıkSatırı;
        int sıralanan;  // the number column sorted ascending before the export
        int ilkRakam;   // the figure columns, from this one to the last
    };
    const Durum durumlar[] = {
        {"current stock", [this]() -> ListePenceresiDüzeni& { return güncelStok(); }, "Stok Listesi", "Güncel Stok Listesi", "A1:H1",
         {{"Deposu:", "Tüm Depolar"}, {"Dönemi:", "Tüm Tarihler"}}, 5, 7, 3},
        {"critical stock", [this]() -> ListePenceresiDüzeni& { return kritikStok(); }, "Kritik Stok Listesi", "Kritik Stok Listesi", "A1:E1", {}, 3, 4, 4},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ListePenceresiDüzeni& p = d.aç();
        controls::ListView& liste = p.Liste();
        ASSERT_EQ(liste.rowCount(), 3);
        başlığaTıkla(liste, d.sıralanan);
        // Dragged and widened on screen: the sheet keeps the defined order and takes the new width.
        std::vector<int> konumlar(static_cast<size_t>(liste.columnCount()));
        for (int i = 0; i < liste.columnCount(); ++i) konumlar[static_cast<size_t>(i)] = liste.columnCount() - i;
        liste.setColumnPositions(konumlar);
        liste.setColumnWidthTwips(2, 2750);

        const std::unique_ptr<xlsx::ReadBack> okunan = aktar(aktarDüğmesi(p));

        EXPECT_TRUE(boxes.asked().isEmpty());
        EXPECT_EQ(Formlar::Açık<İlerlemeGösterFormu>(), nullptr);
        EXPECT_EQ(runner.showings().back().title, QStringLiteral("MS Excel'e Aktarılıyor..."));
        EXPECT_EQ(runner.showings().back().owner, &p);
        ASSERT_TRUE(okunan && okunan->ok());
        const xlsx::ReadBack& kitap = *okunan;
        EXPECT_EQ(kitap.sheetName(), d.sayfa);
        xlsx::expectTitleRow(kitap, d.alan, d.başlık, 14);
        for (int i = 0; i < d.bilgiler.size(); ++i) {
            EXPECT_EQ(kitap.text(2 + i, 1), d.bilgiler[i].first);
            EXPECT_TRUE(kitap.format(2 + i, 1).bold);
            EXPECT_EQ(kitap.text(2 + i, 2), d.bilgiler[i].second);
            EXPECT_FALSE(kitap.format(2 + i, 2).bold);
        }
        for (int satır = 2 + static_cast<int>(d.bilgiler.size()); satır < d.başlıkSatırı; ++satır)
            for (int c = 1; c <= liste.columnCount(); ++c) EXPECT_EQ(kitap.cell(satır, c), nullptr);
        for (int c = 1; c <= liste.columnCount(); ++c) {
            SCOPED_TRACE(c);
            EXPECT_EQ(kitap.text(d.başlıkSatırı, c), liste.columnCaption(c));
            const xlsx::ReadFormat f = kitap.format(d.başlıkSatırı, c);
            EXPECT_TRUE(f.bold && f.wrap && f.horizontal == QStringLiteral("center") && f.vertical == QStringLiteral("center"));
            // The file keeps a width in whole pixels of the standard font: 12.4 reads back as 12.43.
            ASSERT_TRUE(kitap.columnWidth(c));
            EXPECT_NEAR(*kitap.columnWidth(c), liste.columnWidthTwips(c) / 100.0, 0.1);
        }
        EXPECT_NEAR(*kitap.columnWidth(2), 27.5, 0.1);
        for (int r = 0; r < 3; ++r)
            for (int c = 1; c <= liste.columnCount(); ++c) {
                SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
                // The "0" of a product without exits is the number 0, shown as the column's other figures.
                const QString hücre = liste.cellText(r, c);
                EXPECT_EQ(xlsx::shownText(kitap, d.başlıkSatırı + 1 + r, c), hücre == QStringLiteral("0") ? QStringLiteral("0,00") : hücre);
                if (c < d.ilkRakam) continue;
                const xlsx::ReadCell* okunan = kitap.cell(d.başlıkSatırı + 1 + r, c);
                EXPECT_TRUE(okunan && okunan->isNumber);
                EXPECT_EQ(kitap.format(d.başlıkSatırı + 1 + r, c).numberFormat, QStringLiteral("#,##0.00"));
            }
        // Ascending by the sorted column, as the user sees it; no total and no count after the rows.
        EXPECT_LT(kitap.cell(d.başlıkSatırı + 1, d.sıralanan)->number, kitap.cell(d.başlıkSatırı + 3, d.sıralanan)->number);
        EXPECT_EQ(kitap.lastRow(), d.başlıkSatırı + 3);
        EXPECT_EQ(kitap.lastColumn(), liste.columnCount());
    }
}

TEST_F(ListeAktarma, TheHeadingsAreThoseOfTheLastBuildNotOfTheCriteriaShownSince)
{
    StokListesiFormu& p = pencereAç<StokListesiFormu>();
    p.TümDepolarıGösterOnayı->setChecked(false);
    p.DepoSeçKutusu->setListIndex(p.DepoSeçKutusu->findText(QStringLiteral("ŞUBE DEPO")));
    p.Dönem->TümTarihleriGösterOnayı->setChecked(false);
    p.Dönem->DönemSeçKutusu->setListIndex(2);
    sürme::tıkla(p.ListeleDüğmesi);
    ASSERT_EQ(p.StokListesi->rowCount(), 2);
    p.TümDepolarıGösterOnayı->setChecked(true);
    p.Dönem->TümTarihleriGösterOnayı->setChecked(true);

    const std::unique_ptr<xlsx::ReadBack> kitap = aktar(p.MSExceleAktarDüğmesi);

    ASSERT_TRUE(kitap);
    EXPECT_EQ(kitap->text(2, 2), QStringLiteral("ŞUBE DEPO"));
    EXPECT_EQ(kitap->text(3, 2), QStringLiteral("01.01.2026 - 31.12.2026"));
}

TEST_F(ListeAktarma, AnEmptyListExportsNothingAndWithoutASpreadsheetProgramOnlyTheMessageComes)
{
    StokListesiFormu& p = pencereAç<StokListesiFormu>();
    const size_t gösterimler = runner.showings().size();
    sürme::tıkla(p.MSExceleAktarDüğmesi);
    EXPECT_TRUE(boxes.asked().isEmpty());
    EXPECT_EQ(runner.showings().size(), gösterimler);

    ListePenceresiDüzeni& kritik = kritikStok();
    kayıt.set(sys::RegistryRoot::ClassesRoot, QStringLiteral("Excel.Application"), QString(), QString());
    const size_t sonra = runner.showings().size();
    sürme::tıkla(aktarDüğmesi(kritik));
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Bilgisayarınızda MS Excel kurulu değil!")});
    EXPECT_EQ(boxes.asked()[0].icon, controls::Icon::Information);
    EXPECT_EQ(runner.showings().size(), sonra);
    EXPECT_TRUE(kabuk.opened.isEmpty());
}

}  // namespace
