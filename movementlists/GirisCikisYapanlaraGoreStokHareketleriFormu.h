#pragma once
// GirişÇıkışYapanlaraGöreStokHareketleriFormu: every entry or every exit recorded under one
// person's number, transfers included with the reason "Transfer", and that person's entered and
// issued totals (transfers left out) and their difference. It only reads the database. Its load
// fills the persons list; every change of the person or of the movement kind rebuilds the rows
// and the totals.
#include "app/lists/ListePenceresiDuzeni.h"
#include "movementlists/HareketDokumu.h"
#include "platform/controls/ControlArrays.h"

#include <QGroupBox>
#include <QString>
#include <cstdint>

class QLineEdit;
namespace controls {
class ListBox;
}

// The persons of the list on the left: number and name, in name order.
QString KişiListesiSorgusu();
// Every movement of the kind recorded under the person's number, transfers included: the product's
// code and name, the date, the quantity and the reason code, in no defined order.
QString KişiHareketleriSorgusu(HareketTürü tür, std::int32_t kişiNo);
// The sum of the quantities of the kind recorded under the person's number, transfers left out, in
// the one field KişiToplamıAlanı names; Null when there is none.
QString KişiToplamıSorgusu(HareketTürü tür, std::int32_t kişiNo);
QString KişiToplamıAlanı(HareketTürü tür);

class GirişÇıkışYapanlaraGöreStokHareketleriFormu : public ListePenceresiDüzeni {
public:
    GirişÇıkışYapanlaraGöreStokHareketleriFormu();

    controls::ListBox* GirişÇıkışYapanlarListesi;
    QLineEdit* GirişÇıkışYapanıBulKutusu;
    controls::OptionArray* HareketTürüSeçeneği;
    controls::ListView* StokHareketleriListesi;
    QLineEdit* GirişMiktarıToplamıKutusu;
    QLineEdit* ÇıkışMiktarıToplamıKutusu;
    QLineEdit* MevcutKutusu;
    QGroupBox* Çerçeve;
    controls::ControlArray<QWidget> Altlık{3, this};

    // Rebuilds the rows and the three totals for the selected person and the movement kind.
    void GirişÇıkışYapanlarListesi_Click();

protected:
    void Form_Load() override;

private:
    void DenetimleriYerleştir();
    HareketDökümü Döküm() const;
};
