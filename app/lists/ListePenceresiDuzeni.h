#pragma once
// The behaviour every list view of the program shares: the column table, the column layout kept
// in the settings store, and the header click that sorts the rows and marks the head with an
// arrow. The sort state is one for the whole program, starts at column 0 ascending as dates, and
// is never reset.
//
// On top of it, ListePenceresiDüzeni is the base of every list window: a modal window around one
// list view that adds its columns and restores their layout at load, saves the layout at every
// close, sorts on a header click by its column table, closes on "Kapat (Esc)" and builds its list
// in one frame (ListeOluşturmaDüzeni). A list window declares the rest and writes only what is its
// own:
//
//     KritikStokListesiFormu::KritikStokListesiFormu()
//         : ListePenceresiDüzeni({.sütunlar = {{"Deposu", 2600}, ..., {"Kritik Miktarı", 1500, SütunTürü::Sayı}},
//                                 .bölüm = KritikStokListesiBölümü, .etiketSayısı = 2, .sayıEtiketi = 1}),
//           KritikStokListesi(new controls::ListView(this))
//     {
//         ListeyiVer(KritikStokListesi, Etiket[0]);   // the list view and the label that captions it
//         ...                                          // its own controls, layout and rules
//     }
//     void KritikStokListesiFormu::ListeOluştur()
//     {
//         ListeOluşturmaDüzeni({.kaynak = ListeKaynağı::Sorgu("SELECT * FROM KritikStokSorgusu "
//                                                            "WHERE KritikStokBilgisi<=0", KritikStokKayıtKümesi),
//                               .hücreler = {Alan("DepoAdi"), Alan("UrunKodu"), Alan("UrunAdi"),
//                                            İkiOndalık("MevcutMiktari"), İkiOndalık("KritikStokMiktari")}});
//     }
#include "app/shared/GirisKutusuKurallari.h"
#include "app/progress/IlerlemeHedefi.h"
#include "app/shared/Pencere.h"
#include "platform/controls/ControlArrays.h"
#include "platform/jet/Jet.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class QCloseEvent;
class QLineEdit;
class QPushButton;
namespace controls {
class ListView;
}

extern std::int32_t SıralamaSütunu;   // the column of the last sort, counted from 0
extern std::int32_t SıralamaYönü;     // 0 ascending, 1 descending
extern std::uint8_t SayısalSıralama;  // non-zero: numbers; 0: dates

// Marks the clicked head (creation index from 1) with the arrow of SıralamaYönü and takes the arrow
// off every other head. Errors are passed over.
void SütunaSimgeKoy(controls::ListView& liste, int sütun);
// Orders the rows by column SıralamaSütunu as numbers or dates (SayısalSıralama) in SıralamaYönü.
void ListeyiSırala(controls::ListView& liste);

// At load, after the columns are added: each column's position ("Konum-i") then width
// ("Genislik-i") from the section, a missing key keeping the column as added. A value that is not
// a number, and a position outside the columns, is reported through HataMesajıGöster and keeps its
// column as added; stored positions that are not an order of the columns keep every column where
// it was added.
void SütunDüzeniniYükle(controls::ListView& liste, const QString& bölüm);
// At closing: every column's position and width as whole numbers. Errors are passed over.
void SütunDüzeniniKaydet(const controls::ListView& liste, const QString& bölüm);

// How a header click sorts a column: by its text, or by the numbers or dates its texts stand for.
enum class SütunTürü { Metin, Sayı, Tarih };

// A column of a list, in creation order: caption, width in twips (1 hides a key column that other
// steps read) and its sort kind. Number columns stand right-aligned, and so does a column marked
// so whatever its kind; all others left-aligned.
struct SütunTanımı {
    QString başlık;
    int genişlik;
    SütunTürü tür = SütunTürü::Metin;
    bool sağaDayalı = false;
};
using SütunTablosu = std::vector<SütunTanımı>;

// Adds the table's columns after the list's others. A hidden column stays one twip wide: the user
// can neither widen it by dragging nor lose it among the shown columns.
void SütunlarıEkle(controls::ListView& liste, const SütunTablosu& sütunlar);

// The header click of a list on the column with creation index sütun: the same column as the last
// sort anywhere flips the direction, another sorts ascending; number and date columns sort through
// ListeyiSırala, text columns by their text; last the arrow. Errors are passed over.
void SütunBaşlığıSıralaması(controls::ListView& liste, int sütun, SütunTürü tür);
// The same with the kind the column table gives the column (text for a column beyond it).
void SütunBaşlığıSıralaması(controls::ListView& liste, int sütun, const SütunTablosu& sütunlar);

