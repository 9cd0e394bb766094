#pragma once
// ExcelListeDüzeni: the one sheet layout of every export of a list to a spreadsheet. A merged,
// bold, centred title in row 1; information rows below it where the window has them (a bold label
// in column A, a text in column B); the list's column heads, bold, centred and wrapped, in the head
// row, each sheet column as wide as its list column; then one sheet row per list row with the texts
// the list shows, its figures as numbers and its dates as dates; titles, heads, information rows
// and the cells of names and codes are text whatever they look like. The windows differ only in
// the values of ExcelDüzeniDeğerleri, one row of the table in ExcelListeDuzeni.cpp per window.
//
// An export runs in two halves. The window's button calls ExceleAktarmayıBaşlat; the progress job
// it starts calls the window's MSExceleAktar back, which calls ExcelListeDüzeni with the window's
// values and list.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class QWidget;
namespace controls {
class ListView;
}

// A label in column A (bold) and its text in column B.
struct ExcelBilgiSatırı {
    QString etiket;
    QString değer;
};

struct ExcelDüzeniDeğerleri {
    std::uint8_t işKodu = 0;  // the progress job that runs the export
    QString sayfaAdı = {};
    QString başlık = {};  // cell A1
    // The title's font size; none keeps the sheet's default size. The slips set the title's bold
    // after the row heights, the lists set bold and size before writing the title.
    std::optional<double> başlıkBoyutu = {};
    QString birleşikAlan = {};                          // "A1:G1"
    std::vector<ExcelBilgiSatırı> bilgiSatırları = {};  // rows 2, 3, ...
    int başlıkSatırı = 2;                       // the column heads
    int ilkVeriSatırı = 3;                      // list row r (from 1) goes to sheet row ilkVeriSatırı + r - 1
    // The list columns exported, by creation index: ilkListeSütunu to sonListeSütunu go to sheet
    // columns 1 (A) onwards.
    int ilkListeSütunu = 1;
    int sonListeSütunu = 1;
    // The list columns of figures, by creation index: their cells go to the sheet as numbers, shown
    // with two decimals, whatever form the list shows them in ("0" of a product without exits).
    std::vector<int> rakamSütunları = {};
    // The list columns of dates, by creation index: their cells go to the sheet as dates. The cells
    // of every other column go as text, whatever they hold ("1.234,50", "01.02.2026" as a name).
    std::vector<int> tarihSütunları = {};
};

// A window that exports its list: its values, with what only it knows (a title or a heading text of
// its last list build) filled in.
class ExcelAktaran {
public:
    virtual ~ExcelAktaran() = default;
    virtual ExcelDüzeniDeğerleri ExcelDüzeni() const = 0;
};

// The values of the window whose export the job code runs. Throws for a code that exports nothing.
ExcelDüzeniDeğerleri ExcelDüzeniAl(std::uint8_t işKodu);

// A spreadsheet program is registered: the desktop names a default program for workbooks.
bool ExcelKuruluMu();

// The button's half: an empty list does nothing; without a spreadsheet program the message says
// so; otherwise the export job runs in the progress window over the owner. Returns when it is over.
void ExceleAktarmayıBaşlat(const controls::ListView& liste, std::uint8_t işKodu, QWidget* sahip);

// The export's half, called by the window's MSExceleAktar inside the progress job: builds the sheet
// step by step, shows it to the user and unloads the progress window. The first failure ends the
// export: the error routine empties and shows what was built, then asks whether to go on.
void ExcelListeDüzeni(const ExcelDüzeniDeğerleri& düzen, const controls::ListView& liste);
