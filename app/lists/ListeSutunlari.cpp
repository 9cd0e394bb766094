/*
 * Derives from one column table what a list window needs of its columns: cell readers, screen
 * columns, print and export layouts, and the totalled indexes. The reader factories return
 * closures that keep their own copy of the field name, so they outlive the call that made them.
 * SatırOku runs the readers in table order and hands each the texts read before it. Column numbers
 * handed out or taken in here count from 1, vector and string list positions from 0, hence the + 1
 * and - 1 throughout.
 */
#include "app/lists/ListeSutunlari.h"

#include "app/shared/HareketKodlari.h"
#include "app/shared/HataMesaji.h"
#include "platform/controls/ListView.h"
#include "platform/system/Regional.h"
#include "platform/system/RunTimeError.h"

#include <QHeaderView>
#include <algorithm>

namespace {

// The Null check behind the readers of mandatory fields; the throw surfaces in SatırOku, where
// DenetimliAdım runs each cell as a step of its own.
jet::Value doluAlan(const jet::Recordset& kayıt, const QString& alan)
{
    jet::Value değer = kayıt.field(alan);
    if (değer.isNull()) throw sys::invalidUseOfNull();
    return değer;
}

}  // namespace

HücreOkuyucu Alan(const QString& alan)
{
    return [alan](const jet::Recordset& kayıt, const QStringList&) { return doluAlan(kayıt, alan).toText(); };
}

HücreOkuyucu Ad(const QString& alan)
{
    // Reads the field directly and not through doluAlan, so a Null from the join raises no error
    // 94.
    return [alan](const jet::Recordset& kayıt, const QStringList&) { return kayıt.field(alan).toText(); };
}

HücreOkuyucu Tarih(const QString& alan)
{
    return [alan](const jet::Recordset& kayıt, const QStringList&) {
        return regional::formatDate(doluAlan(kayıt, alan).toDate());
    };
}

HücreOkuyucu İkiOndalık(const QString& alan)
{
    return [alan](const jet::Recordset& kayıt, const QStringList&) {
        return regional::formatNumber(doluAlan(kayıt, alan).toDouble());
    };
}

HücreOkuyucu HareketMiktarı()
{
    return [](const jet::Recordset& kayıt, const QStringList&) {
        static const QString giriş = HareketKökü(HareketTürü::Giriş) + QStringLiteral("Miktari");
        static const QString çıkış = HareketKökü(HareketTürü::Çıkış) + QStringLiteral("Miktari");
        bool girişler = false;
        // Looks through the row's field names without regard to case and stops at the first match;
        // a source with both fields is read from the entry one, a source with neither is asked for
        // the exit one.
        for (int i = 0; i < kayıt.fieldCount() && !girişler; ++i)
            girişler = kayıt.fieldName(i).compare(giriş, Qt::CaseInsensitive) == 0;
        return regional::formatNumber(doluAlan(kayıt, girişler ? giriş : çıkış).toDouble());
    };
}

HücreOkuyucu Fark(int sütun, int eksilen)
{
    // Both columns must stand before this one in the table: value() gives an empty text, not an
    // error, for a cell not yet read. Fark(3, 4) takes öncekiler[2] less öncekiler[3], so 10 and 4
    // show as 6.
    return [sütun, eksilen](const jet::Recordset&, const QStringList& öncekiler) {
        regional::Total fark;
        fark.add(öncekiler.value(sütun - 1));
        fark.add(öncekiler.value(eksilen - 1), -1);
        return fark.text();
    };
}

std::vector<HücreOkuyucu> HücreOkuyucuları(const SütunTablosu& sütunlar)
{
    std::vector<HücreOkuyucu> okuyucular;
    okuyucular.reserve(sütunlar.size());
    for (const SütunTanımı& sütun : sütunlar) okuyucular.push_back(sütun.okuyucu);
    return okuyucular;
}

std::vector<int> ToplananSütunlar(const SütunTablosu& sütunlar)
{
    std::vector<int> toplananlar;
    for (size_t i = 0; i < sütunlar.size(); ++i)
        if (sütunlar[i].toplanır) toplananlar.push_back(static_cast<int>(i) + 1);
    return toplananlar;
}

