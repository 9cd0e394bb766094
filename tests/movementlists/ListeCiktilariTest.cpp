// What every list window shows, prints and exports over one small fixture, pinned as plain text in
// tests/golden/: the screen (window title, every visible caption, label and box by its place, each
// list's columns and cells), the print (each text and line on the recording canvas) and the
// workbook (sheet, merged ranges, widths, heights, page set-up, every cell with its kind, value and
// format). A change that a user would see fails here with the differing lines.
//
// To write the golden files anew from the current code (after a change that is meant to be seen):
//     ZELVORA_GOLDEN_YAZ=1 ctest -R ListeÇıktıları
// then read the difference in git before committing it.
#include "movementlists/GirisCikisYapanlaraGoreStokHareketleriFormu.h"
#include "movementlists/UrunlereGoreStokHareketleriFormu.h"
#include "platform/controls/ControlArrays.h"
#include "platform/controls/ListBox.h"
#include "stocklists/CikisNedenineGoreStokListesiFormu.h"
#include "stocklists/FirmalaraGoreStokListesi.h"
#include "stocklists/KritikStokListesiFormu.h"
#include "stocklists/StokListesiFormu.h"
#include "stocklists/StokListesiPencereleri.h"
#include "tests/movementlists/IslemListeleriFixture.h"
#include "tests/support/StockRows.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <functional>
#include <utility>

namespace {

QString sayı(double x)
{
    return QString::number(x, 'g', 12);
}

// The visible controls of a window, each by its place in the window, sorted so that the order in
// which a window creates them does not matter; then each list's columns and rows as shown.
QStringList ekran(QWidget& pencere)
{
    QStringList satırlar{QStringLiteral("title: ") + pencere.windowTitle()};
    QStringList denetimler;
    QStringList listeler;
    for (QWidget* w : pencere.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&pencere)) continue;
        const QPoint yer = w->mapTo(&pencere, QPoint(0, 0));
        const QString konum = QStringLiteral("(%1,%2 %3x%4)").arg(yer.x()).arg(yer.y()).arg(w->width()).arg(w->height());
        QString metin;
        if (auto* l = qobject_cast<QLabel*>(w))
            metin = QStringLiteral("label ") + l->text();
        else if (auto* k = qobject_cast<QLineEdit*>(w))
            metin = QStringLiteral("box ") + k->text();
        else if (auto* d = qobject_cast<QAbstractButton*>(w))
            metin = QStringLiteral("button ") + d->text() +
                    (d->isCheckable() ? (d->isChecked() ? QStringLiteral(" [on]") : QStringLiteral(" [off]")) : QString());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            metin = QStringLiteral("frame ") + g->title();
        else if (auto* açılır = qobject_cast<QComboBox*>(w)) {
            QStringList öğeler;
            for (int i = 0; i < açılır->count(); ++i) öğeler << açılır->itemText(i);
            metin = QStringLiteral("drop-down [%1] shows \"%2\"").arg(öğeler.join(QStringLiteral(" | ")), açılır->currentText());
        } else if (auto* kutu = qobject_cast<controls::ListBox*>(w)) {
            QStringList öğeler;
            for (int i = 0; i < kutu->count(); ++i) öğeler << kutu->text(i);
            metin = QStringLiteral("choices [%1] chosen %2").arg(öğeler.join(QStringLiteral(" | "))).arg(kutu->listIndex());
        } else if (auto* liste = qobject_cast<controls::ListView*>(w)) {
            QStringList l{QStringLiteral("list ") + konum};
            for (int c = 1; c <= liste->columnCount(); ++c)
                l << QStringLiteral("  column %1: \"%2\" width %3 align %4")
                         .arg(c)
                         .arg(liste->columnCaption(c))
                         .arg(liste->columnWidthTwips(c))
                         .arg(static_cast<int>(liste->columnAlignment(c)));
            for (int r = 0; r < liste->rowCount(); ++r) {
                QStringList hücreler;
                for (int c = 1; c <= liste->columnCount(); ++c) hücreler << liste->cellText(r, c);
                l << QStringLiteral("  row %1: ").arg(r + 1) + hücreler.join(QStringLiteral(" | "));
            }
            listeler << l.join(u'\n');
            continue;
        } else
            continue;
        denetimler << metin + QStringLiteral(" ") + konum;
    }
    denetimler.sort();
    listeler.sort();
    return satırlar + denetimler + listeler.join(u'\n').split(u'\n');
}

// What a canvas had before a print: its texts, lines and ended documents.
struct Önceki {
    std::size_t metin = 0;
    std::size_t çizgi = 0;
    int belge = 0;
};

