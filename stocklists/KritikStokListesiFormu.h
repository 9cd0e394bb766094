#pragma once
// The critical stock list: every warehouse and product whose available stock has fallen to its
// critical level or below, with both figures. Progress job 33 builds it before the window is shown,
// whether the command "Kritik Stok Listesi" or the start-up's warning opens it; job 26 exports it.
// Its check box decides whether the start-up shows it.
#include "app/lists/ListePenceresiDuzeni.h"

class QCheckBox;
class QPushButton;
namespace controls {
class ListView;
}

class KritikStokListesiFormu : public ListePenceresiDüzeni {
public:
    // Its progress jobs: building the list, and the list into a spreadsheet.
    static constexpr İşKodu kListeİşi = 33;
    static constexpr İşKodu kAktarmaİşi = 26;

    KritikStokListesiFormu();

    controls::ListView* KritikStokListesi;
    QCheckBox* BaşlangıçtaGösterOnayı;
    QPushButton* MSExceleAktarDüğmesi;
    QPushButton* YazdırDüğmesi;

    void ListeOluştur() override;
    void MSExceleAktar() override;

    void BaşlangıçtaGösterOnayı_Click();
    void MSExceleAktarDüğmesi_Click();
    void YazdırDüğmesi_Click();

protected:
    void Form_Load() override;
};