// Replaces only heads, cells and sarmaX; the window's other values stay. Each cell keeps its
// creation index, so skipped columns do not shift what is read.
void RaporSütunları(const SütunTablosu& sütunlar, RaporDüzeni& düzen)
{
    düzen.sütunBaşlıkları.clear();
    düzen.hücreler.clear();
    for (size_t i = 0; i < sütunlar.size(); ++i) {
        const SütunTanımı& sütun = sütunlar[i];
        if (!sütun.baskı) continue;
        const SütunBaskısı& baskı = *sütun.baskı;
        const Yaslama yaslama = baskı.tür == HücreTürü::Sayı ? Yaslama::Sağ : Yaslama::Sol;
        düzen.sütunBaşlıkları.push_back({baskı.başlık.isEmpty() ? sütun.başlık : baskı.başlık, yaslama, baskı.konum});
        if (baskı.tür == HücreTürü::ÜrünAdı) {
            düzen.sarmaX = baskı.konum;
            // The wrapped name takes its x from sarmaX, so the cell's own position stays 0.
            düzen.hücreler.push_back({static_cast<int>(i) + 1, baskı.tür, 0});
        } else {
            düzen.hücreler.push_back({static_cast<int>(i) + 1, baskı.tür, baskı.konum});
        }
    }
}

RaporGrupBaşlığı GrupBaşlığı(const SütunTablosu& sütunlar, const QString& metin, double x, int ilkSütun, int sonSütun)
{
    // The underline runs between printed heads: a column's place among those printed before it.
    const auto basılıSırası = [&](int sütun) {
        // Counts from 0: with column 2 of five unprinted, a head over columns 3 to 5 gets places 1
        // and 3. Both ends should be printed columns, as an unprinted one yields the place of the
        // next printed.
        return static_cast<int>(std::count_if(sütunlar.begin(), sütunlar.begin() + (sütun - 1),
                                              [](const SütunTanımı& s) { return s.baskı.has_value(); }));
    };
    return {metin, x, basılıSırası(ilkSütun), basılıSırası(sonSütun)};
}

void ExcelSütunları(const SütunTablosu& sütunlar, ExcelDüzeniDeğerleri& düzen)
{
    int ilk = 0;
    int son = 0;
    düzen.rakamSütunları.clear();
    düzen.tarihSütunları.clear();
    for (size_t i = 0; i < sütunlar.size(); ++i) {
        if (!sütunlar[i].aktarılır) continue;
        if (ilk == 0) ilk = static_cast<int>(i) + 1;
        son = static_cast<int>(i) + 1;
        // The content kind wins over the sort kind, so dates that sort by their text are still
        // listed as dates.
        const SütunTürü içerik = sütunlar[i].içerik.value_or(sütunlar[i].tür);
        if (içerik == SütunTürü::Sayı) düzen.rakamSütunları.push_back(son);
        if (içerik == SütunTürü::Tarih) düzen.tarihSütunları.push_back(son);
    }
    düzen.ilkListeSütunu = ilk;
    düzen.sonListeSütunu = son;
    // The title starts at A whatever the first exported column: columns 2 to 7 give "A1:F1". A
    // single letter limits this to 26 columns.
    düzen.birleşikAlan = QStringLiteral("A1:") + QChar(u'A' + (son - ilk)) + QStringLiteral("1");
    // başlıkSatırı must already be set when this runs.
    düzen.ilkVeriSatırı = düzen.başlıkSatırı + 1;
}

QStringList SatırOku(const jet::Recordset& kayıt, const std::vector<HücreOkuyucu>& hücreler)
{
    QStringList metinler;
    metinler.reserve(static_cast<qsizetype>(hücreler.size()));
    for (const HücreOkuyucu& hücre : hücreler) {
        QString metin;
        DenetimliAdım([&] { metin = hücre(kayıt, metinler); });
        // Appended even after a failed read, so later cells keep their column and Fark its
        // indexes.
        metinler << metin;
    }
    return metinler;
}

QStringList SatırEkle(controls::ListView& liste, const jet::Recordset& kayıt, const std::vector<HücreOkuyucu>& hücreler)
{
    const QStringList metinler = SatırOku(kayıt, hücreler);
    liste.addRow(metinler);
    return metinler;
}

void SütunlarıEkle(controls::ListView& liste, const SütunTablosu& sütunlar)
{
    for (const SütunTanımı& sütun : sütunlar) {
        const bool sağa = sütun.sağaDayalı || sütun.tür == SütunTürü::Sayı;
        const int yeni = liste.addColumn(sütun.başlık, sütun.genişlik, sağa ? Qt::AlignRight : Qt::AlignLeft);
        // addColumn's index counts from 1, the header's sections from 0.
        if (sütun.genişlik <= 1) liste.header()->setSectionResizeMode(yeni - 1, QHeaderView::Fixed);
    }
}

