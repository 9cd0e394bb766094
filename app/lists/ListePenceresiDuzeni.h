#pragma once
// The behaviour every list view of the program shares: the column layout kept in the settings
// store, and the header click that sorts the rows and marks the head with an arrow. The sort state
// is one for the whole program, starts at column 0 ascending as dates, and is never reset.
//
// On top of it, ListePenceresiDüzeni is the base of every list window: a modal window around one
// list view that adds the columns of its column table (ListeSutunlari.h) and restores their layout
// at load, saves the layout at every close, sorts on a header click by the table, builds its list
// in one frame from the table's readers and totals, and owns the buttons every list has: "Kapat
// (Esc)" always, "MS E&xcel'e Aktar" and "&Yazdır..." when the window names its export job; their
// print and export layouts follow from the table and the few values the window gives. A list
// window writes only what is its own: its criteria, its source and those values.
//
//     KritikStokListesiFormu::KritikStokListesiFormu()
//         : ListePenceresiDüzeni({.sütunlar = kSütunlar, .bölüm = KritikStokListesiBölümü, .etiketSayısı = 2,
//                                 .sayıEtiketi = 1, .aktarmaİşi = kAktarmaİşi}),
//           KritikStokListesi(new controls::ListView(this))
//     {
//         ListeyiVer(KritikStokListesi, Etiket[0]);   // the list view and the label that captions it
//         ...                                          // its own controls, layout and rules
//     }
//     void KritikStokListesiFormu::ListeOluştur() { ListeyiOluştur({KritikStokListesiSorgusu}, KritikStokKayıtKümesi); }
//     RaporDüzeni KritikStokListesiFormu::YazdırmaDüzeni() const { return {.başlık = "KRİTİK STOK LİSTESİ", ...}; }
//     ExcelDüzeniDeğerleri KritikStokListesiFormu::AktarmaDüzeni() const { return {.sayfaAdı = ..., ...}; }
#include "app/lists/ListeSutunlari.h"
#include "app/output/ExcelListeDuzeni.h"
#include "app/output/RaporYazdirma.h"
#include "app/progress/IlerlemeHedefi.h"
#include "app/shared/GirisKutusuKurallari.h"
#include "app/shared/Pencere.h"
#include "platform/controls/ControlArrays.h"
#include "platform/jet/Jet.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class DönemSeçimi;
class QCheckBox;
class QCloseEvent;
class QGroupBox;
class QLineEdit;
class QPushButton;
namespace controls {
class ComboBox;
class ListView;
}  // namespace controls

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

// What a list build reads, without the recordset it is read into: an SQL text, or the name of a
// saved query and its parameters by position. Each list's query function makes one from its
// criteria, so the text can be checked without a window.
struct ListeSorgusu {
    QString metin;
    bool kayıtlı = false;
    std::vector<jet::Value> parametreler = {};
};

// Where a list build reads its rows: the query, opened as a snapshot into the shared recordset that
// the window's list names.
struct ListeKaynağı {
    static ListeKaynağı Sorgu(QString sorgu, jet::Recordset& kayıtKümesi);
    static ListeKaynağı KayıtlıSorgu(QString ad, std::vector<jet::Value> parametreler, jet::Recordset& kayıtKümesi);

    ListeSorgusu sorgu;
    jet::Recordset* kayıtKümesi = nullptr;
};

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

// The labels of a list window with criteria, in the order each makes them: the caption of its
// choice or find box, the period's three, the list's caption, its count and the total's caption.
enum ListeEtiketleri : int { SeçimEtiketi, DönemEtiketi, BaşlangıçEtiketi, BitişEtiketi, ListeEtiketi, SayıEtiketi, ToplamEtiketi };