// The rules of the find box over a list box (GirişKutusuKuralları): Enter moves on, typed letters
// become Turkish capitals, every change chooses the first item beginning with the text. The firm
// find boxes only paint their label on entering and trim the text and replace the apostrophe on
// leaving; the find boxes of the movement windows select their whole text on entering and keep it
// as typed.
inline constexpr Kurallar FirmaBulKutusuKuralları = Kural::L | Kural::E | Kural::U | Kural::B | Kural::K;
inline constexpr Kurallar HareketBulKutusuKuralları = Kural::F | Kural::E | Kural::U | Kural::B;

// Where a list build reads its rows: an SQL text, or a saved query given its parameters by
// position, opened as a snapshot into the shared recordset that the window's list names.
struct ListeKaynağı {
    static ListeKaynağı Sorgu(QString sorgu, jet::Recordset& kayıtKümesi);
    static ListeKaynağı KayıtlıSorgu(QString ad, std::vector<jet::Value> parametreler, jet::Recordset& kayıtKümesi);

    QString sorgu;
    bool kayıtlı = false;
    std::vector<jet::Value> parametreler;
    jet::Recordset* kayıtKümesi = nullptr;
};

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
// A figure computed from two cells filled before it (creation indexes from 1): the first's shown
// figure less the second's, to the cent, with two decimals.
HücreOkuyucu Fark(int sütun, int eksilen);

// The cells of one row from the current row of the source: each cell read in turn, a failing cell
// reported through HataMesajıGöster and, when the user goes on, left empty while the next cell
// follows.
QStringList SatırOku(const jet::Recordset& kayıt, const std::vector<HücreOkuyucu>& hücreler);
// Adds those cells to the list as one row and returns them.
QStringList SatırEkle(controls::ListView& liste, const jet::Recordset& kayıt, const std::vector<HücreOkuyucu>& hücreler);

// A total of a built list: the shown texts of one column (creation index from 1) summed to the
// cent, written with two decimals into its box after the last row.
struct SütunToplamı {
    int sütun;
    QLineEdit* kutu;
};

struct ListeOluşturma {
    ListeKaynağı kaynak;
    std::vector<HücreOkuyucu> hücreler;  // one per column, in creation order
    std::vector<SütunToplamı> toplamlar = {};
    // False for a window whose job is always started right after its list was emptied.
    bool listeyiBoşalt = true;
};

// The base of every list window.
struct ListePenceresiTanımı {
    SütunTablosu sütunlar;
    QString bölüm;            // the settings section of the column layout
    int etiketSayısı;         // the labels Etiket(0) to Etiket(etiketSayısı - 1)
    int sayıEtiketi = -1;     // the label that shows the row count, -1 for none
};

class ListePenceresiDüzeni : public Pencere, public İlerlemeHedefi {
public:
    controls::LabelArray Etiket;
    QPushButton* KapatDüğmesi;

    const SütunTablosu& Sütunlar() const { return tanım_.sütunlar; }
    controls::ListView& Liste() const { return *liste_; }

protected:
    explicit ListePenceresiDüzeni(ListePenceresiTanımı tanım);
    // Called once by the window's constructor: its list view, and the label that captions it when
    // it has one (painted in the focus colour while the list has the focus).
    void ListeyiVer(controls::ListView* liste, QLabel* listeEtiketi = nullptr);

    // Adds the columns and restores their stored layout; a window's own load runs this first.
    void Form_Load() override;
    void SütunBaşlığınaTıklandı(int sütun);
    void KapatDüğmesi_Click();
    // Every way of closing saves the column layout; it never refuses the close.
    void closeEvent(QCloseEvent* olay) override;

    // The list-building frame of every ListeOluştur: opens the source, gives the progress bar the
    // row count, empties the list, adds one row per source row (moving the bar where its shown
    // value changes) and sums the totals, closes the source, writes the totals and the count
    // label, and unloads the progress window. A failing step is reported through HataMesajıGöster;
    // a failing cell leaves its row with the cells filled so far, and the next cell follows.
    void ListeOluşturmaDüzeni(const ListeOluşturma& oluşturma);
    // "(Toplam: " followed by the number of listed rows and ")" in the count label.
    void SayıEtiketiniYaz();

private:
    const ListePenceresiTanımı tanım_;
    controls::ListView* liste_ = nullptr;
};
