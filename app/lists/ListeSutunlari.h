#pragma once
// The column table of a list window: one row per column, in creation order, saying everything the
// window shows, prints and exports of that column. The screen columns, the cells of a list build,
// the printed heads and cells, the exported range and the totals are all derived from it, so no
// column is addressed by its position in more than one place:
//
//     enum Sütun { ÜrünKodu = 1, ÜrünAdı, Miktar };   // creation indexes, from 1
//     const SütunTablosu kSütunlar = {
//         {.başlık = "Ürün Kodu", .genişlik = 1400, .okuyucu = Alan("UrunKodu"), .baskı = Sol(15)},
//         {.başlık = "Ürün Adı", .genişlik = 2200, .okuyucu = Alan("UrunAdi"), .baskı = Sarılı(38)},
//         {.başlık = "Miktar", .genişlik = 1200, .tür = SütunTürü::Sayı, .okuyucu = İkiOndalık("Miktar"),
//          .baskı = Sağ(190), .toplanır = true},
//     };
#include "app/output/ExcelListeDuzeni.h"
#include "app/output/RaporYazdirma.h"
#include "platform/jet/Jet.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace controls {
class ListView;
}

// How a header click sorts a column: by its text, or by the numbers or dates its texts stand for.
enum class SütunTürü { Metin, Sayı, Tarih };

// One cell of a built row: its text from the current row of the source, given the cells of the row
// filled before it (for figures computed from shown texts).
using HücreOkuyucu = std::function<QString(const jet::Recordset& kayıt, const QStringList& öncekiler)>;
// The field as it is: a text as stored, a date in the regional short date format, a number in its
// plain form. An empty (Null) field is run-time error 94.
HücreOkuyucu Alan(const QString& alan);
// A name an outer join brings: the text as stored, nothing when the joined row no longer exists.
HücreOkuyucu Ad(const QString& alan);
// A date in the regional short date format. An empty field is error 94.
HücreOkuyucu Tarih(const QString& alan);
// A quantity or weight: two decimals in the regional number format. An empty field is error 94.
HücreOkuyucu İkiOndalık(const QString& alan);
// A movement's quantity as İkiOndalık reads it, from GirisMiktari or CikisMiktari, whichever of the
// two the source brings: one column of a list that lists either kind of movement.
HücreOkuyucu HareketMiktarı();
// A figure computed from two cells filled before it (creation indexes from 1): the first's shown
// figure less the second's, to the cent, with two decimals.
HücreOkuyucu Fark(int sütun, int eksilen);

// Where a column prints: a text left at its x, a number right to its edge, or the product name
// wrapped from its x; the head stands over it the same way and reads the column's caption unless
// the paper has a head of its own.
struct SütunBaskısı {
    HücreTürü tür = HücreTürü::Metin;
    double konum = 0;
    QString başlık = {};
};
inline SütunBaskısı Sol(double x, QString başlık = {}) { return {HücreTürü::Metin, x, std::move(başlık)}; }
inline SütunBaskısı Sağ(double kenar, QString başlık = {}) { return {HücreTürü::Sayı, kenar, std::move(başlık)}; }
inline SütunBaskısı Sarılı(double x, QString başlık = {}) { return {HücreTürü::ÜrünAdı, x, std::move(başlık)}; }

// A column of a list, in creation order: caption, width in twips (1 hides a key column that other
// steps read) and its sort kind. Number columns stand right-aligned, and so does a column marked
// so whatever its kind; all others left-aligned. A list build reads the cell through its reader;
// the print places it where its print place says (none: not printed); an export takes the columns
// marked exported, which stand together; a list's total sums the column marked totalled.
struct SütunTanımı {
    QString başlık;
    int genişlik;
    SütunTürü tür = SütunTürü::Metin;
    // What the cells stand for where the sort kind does not say it (dates that sort by their text);
    // an export writes figures as numbers, dates as dates and every other cell as text.
    std::optional<SütunTürü> içerik = {};
    bool sağaDayalı = false;
    HücreOkuyucu okuyucu = {};
    std::optional<SütunBaskısı> baskı = {};
    bool aktarılır = true;
    bool toplanır = false;
};
using SütunTablosu = std::vector<SütunTanımı>;

// Adds the table's columns after the list's others. A hidden column stays one twip wide: the user
// can neither widen it by dragging nor lose it among the shown columns.
void SütunlarıEkle(controls::ListView& liste, const SütunTablosu& sütunlar);

// The readers of a build, one per column in creation order.
std::vector<HücreOkuyucu> HücreOkuyucuları(const SütunTablosu& sütunlar);
// The creation indexes (from 1) of the totalled columns.
std::vector<int> ToplananSütunlar(const SütunTablosu& sütunlar);

// The printed heads and cells of the printed columns, in creation order, and the wrap's x.
void RaporSütunları(const SütunTablosu& sütunlar, RaporDüzeni& düzen);
// A head over the printed columns from creation index ilkSütun to sonSütun, left at x.
RaporGrupBaşlığı GrupBaşlığı(const SütunTablosu& sütunlar, const QString& metin, double x, int ilkSütun, int sonSütun);

// The exported columns, those of figures and of dates among them, the title's merged range over
// them and the first data row under the heads.
void ExcelSütunları(const SütunTablosu& sütunlar, ExcelDüzeniDeğerleri& düzen);

// The cells of one row from the current row of the source: each cell read in turn, a failing cell
// reported through HataMesajıGöster and, when the user goes on, left empty while the next cell
// follows.
QStringList SatırOku(const jet::Recordset& kayıt, const std::vector<HücreOkuyucu>& hücreler);
// Adds those cells to the list as one row and returns them.
QStringList SatırEkle(controls::ListView& liste, const jet::Recordset& kayıt, const std::vector<HücreOkuyucu>& hücreler);
