#pragma once
// RaporYazdırma: the one engine behind every paper the program prints, the slips and the list
// prints alike. A print is a plain layout value handed to the engine with the window's list and
// its print button; the engine checks that there is something to print and a printer to print on,
// lets the user choose the printer (and, for the PDF printer, the file), and draws the whole
// report in one pass on the current printer's canvas, in millimetres from the top left of the
// printable page:
//
//   title             14 pt bold underlined, centred, at y ÜstBoşluk (15)
//   info lines        9 pt: bold label, bold ":" and regular value, placed by an alignment label
//   group heads       9 pt bold, each underlined across the column heads it spans
//   column heads      9 pt bold (underlined when the layout says so)
//   rows              8 pt: text, number and wrapped-name cells; a rule under each row
//   totals line       9 pt bold, 4 mm below the last row
//
// No text covers another or leaves the page: a text cell that would come within 1 mm of the next
// column's text on its line wraps within its column through ÜrünAdınıSar, as the product name
// does, and its row grows; a title or an info value wider than its room goes on more lines. A
// text that fits prints as it stands.
//
// Before each row the page-break test runs: when y + AltBoşluk + 10 reaches SayfaYüksekliği, or
// the row would pass the page's foot, a new page begins with the title and "Sayfa - n" between
// the frame's two ends and a rule under them.
//
//     RaporDüzeni düzen;
//     düzen.başlık = "Güncel Stok Listesi";
//     düzen.bilgiSatırları = {{"Deposu", DepoBaşlığı}, {"Dönemi", DönemBaşlığı}};
//     düzen.sütunBaşlıkları = {{"Ürün Kodu", Yaslama::Sol, 15}, {"Miktar", Yaslama::Sağ, 90}, ...};
//     düzen.hücreler = {{1, HücreTürü::Metin, 15}, {2, HücreTürü::ÜrünAdı}, {3, HücreTürü::Sayı, 90}, ...};
//     düzen.sarmaX = 38;
//     düzen.sarmaGenişliği = 38;
//     düzen.toplamSatırı = RaporToplamSatırı{"Toplam Ağırlık:", Yaslama::Sağ, 170, ToplamAğırlıkKutusu->text(), 190};
//     RaporYazdırma(düzen, *StokListesi, *YazdırDüğmesi);
#include <QString>
#include <QStringList>
#include <limits>
#include <optional>
#include <vector>

class QPushButton;
class QWidget;
namespace controls {
class ListView;
}
namespace printing {
class Canvas;
}

// A text's place on its line: its left end at an x, or its right end at an edge.
enum class Yaslama { Sol, Sağ };

struct RaporSütunBaşlığı {
    QString metin;
    Yaslama yaslama = Yaslama::Sol;
    double konum = 0;  // the x of a left head, the edge of a right one
};

// A head over a group of columns, left at its x; its underline runs, at the top of the line under
// it, from the left end of column head `ilkSütun` to the right end of column head `sonSütun` as
// those heads print (indices into the layout's column heads, from 0).
struct RaporGrupBaşlığı {
    QString metin;
    double x = 0;
    int ilkSütun = 0;
    int sonSütun = 0;
};

// A label and its value under the title. The label whose printed widths place the ":" and the value
// is the line's own unless another is named: two lines naming the same one line up.
struct RaporBilgiSatırı {
    QString etiket;
    QString değer;
    QString hizalamaEtiketi;
};

enum class HücreTürü {
    Metin,    // the list's text, left at the cell's x: unchanged, or wrapped when it meets the next column
    Sayı,     // the list's text read as a number, two decimals, right to the cell's edge
    ÜrünAdı,  // wrapped by ÜrünAdınıSar at the layout's wrap x within its wrap width
};

// One printed cell of a row: the list column it takes (counted from 1 in the order the window
// created its columns, 1 being the item's own text), its kind and its x or edge.
struct RaporHücresi {
    int sütun = 1;
    HücreTürü tür = HücreTürü::Metin;
    double konum = 0;
};

// The label stands at its place unless the figure would come within 1 mm of it: it then ends 1 mm
// before the figure, whatever the figure's width.
struct RaporToplamSatırı {
    QString etiket;
    Yaslama etiketYaslaması = Yaslama::Sağ;
    double etiketKonumu = 0;
    QString değer;  // printed unchanged, right to its edge
    double değerKenarı = 0;
};

// The right end of the frame: a fixed x, or a distance before the right edge of the printable page.
struct ÇerçeveSağı {
    double mm = 190;
    bool sayfaKenarından = false;
};

struct RaporDüzeni {
    QString başlık = {};
    std::vector<RaporBilgiSatırı> bilgiSatırları = {};
    std::vector<RaporGrupBaşlığı> grupBaşlıkları = {};
    std::vector<RaporSütunBaşlığı> sütunBaşlıkları = {};
    // In printing order; the cells before the product name print on the row's first line, those
    // after it on the name's last line, and the last cell ends the line.
    std::vector<RaporHücresi> hücreler = {};
    double sarmaX = 0;
    double sarmaGenişliği = 0;
    std::optional<RaporToplamSatırı> toplamSatırı = {};
    // The ends of the later pages' header line and of the rules under the rows.
    double çerçeveSol = 15;
    ÇerçeveSağı çerçeveSağ = {};

    // The slips differ from the lists in these values only.
    bool başlıklarAltıÇizili = false;         // the column heads keep the title's underline
    double başlıklarınAltındaAralık = 2;      // the step between the heads and the first row
    double satırÖncesiAralık = 1;             // the step before each row
    bool satırÇizgileri = true;               // a rule, 0.5 mm below and above, under each row
    std::optional<double> sayfaBaşıÇizgisiY = {};  // the header rule's y; none: where the header line ends
};

// Prints the list in the layout with the window's print button, whose window owns the printer
// choice. True when the whole report went to the printer; false when nothing was printed (an empty
// list, no printer, a cancelled choice or save dialog) or the printer failed on the way, which one
// error box through HataMesajıGöster has told, the pages drawn so far thrown away.
bool RaporYazdırma(const RaporDüzeni& düzen, const controls::ListView& liste, QPushButton& yazdırDüğmesi);

inline constexpr double kSınırsız = std::numeric_limits<double>::infinity();

// The lines a text prints on in a column sarmaGenişliği wide, in the canvas's current font. Tabs
// and CR-LF pairs become blanks. A text not wider than the column is one line, trimmed; a wider one
// breaks at blanks, each line trimmed and blanks in a row joined into one. A word goes to the next
// line when its width and the line's, the joining blank not counted, pass the column, or when the
// joined line would pass `sınır`, the room before whatever stands right of the column (the column
// itself when narrower). No line is wider than that room: a word wider than the column stands
// alone on its line, running past the column within the room, and a word wider than the room is
// cut between letters.
QStringList SütunSatırları(const printing::Canvas& tuval, const QString& metin, double sarmaGenişliği, double sınır = kSınırsız);

// Prints a text into its column at the current y on the lines SütunSatırları gives, each from
// sarmaX, and leaves the canvas on the last line after the text. Every wrapped cell of a report
// goes through it: the product name, and any text that would reach the next column.
void ÜrünAdınıSar(printing::Canvas& tuval, const QString& metin, double sarmaX, double sarmaGenişliği, double sınır = kSınırsız);

