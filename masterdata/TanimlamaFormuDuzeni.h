#pragma once
// The editing pattern of the master-data windows (TanımlamaFormuDüzeni). A list side finds or lists
// the records; a record side shows the selected one in boxes that take input only while a record is
// being added or changed; four buttons below, two of which change caption and role with the mode:
//
//   İşlemKipi     list side, Ekle, Değiştir   record side   SilKaydetDüğmesi   KapatİptalDüğmesi
//   0 browse      enabled                     disabled      deletes            "Kapat (Esc)": closes
//   1 adding      disabled                    enabled       "Kaydet": saves    "İptal": cancels
//   2 changing    disabled                    enabled       "Kaydet": saves    "İptal": cancels
//
// Change and delete first pass two guards (an empty list, nothing selected); a delete passes the
// window's blockers and a Yes/No question whose default is No, then selects the item above the
// removed one (or the new first); a delete the database refuses keeps the item. A save passes the window's checks and writes one statement; a
// statement that fails leaves the window in its mode with the input in place. A successful save
// does what the window adds (a re-search, or the list updated in place) and ends in browse mode
// with the saved record selected.
//
// A change writes every field of the record from the boxes, so it is meant for the record as the
// boxes showed it: the pattern keeps the stored fields as they were when the record was shown, and
// the save of a change reads them again under the write lock, just before its statement. A record
// another desk changed meanwhile is not written over: the user is told, and the boxes show the
// record as it stands now, still in change mode, so that the user can decide again. A record
// another desk deleted meanwhile is told gone, as a pick of it is, and leaves the list with nothing
// selected, back in browse mode. Numbers are compared in hundredths.
//
// A delete is decided the same way, after the question, under the write lock: the record read
// again and compared with what was shown, and the blockers asked again. A record another desk
// changed meanwhile is not deleted: the user is told as a change is, and the record is shown as it
// stands now, its list item's text with it, still browsing. One another desk deleted leaves the
// list without a word, as the user wanted; one that a movement recorded meanwhile now blocks gets
// the blocker's message.
//
// A record another desk deleted after it was listed is told as it is selected, and leaves the list
// with nothing selected.
//
// A window derives from it, builds its own controls and hands them over with Düzeni() (and, with a
// search side, AramaTarafı()); it gives what is its own by the virtual steps below.
#include "app/shared/Pencere.h"
#include "app/shared/SecilenKayit.h"
#include "platform/jet/Jet.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace controls {
class ListBox;
class OptionArray;
}  // namespace controls

// The search side of the product and warehouse windows in its places: the search box under its
// caption, the two options, the search button, and the found list under its caption; only the
// texts and the heights (in twips) differ between the windows.
struct AramaTarafıYerleşimi {
    QGroupBox* çerçeve;
    QWidget* altlık;
    QLabel* arananEtiketi;
    QLineEdit* kutu;
    controls::OptionArray& seçenekler;
    QPushButton* düğme;
    QLabel* bulunanEtiketi;
    controls::ListBox* liste;
    QString çerçeveBaşlığı;  // "Depo Arama "
    QString aranan;          // "Aranan Depo :"
    QString adaGöre;         // "Depo A&dına Göre Ara "
    QString kodaGöre;        // "Depo K&oduna Göre Ara "
    QString bulunanlar;      // "Bulunan Depolar :"
    int çerçeveYüksekliği;
    int altlıkYüksekliği;
    int listeYüksekliği;
};
void AramaTarafınıYerleştir(const AramaTarafıYerleşimi& y);

class TanımlamaFormuDüzeni : public Pencere {
public:
    explicit TanımlamaFormuDüzeni(QWidget* sahip = nullptr);

    QPushButton* EkleDüğmesi;
    QPushButton* DeğiştirDüğmesi;
    QPushButton* SilKaydetDüğmesi;
    QPushButton* KapatİptalDüğmesi;  // the window's cancel button: Esc presses it

protected:
    // The controls the pattern works on.
    struct Denetimler {
        controls::ListBox* liste = nullptr;  // the records; item data is the record's number
        QWidget* listeÇerçevesi = nullptr;   // the list side, enabled in browse mode only
        QWidget* kayıtÇerçevesi = nullptr;   // the record boxes, enabled while adding or changing only
        QWidget* ilkKutu = nullptr;          // where editing starts; empty when no record is loaded
        QWidget* boşListeOdağı = nullptr;    // the focus after the empty-list guard
        QWidget* iptalOdağı = nullptr;       // the focus after a cancel that finds the list empty
    };
    // The window's own words.
    struct Metinler {
        QString silDüğmesi;   // the browse caption of SilKaydetDüğmesi ("Depoyu &Sil")
        QString listeBoş;     // the empty-list guard
        QString seçiniz;      // the nothing-selected guard
        QString silmeSorusu;  // the delete question
    };
    // The search side of a window that finds its records by the beginning of a name or a code.
    struct Arama {
        QLineEdit* kutu = nullptr;
        controls::OptionArray* seçenekler = nullptr;  // 0: by name, 1: by code
        QString tablo;
        QString anahtarAlanı;
        QString adAlanı;
        QString kodAlanı;
        QString boşMetin;  // the message for an empty search box
    };
    // A query that blocks a delete when it finds a row, and the message that tells so.
    struct SilmeEngeli {
        QString sorgu;
        QString mesaj;
    };

