#pragma once
// YapılacakListeDüzeni: the pending-list design that the stock entry, exit and transfer windows
// share. The user gathers movement lines one at a time in a pending list, each after the window's
// add checks, with a running total weight; lines can be removed one by one or all at once, sorted
// by a header click, and committed together. Until the commit nothing is written but new persons.
// The commit writes the whole list in one transaction, after reading again every record its lines
// name: where another user deleted one since, nothing is written and the user is told which.
//
// A window gives its parameters (columns, settings section, rows written per line, closing
// question), makes the controls whose names are its own (the pending list, the person, date and
// quantity boxes, the list buttons) and hands them over as roles; this class owns the controls
// every window names alike and every step the windows share.
#include "app/lists/ListePenceresiDuzeni.h"
#include "app/progress/IlerlemeHedefi.h"
#include "app/shared/SecilenKayit.h"
#include "app/shared/Pencere.h"
#include "platform/controls/ControlArrays.h"

#include <QGroupBox>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace controls {
class ComboBox;
class ListBox;
class ListView;
}  // namespace controls

// A field of a row that the commit writes: the text of one of the line's columns (converted by
// the database under the regional settings), or a constant when no column is named.
struct AlanYazımı {
    QString alan;
    int sütun = 0;
    int sabit = 0;
};

// One row that the commit writes for each line. A row that names öncekiKayıtAlanı stores in that
// field the key of the row written just before it for the same line.
struct KayıtTanımı {
    QString tablo;
    std::vector<AlanYazımı> alanlar;
    QString öncekiKayıtAlanı;
};

// The stock a line takes out of a warehouse, where it takes any: the key columns naming its
// product and that warehouse, and the message that refuses more than the warehouse holds.
struct StokDenetimi {
    int ürünSütunu = 0;
    int depoSütunu = 0;
    QString mesaj;
};

// A record that every line names by one of its key columns (a firm, a product, a warehouse), read
// again as a line is added and as the list is committed: its kind, and the line's column that shows
// its name, which with the kind's word names it to the user when it is gone. They stand in the
// order of the window's identity lists (Roller::kimlikListeleri).
struct AnılanKayıt {
    KayıtTürü tür;
    int anahtarSütunu = 0;
    int adSütunu = 0;
};

struct YapılacakListeParametreleri {
    SütunTablosu SütunTanımları;
    QString DüzenBölümü;
    int MiktarSütunu = 0;
    int AğırlıkSütunu = 0;
    std::vector<KayıtTanımı> KayıtYazımı;
    StokDenetimi Stok;  // none for lines that take nothing out
    std::vector<AnılanKayıt> AnılanKayıtlar;
    int KişiSütunu = 0;  // the key column of the line's person
    QString KapanışSorusu;
    int AltlıkSayısı = 4;
    int DepoSeçenekSayısı = 2;
    // The window's spreadsheet export: its job, sheet name and title; the exported columns are
    // those of SütunTanımları not marked otherwise.
    ExcelDüzeniDeğerleri Aktarma;
};

// One add check: when it refuses, its message is shown, its control takes the focus, then its
// after-step (if any) runs, and the add ends with nothing changed.
struct EklemeDenetimi {
    std::function<bool()> reddeder;
    QString mesaj;
    QWidget* odak;
    std::function<void()> sonra = {};
};

class YapılacakListeDüzeni : public Pencere, public İlerlemeHedefi, public ExcelAktaran {
public:
    // The controls every window names alike. The caption labels Etiket(0) to Etiket(12), the two
    // frames (0 the choices, 1 the pending list with the total, disabled while the list is empty)
    // and the background panels, the last of which holds the total.
    controls::LabelArray Etiket;
    controls::ControlArray<QGroupBox> Çerçeve;
    controls::ControlArray<QWidget> Altlık;
    QLineEdit* ÜrünBulKutusu;
    QLineEdit* DepoBulKutusu;
    QLineEdit* MevcutÜrünSayısıKutusu;
    QLineEdit* MevcutÜrünAğırlığıKutusu;
    QLineEdit* ToplamAğırlıkKutusu;
    QPushButton* ListeyeEkleDüğmesi;
    QPushButton* ListeyiTemizleDüğmesi;
    QPushButton* ListeyiExceleAktarDüğmesi;
    QPushButton* KapatDüğmesi;

    double ToplamAğırlık = 0;
    std::int32_t KişiNo = 0;
    QString SeçiliÜrünKodu;

