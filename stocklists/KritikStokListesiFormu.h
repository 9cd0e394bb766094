#pragma once
// The critical stock list: every warehouse and product whose available stock has fallen to its
// critical level or below, with both figures. Its list job builds it before the window is shown,
// whether the command "Kritik Stok Listesi" or the start-up's warning opens it; its export job
// exports it. Its check box decides whether the start-up shows it.
#include "app/lists/ListePenceresiDuzeni.h"

class QCheckBox;
namespace controls {
class ListView;
}

class KritikStokListesiFormu : public ListePenceresiDüzeni {
public:
    // Its progress jobs: building the list, and the list into a spreadsheet.
    static constexpr İşKodu kListeİşi = 33;
    static constexpr İşKodu kAktarmaİşi = 26;

    // The list's caption and its count.
    enum EtiketSırası { ListeEtiketi, SayıEtiketi, EtiketSayısı };

    KritikStokListesiFormu();

    controls::ListView* KritikStokListesi;
    QCheckBox* BaşlangıçtaGösterOnayı;

    void ListeOluştur() override;

    void BaşlangıçtaGösterOnayı_Click();

protected:
    void Form_Load() override;
    RaporDüzeni YazdırmaDüzeni() const override;
    ExcelDüzeniDeğerleri AktarmaDüzeni() const override;
};