QStringList baskı(const printing::RecordingCanvas& tuval, const Önceki& önceki)
{
    QStringList satırlar{QStringLiteral("print: %1 document(s)").arg(tuval.endedDocuments() - önceki.belge)};
    const std::vector<PrintedText> metinler = printedTexts(tuval);
    const std::vector<PrintedLine> çizgiler = printedLines(tuval);
    for (const PrintedText& t : std::vector<PrintedText>(metinler.begin() + önceki.metin, metinler.end()))
        satırlar << QStringLiteral("text p%1 (%2, %3) %4pt%5%6 \"%7\"")
                        .arg(t.page)
                        .arg(sayı(t.x), sayı(t.y), sayı(t.size), t.bold ? QStringLiteral(" bold") : QString(),
                             t.underline ? QStringLiteral(" underlined") : QString(), t.text);
    for (const PrintedLine& l : std::vector<PrintedLine>(çizgiler.begin() + önceki.çizgi, çizgiler.end()))
        satırlar << QStringLiteral("line p%1 (%2, %3)-(%4, %5)").arg(l.page).arg(sayı(l.x1), sayı(l.y1), sayı(l.x2), sayı(l.y2));
    return satırlar;
}

QString biçim(const xlsx::ReadFormat& f)
{
    return QStringLiteral("[%1%2pt h=%3 v=%4%5 fmt=%6]")
        .arg(f.bold ? QStringLiteral("bold ") : QString(), sayı(f.fontSize), f.horizontal, f.vertical,
             f.wrap ? QStringLiteral(" wrap") : QString(), f.numberFormat);
}

QStringList kitap(const QString& dosya)
{
    const xlsx::ReadBack k(dosya);
    const auto ölçü = [](std::optional<double> d) { return d ? sayı(*d) : QStringLiteral("-"); };
    QStringList satırlar{QStringLiteral("sheets: ") + k.sheetNames().join(QStringLiteral(", ")),
                         QStringLiteral("merged: ") + k.mergedRanges().join(QStringLiteral(", "))};
    const xlsx::ReadPage s = k.page();
    satırlar << QStringLiteral("page: margins %1 %2 %3 %4 centred %5 gridlines %6")
                    .arg(ölçü(s.left), ölçü(s.right), ölçü(s.top), ölçü(s.bottom))
                    .arg(s.centredHorizontally)
                    .arg(s.printGridlines);
    for (int c = 1; c <= k.lastColumn(); ++c) satırlar << QStringLiteral("column %1 width %2").arg(c).arg(ölçü(k.columnWidth(c)));
    for (int r = 1; r <= k.lastRow(); ++r) {
        satırlar << QStringLiteral("row %1 height %2").arg(r).arg(ölçü(k.rowHeight(r)));
        for (int c = 1; c <= k.lastColumn(); ++c) {
            const xlsx::ReadCell* h = k.cell(r, c);
            if (!h) continue;
            satırlar << QStringLiteral("  cell %1,%2 %3 %4 shown \"%5\"")
                            .arg(r)
                            .arg(c)
                            .arg(h->isNumber ? QStringLiteral("number ") + sayı(h->number) : QStringLiteral("text \"") + h->text + u'"',
                                 biçim(h->format), xlsx::shownText(k, r, c));
        }
    }
    return satırlar;
}

// Compares the lines with the golden file of this name, or writes them there when
// ZELVORA_GOLDEN_YAZ is set; a difference is shown line by line.
void altınlaKarşılaştır(const QString& ad, const QStringList& satırlar)
{
    const QString yol = QStringLiteral(ZELVORA_SOURCE_DIR "/tests/golden/") + ad + QStringLiteral(".txt");
    const QByteArray metin = (satırlar.join(u'\n') + u'\n').toUtf8();
    QFile dosya(yol);
    if (qEnvironmentVariableIsSet("ZELVORA_GOLDEN_YAZ")) {
        ASSERT_TRUE(dosya.open(QIODevice::WriteOnly | QIODevice::Truncate)) << yol.toStdString();
        dosya.write(metin);
        return;
    }
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly)) << "no golden file " << yol.toStdString() << "; write it with ZELVORA_GOLDEN_YAZ=1";
    const QStringList beklenen = QString::fromUtf8(dosya.readAll()).chopped(1).split(u'\n');
    if (beklenen == satırlar) return;
    // With as many lines on both sides, each differing line; otherwise the lines between the
    // common beginning and the common end. At most 40 lines of each side.
    QString fark;
    if (beklenen.size() == satırlar.size()) {
        int gösterilen = 0;
        for (qsizetype i = 0; i < beklenen.size() && gösterilen < 40; ++i)
            if (beklenen[i] != satırlar[i]) {
                fark += QStringLiteral("line %1:\n  - %2\n  + %3\n").arg(i + 1).arg(beklenen[i], satırlar[i]);
                ++gösterilen;
            }
    } else {
        qsizetype baş = 0, son = 0;
        while (baş < beklenen.size() && baş < satırlar.size() && beklenen[baş] == satırlar[baş]) ++baş;
        while (son < beklenen.size() - baş && son < satırlar.size() - baş &&
               beklenen[beklenen.size() - 1 - son] == satırlar[satırlar.size() - 1 - son])
            ++son;
        fark = QStringLiteral("from line %1:\n").arg(baş + 1);
        for (qsizetype i = baş; i < std::min(beklenen.size() - son, baş + 40); ++i) fark += QStringLiteral("  - ") + beklenen[i] + u'\n';
        for (qsizetype i = baş; i < std::min(satırlar.size() - son, baş + 40); ++i) fark += QStringLiteral("  + ") + satırlar[i] + u'\n';
    }
    ADD_FAILURE() << ad.toStdString() << " differs from " << yol.toStdString() << ":\n" << fark.toStdString();
}