    void Düzeni(const Denetimler& denetimler, const Metinler& metinler);
    void AramaTarafı(const Arama& arama);

    // The steps every window runs in the same way.
    void GözatmaDüzeni();
    void EkleDüğmesi_Click();
    void DeğiştirDüğmesi_Click();
    void SilKaydetDüğmesi_Click();
    void KapatİptalDüğmesi_Click();
    // The list's click: the selected record shown, and kept as it is stored for a change.
    void SeçiliKaydıGöster();
    // For SeçiliKaydıYükle: the selected record's fields (KayıtSorgusu) opened into KayıtKümesi;
    // false when they cannot be read, and when another user deleted the record since it was
    // listed, which is told and leaves the list, nothing selected.
    bool SeçiliKaydıAç();
    // The search: the list and the record boxes emptied, the search box's text required, the rows
    // whose searched field begins with the text listed by that field. The text is taken literally:
    // its *, ?, # and [ are characters to find, whether typed, pasted or saved.
    void Ara(const QString& metin);
    // After a save: the saved name searched for by name, and the first item selected.
    void YenidenAra(const QString& ad);

    // The checks of a save, for the window's KaydetmeDenetimleri. A refused check shows its message
    // and puts the focus on the box; a check whose query failed refuses after the error report.
    bool Dolu(QWidget* kutu, const QString& alanAdı);
    // The query looks the box's value up (the database ignores case); a row found counts as taken
    // when adding, and when changing unless kendisi() tells it is the record's own value.
    bool Tekil(const QString& sorgu, const QString& alan, QWidget* kutu, const QString& alanAdı,
               const std::function<bool(const QString& bulunan)>& kendisi);

    // The window's own steps.
    virtual void KutularıBoşalt() = 0;
    virtual void SeçiliKaydıYükle() = 0;  // fills the boxes from the selected record
    virtual const KayıtTürü& ListelenenKayıtlar() const = 0;
    // The text the list shows for the record in the boxes.
    virtual QString ListeMetni() const = 0;
    // The fields a change writes back, of the selected record, by its key.
    virtual QString KayıtSorgusu() const = 0;
    virtual std::vector<SilmeEngeli> SilmeEngelleri() const = 0;
    virtual QString SilmeKomutu() const = 0;
    virtual bool KaydetmeDenetimleri() = 0;
    virtual QString EklemeKomutu() const = 0;
    virtual QString DeğiştirmeKomutu() const = 0;
    virtual void KayıttanSonra() = 0;  // the statement has been written

    int İşlemKipi = 0;

private:
    // The stored fields of KayıtSorgusu(); none when the record is gone.
    using KayıtlıAlanlar = std::optional<std::vector<jet::Value>>;
    enum class Silme { Silindi, Yok, Değişti, Engellendi };

    void DüzenKur(bool düzenleme);
    bool SeçimVar();
    void Sil();
    void SeçiliÖğeyiKaldır();
    void Kaydet();
    // The change written, in its transaction, only over the record as it was shown; false when
    // another desk changed or deleted it meanwhile, şimdiki then holding it as it stands now (none
    // when it is gone).
    bool DeğişikliğiYaz(KayıtlıAlanlar& şimdiki);
    // The delete written, in its transaction, only of the record as it was shown and while no
    // blocker finds a row; şimdiki holds the record as it stands now, engel the blocker's message.
    Silme SilmeyiYaz(KayıtlıAlanlar& şimdiki, QString& engel);
    // The message of the first blocker that finds a row; empty when none does.
    QString EngelMesajı() const;
    // The record read again into şimdiki: true when it stands as it was shown.
    bool GösterildiğiGibi(KayıtlıAlanlar& şimdiki) const;
    KayıtlıAlanlar KayıtlıAlanlarıOku() const;

    Denetimler d_;
    Metinler m_;
    Arama arama_;
    KayıtlıAlanlar gösterilen_;
};
