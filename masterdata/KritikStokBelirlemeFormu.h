#pragma once
// The critical level window: sets the critical stock level of one product in one warehouse (one
// row of KritikStokBilgileriTablosu per pair) and shows the warehouse's total weight, its total
// critical-stock weight and the chosen product's critical weight. A progress job creates it and
// fills its warehouse list before it is shown; another refills that list when the display option
// changes, a third lists the chosen warehouse's products. The selections live in the two lists'
// item data; the window keeps only the level it showed for the chosen pair, so that a save never
// writes over a level that another user set since then: the user is told, and shown it. A save
// for a warehouse or a product that another user deleted since it was listed stores nothing: it
// is told and leaves its list, as a choice of it would.
#include "app/progress/IlerlemeHedefi.h"
#include "app/shared/Pencere.h"
#include "platform/controls/ControlArrays.h"

#include <QFrame>
#include <QGroupBox>
#include <QString>
#include <optional>

class QLineEdit;
class QPushButton;

class KritikStokBelirlemeFormu : public Pencere, public İlerlemeHedefi {
public:
    // Its progress jobs: the warehouse list before it opens, the chosen warehouse's products, the
    // warehouse list again (by name or by code).
    static constexpr İşKodu kAçılışİşi = 13;
    static constexpr İşKodu kDepoÜrünleriİşi = 14;
    static constexpr İşKodu kDepoListesiİşi = 15;

    KritikStokBelirlemeFormu();

    // DepoListesi, ÜrünListesi and the two option arrays are the progress window's members
    // (İlerlemeHedefi); the window makes them.
    QLineEdit* DepoBulKutusu;
    QLineEdit* ÜrünBulKutusu;
    QLineEdit* ToplamÜrünAğırlığıKutusu;
    QLineEdit* ToplamKritikStokAğırlığıKutusu;
    QLineEdit* ÜrünKritikStokAğırlığıKutusu;
    QLineEdit* KritikStokMiktarıKutusu;
    QPushButton* KaydetDüğmesi;
    QPushButton* KapatDüğmesi;
    controls::LabelArray Etiket{8, this};
    controls::ControlArray<QGroupBox> Çerçeve{3, this};
    controls::ControlArray<QFrame> Altlık{5, this};

protected:
    void Form_Load() override;

private:
    void DenetimleriYerleştir();
    void OlaylarıBağla();

    void DepoKoduAdıSeçeneği_Click();
    void DepoListesi_Click();
    void ÜrünKoduAdıSeçeneği_Click();
    void ÜrünListesi_Click();
    void KaydetDüğmesi_Click();
    void KapatDüğmesi_Click();
    void KritikStokMiktarıKutusu_Change();

    // The four boxes that every change of the warehouse or its display empties, in this order.
    void KutularıBoşalt();
    // Writes the first row's ToplamAgirlikBilgisi of a saved weight query, run for the chosen
    // warehouse, into the box.
    void AğırlığıYaz(const QString& sorguAdı, QLineEdit* kutu);
    int SeçiliDepoNo() const;
    int SeçiliÜrünNo() const;
    // What a save found where it writes: the level written, or nothing written because of what
    // another user did since the window showed the choice.
    enum class Kaydetme { Yazıldı, SeviyeDeğişmiş, DepoSilinmiş, ÜrünSilinmiş };
    Kaydetme SeviyeyiYaz(const QString& miktar);

    // The level of a warehouse and product as the window read it when the product was chosen, in
    // hundredths; none when the pair had no row.
    struct GösterilenSeviye {
        int depoNo;
        int ürünNo;
        std::optional<qint64> seviye;
    };
    // Empty while no product is chosen, or when its level could not be read.
    std::optional<GösterilenSeviye> gösterilen_;
};