// One fixture for every list: a product whose name wraps in a print, figures with thousands and
// decimals, a product issued beyond its entries, exits of several reasons, a transfer, returns
// (one of an exit since deleted) and critical levels, all dated before the fixed today.
class ListeÇıktıları : public İşlemListeleriTest {
protected:
    ListeÇıktıları()
    {
        StokListesiPencereleriniKaydet();
        hareketler.product(QStringLiteral("U-400"), QStringLiteral("ÇOK UZUN ADLI BİR ÜRÜN KALEMİ ÖRNEĞİ"), QStringLiteral("0,5"));
        KayıtSayıları[1] = 4;
        hareketler.entry(1, 1, 1234.5, QDate(2026, 1, 10), 1, 1);
        hareketler.entry(2, 2, 10, QDate(2026, 1, 11), 1, 2);
        hareketler.entry(3, 2, 8, QDate(2026, 1, 13), 1, 1);
        hareketler.entry(4, 1, 1, QDate(2026, 1, 15), 1, 2);
        const qint64 satış = hareketler.exit(2, 2, 15, QDate(2026, 1, 12), 0, 1);
        hareketler.exit(3, 2, 2, QDate(2026, 1, 14), 6, 2);
        hareketler.exit(1, 1, 4.75, QDate(2026, 2, 2), 3, 1);
        hareketler.transfer(1, 1, 3, 100, QDate(2026, 2, 3));
        hareketler.criticalLevel(1, 1, 2000);
        hareketler.criticalLevel(2, 2, 1);
        hareketler.criticalLevel(2, 3, 6);
        iade(static_cast<int>(satış), 2, 1, 2, "1/20/2026", "5");
        iade(99, 3, 1, 2, "2/1/2026", "0,5");
    }

    // The screen, then the print and the workbook of a window that has them: every list window
    // has the members, those that neither print nor export leave them empty.
    template <class F>
    QStringList çıktılar(F& p)
    {
        QStringList satırlar = ekran(p);
        if (p.YazdırDüğmesi) {
            // The printer keeps its canvas from one document to the next: this print is what it
            // drew after what it had.
            const Önceki önceki = tuval ? Önceki{tuval->texts().size(), tuval->lines().size(), tuval->endedDocuments()} : Önceki{};
            yazdır(p.YazdırDüğmesi);
            if (tuval)
                satırlar += baskı(*tuval, önceki);
            else
                ADD_FAILURE() << "nothing was printed";
        }
        if (p.MSExceleAktarDüğmesi) {
            const QString dosya = aktar(p.MSExceleAktarDüğmesi);
            if (dosya.isEmpty())
                ADD_FAILURE() << "no workbook was opened";
            else
                satırlar += kitap(dosya);
        }
        EXPECT_EQ(sorulanlar(), QStringList());
        return satırlar;
    }

    StockRows hareketler{db};
    // The person the movements are written under, added after the fixture's two.
    static constexpr int kKişi = 3;
};

