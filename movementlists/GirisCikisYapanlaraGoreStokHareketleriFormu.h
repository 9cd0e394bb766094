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

class QLineEdit;
namespace controls {
class ListBox;
}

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