// The base of every list window.
struct ListePenceresiTanımı {
    SütunTablosu sütunlar;
    QString bölüm;          // the settings section of the column layout
    int etiketSayısı;       // the labels Etiket(0) to Etiket(etiketSayısı - 1)
    int sayıEtiketi = -1;   // the label that shows the row count, -1 for none
    İşKodu listeİşi = 0;    // the progress job that builds the list, 0 for none
    İşKodu aktarmaİşi = 0;  // the job that exports it, 0 for a list that neither exports nor prints
};

class ListePenceresiDüzeni : public Pencere, public İlerlemeHedefi, public ExcelAktaran {
public:
    controls::LabelArray Etiket;
    QPushButton* MSExceleAktarDüğmesi = nullptr;
    QPushButton* YazdırDüğmesi = nullptr;
    QPushButton* KapatDüğmesi;

    const SütunTablosu& Sütunlar() const { return tanım_.sütunlar; }
    controls::ListView& Liste() const { return *liste_; }

    // The export of the list as its job runs it: the window's values over the exported columns.
    void MSExceleAktar() override;
    ExcelDüzeniDeğerleri ExcelDüzeni() const override;
    // The print of the list: the window's values over the printed columns.
    RaporDüzeni RaporDüzeniAl() const;

    void MSExceleAktarDüğmesi_Click();
    void YazdırDüğmesi_Click();

protected:
    explicit ListePenceresiDüzeni(ListePenceresiTanımı tanım);
    // Called once by the window's constructor: its list view, the label that captions it when it
    // has one (painted in the focus colour while the list has the focus), and the box that shows
    // the total of the totalled column.
    void ListeyiVer(controls::ListView* liste, QLabel* listeEtiketi = nullptr, QLineEdit* toplamKutusu = nullptr);
    // Places the export and print buttons at the left of a row and "Kapat (Esc)" at kapatSol.
    void DüğmeleriYerleştir(int üst, int kapatSol);
    // The criteria frame "Listeleme Ölçütleri  " over the window's width and the tab order of the
    // whole window: the window's choice (a combo box captioned by Etiket(0) with the check box that
    // lists everything under it), the period and "&Listele" in the frame, then the list and the
    // buttons.
    void ÖlçütÇerçevesiniYerleştir(QGroupBox* çerçeve, QWidget* altlık, controls::ComboBox* seçKutusu,
                                   QCheckBox* tümüOnayı, DönemSeçimi& dönem, QPushButton* listeleDüğmesi);

    // What only the window knows of its print and its export: titles, information rows, group
    // heads, the wrap's width, the total line; the columns come from the table.
    virtual RaporDüzeni YazdırmaDüzeni() const { return {}; }
    virtual ExcelDüzeniDeğerleri AktarmaDüzeni() const { return {}; }

    // Adds the columns and restores their stored layout; a window's own load runs this first.
    void Form_Load() override;
    void SütunBaşlığınaTıklandı(int sütun);
    void KapatDüğmesi_Click();
    // Every way of closing saves the column layout; it never refuses the close.
    void closeEvent(QCloseEvent* olay) override;

    // Runs the window's list job in the progress window over it.
    void ListeİşiniÇalıştır();
    // The list-building frame of every ListeOluştur: opens the source, gives the progress bar the
    // row count, empties the list, adds one row per source row (moving the bar where its shown
    // value changes) and sums the totals, closes the source, writes the totals and the count
    // label, and unloads the progress window. A failing step is reported through HataMesajıGöster;
    // a failing cell leaves its row with the cells filled so far, and the next cell follows.
    void ListeOluşturmaDüzeni(const ListeOluşturma& oluşturma);
    // The frame with the column table's readers and the totalled column summed into the total box.
    void ListeyiOluştur(ListeSorgusu sorgu, jet::Recordset& kayıtKümesi, bool listeyiBoşalt = true);
    // "(Toplam: " followed by the number of listed rows and ")" in the count label.
    void SayıEtiketiniYaz();
    // Empties the list and the count label.
    void ListeyiBoşalt();

private:
    const ListePenceresiTanımı tanım_;
    controls::ListView* liste_ = nullptr;
    QLineEdit* toplamKutusu_ = nullptr;
};