TEST_F(ListeÇıktıları, TheStockListsShowPrintAndExportAsPinned)
{
    {
        auto& p = pencereAç<StokListesiFormu>();
        sürme::tıkla(p.ListeleDüğmesi);
        altınlaKarşılaştır(QStringLiteral("StokListesi"), çıktılar(p));
        Formlar::HepsiniKaldır();
    }
    {
        auto& p = pencereAç<ÇıkışNedenineGöreStokListesiFormu>();
        p.TümÇıkışlarıGösterOnayı->setChecked(true);
        p.Dönem->TümTarihleriGösterOnayı->setChecked(true);
        sürme::tıkla(p.ListeleDüğmesi);
        altınlaKarşılaştır(QStringLiteral("CikisNedeniListesi"), çıktılar(p));
        Formlar::HepsiniKaldır();
    }
    for (const char* kip : {"Satici", "Alici"}) {
        SCOPED_TRACE(kip);
        auto& p = pencereAç<FirmalaraGöreStokListesi>(QString::fromLatin1(kip));
        p.Dönem->TümTarihleriGösterOnayı->setChecked(true);
        sürme::seç(p.FirmaListesi, 1);
        altınlaKarşılaştır(QStringLiteral("FirmaListesi_") + QString::fromLatin1(kip), çıktılar(p));
        Formlar::HepsiniKaldır();
    }
    {
        İlerlemeİşiniÇalıştır(33, nullptr);
        auto& p = *Formlar::Açık<KritikStokListesiFormu>();
        sürme::etkinGöster(p);
        altınlaKarşılaştır(QStringLiteral("KritikStokListesi"), çıktılar(p));
        Formlar::HepsiniKaldır();
    }
}

TEST_F(ListeÇıktıları, TheMovementListsShowPrintAndExportAsPinned)
{
    for (const auto& [komut, ad] : {std::pair{206, "GirisListesi"}, std::pair{207, "CikisListesi"}}) {
        SCOPED_TRACE(ad);
        komutla<GirişÇıkışİşlemleriListesiFormu>(komut, [&](GirişÇıkışİşlemleriListesiFormu& p) {
            p.TümDepolarıGösterOnayı->setChecked(true);
            dönemSeç(*p.Dönem, -1);
            sürme::tıkla(p.ListeleDüğmesi);
            altınlaKarşılaştır(QString::fromLatin1(ad), çıktılar(p));
        });
    }
    komutla<İadeEdilenÜrünlerListesiFormu>(208, [&](İadeEdilenÜrünlerListesiFormu& p) {
        dönemSeç(*p.Dönem, -1);
        sürme::seç(p.FirmaListesi, 1);
        altınlaKarşılaştır(QStringLiteral("IadeListesi"), çıktılar(p));
    });
    for (int tür : {0, 1}) {
        SCOPED_TRACE(tür);
        İlerlemeİşiniÇalıştır(12, nullptr);
        auto& p = *Formlar::Açık<ÜrünlereGöreStokHareketleriFormu>();
        sürme::etkinGöster(p);
        p.HareketTürüSeçeneği->select(tür);
        sürme::seç(p.ÜrünListesi, 1);
        altınlaKarşılaştır(tür ? QStringLiteral("UrunHareketleri_Cikis") : QStringLiteral("UrunHareketleri_Giris"), çıktılar(p));
        Formlar::HepsiniKaldır();
    }
    for (int tür : {0, 1}) {
        SCOPED_TRACE(tür);
        auto& p = pencereAç<GirişÇıkışYapanlaraGöreStokHareketleriFormu>();
        p.HareketTürüSeçeneği->select(tür);
        sürme::seç(p.GirişÇıkışYapanlarListesi, kKişi);
        altınlaKarşılaştır(tür ? QStringLiteral("KisiHareketleri_Cikis") : QStringLiteral("KisiHareketleri_Giris"), çıktılar(p));
        Formlar::HepsiniKaldır();
    }
}

TEST_F(ListeÇıktıları, ThePendingListsExportAsPinned)
{
    // The long name wraps in the workbook's cell; the quantities have thousands and decimals.
    const Satır satırlar[] = {{1, "1000,25", 3}, {4, "1", 6}};
    const std::pair<std::function<YapılacakListeDüzeni&()>, const char*> pencereler[] = {
        {[this]() -> YapılacakListeDüzeni& { return girişPenceresi(); }, "BekleyenGirisler"},
        {[this]() -> YapılacakListeDüzeni& { return çıkışPenceresi(); }, "BekleyenCikislar"},
        {[this]() -> YapılacakListeDüzeni& { return transferPenceresi(); }, "BekleyenTransferler"},
    };
    for (const auto& [aç, ad] : pencereler) {
        SCOPED_TRACE(ad);
        YapılacakListeDüzeni& p = aç();
        for (const Satır& s : satırlar) satırEkle(p, s);
        const QString dosya = aktar(p.ListeyiExceleAktarDüğmesi);
        ASSERT_FALSE(dosya.isEmpty()) << "no workbook was opened";
        EXPECT_EQ(sorulanlar(), QStringList());
        altınlaKarşılaştır(QString::fromLatin1(ad), kitap(dosya));
        p.YapılacakListe().clear();
        p.close();
    }
}

}  // namespace