    // The pending list and the commit, as the slip's Yes answer calls it.
    controls::ListView& YapılacakListe() const { return *roller_.liste; }
    void ListeyiKaydet();
    // The export that the progress job calls back: the pending list laid out as a slip.
    void MSExceleAktar() override;
    ExcelDüzeniDeğerleri ExcelDüzeni() const override;

protected:
    struct Roller {
        controls::ListView* liste;
        controls::ComboBox* kişi;
        QDateEdit* tarih;
        QLineEdit* miktar;
        QLineEdit* ürünKodu;  // the product code box, where the window has one
        // The lists whose item data form a line's identity, in order; they stand in the line's
        // first key columns in the same order.
        std::vector<controls::ListBox*> kimlikListeleri;
        // The list that gets the focus after an add.
        controls::ListBox* ilkListe;
        // The buttons enabled only while the list has lines.
        std::vector<QPushButton*> listeDüğmeleri;
    };

    explicit YapılacakListeDüzeni(YapılacakListeParametreleri parametreler);
    // Called once by the window's constructor, after it has made its own controls.
    void RolleriVer(Roller roller);

    // What each window says for itself.
    virtual std::vector<EklemeDenetimi> EklemeDenetimleri() = 0;
    virtual QStringList YeniSatırHücreleri() = 0;
    // After an add: the window's lists lose their selection in its order, its own boxes empty.
    virtual void SeçimleriTemizle() = 0;

    // The shared steps.
    void Form_Load() override;
    void ÜrünListesi_Click();
    // The available figure of the chosen product and warehouse, and its weight: what the committed
    // rows hold there, less, in a window whose lines take stock out, what the pending lines of the
    // same product and warehouse take. It follows every remove, clear and commit; an add clears the
    // choice, and the figure with it.
    void MevcutStokGöster();
    void ListeyeEkleDüğmesi_Click();
    bool KişiNumarasıBul();
    void SatırıÇıkar();
    void ListeyiTemizleDüğmesi_Click();
    void SütunBaşlığınaTıklandı(int sütun);
    void KapatDüğmesi_Click();
    void ListeyiExceleAktarDüğmesi_Click();
    void closeEvent(QCloseEvent* olay) override;

    // Lists, through the progress job, the products entered into the chosen warehouse.
    void DepodakiÜrünleriListele(İşKodu işKodu);

    // What the add checks and the line's cells are made of.
    static bool SeçimYok(const controls::ListBox& liste);
    bool AynıSatırVar() const;
    bool KişiBoş() const;
    bool MiktarYok() const;
    // Quantities in hundredths, as they are shown: the quantity box, and the available figure
    // beside the choice (MevcutStokGöster).
    qint64 MiktarYüzdelik() const;
    qint64 KullanılabilirYüzdelik() const;
    // The check that refuses a quantity beyond the largest the program holds, with the one message
    // every number box gives; it stands before the check for an empty quantity.
    EklemeDenetimi MiktarSınırıDenetimi() const;
    QString TarihMetni() const;
    QString AğırlıkMetni() const;
    // The name of the chosen record: the list's text when it shows names, else looked up.
    static QString SeçilenAd(const controls::ListBox& liste, bool adlarGösteriliyor,
                             QString (*adGetir)(int));

    // The places of the controls, in twips, as every window lays them out. A source list stands
    // in column sütun (0 to 2 from the left) of the choice frame, captioned by Etiket(2 × sütun)
    // above it and, beneath it, its pair of options (when it has one, in their own panel) and its
    // find box captioned by the next label; the product list is the middle one in every window.
    // The boxes form a column at the right, captioned by Etiket(6) onwards, with the add button at
    // its foot. Below the choice frame stands the pending list's frame with the total at its lower
    // right, and under that the row of buttons, each as wide as the window gives it.
    void SeçimSütununuYerleştir(int sütun, controls::ListBox* liste, QLineEdit* bulKutusu, QWidget* seçenekAltlığı = nullptr,
                                const std::vector<QRadioButton*>& seçenekler = {});
    void KutuSütununuYerleştir(const std::vector<QWidget*>& kutular);
    void PencereyiDüzenle(const QString& listeÇerçevesi, const std::vector<int>& düğmeGenişlikleri);

    const YapılacakListeParametreleri parametreler_;

private:
    void BırakmaKurallarınıUygula();
    void ListeDurumu(bool dolu);
    void ToplamıGöster();
    enum class Yazım { Yazıldı, Sığmadı, Başarısız };
    // Person numbers of lines that name no person row any more, with the number each takes now.
    using KişiEşlemesi = std::map<std::int32_t, std::int32_t>;
    struct SilinmişKayıt {
        int satır;
        const AnılanKayıt* kayıt;
    };
    std::optional<SilinmişKayıt> SilinmişKayıtBul(int ilkSatır) const;
    KişiEşlemesi KayıtsızKişileriBul(int ilkSatır) const;
    Yazım SatırınKayıtlarınıYaz(int satır, const KişiEşlemesi& kişiler);
    void KişileriDüzelt(const KişiEşlemesi& kişiler);

    Roller roller_{};
};
