#pragma once
// The per-firm stock list: one row per movement of the firm chosen in the firm list, the entries
// received from a supplier ("Satici") or the exits issued to a customer ("Alici"), within a period
// or over all dates; transfers never. The opener sets the mode before the window loads. Every
// firm chosen (by click, keyboard or the find box) rebuilds the list through its list job after
// the list button's checks; the export job exports it, and the print and the export are titled
// with the chosen firm's name.
#include "app/lists/FirmaliListeDuzeni.h"
#include "app/shared/HareketKodlari.h"
#include "platform/controls/ControlArrays.h"

#include <QGroupBox>
#include <QString>
#include <optional>

namespace controls {
class ListView;
}

// The movements of one kind (entries from a supplier, exits to a customer) of the firm numbered
// firmaNo, within the period when one is given, over all dates when none is; a transfer's rows,
// whose firm field holds a warehouse number, never.
ListeSorgusu FirmaStokSorgusu(HareketTürü tür, std::int32_t firmaNo, const std::optional<TarihAralığı>& dönem);

class FirmalaraGöreStokListesi : public FirmalıListeDüzeni {
public:
    // Its progress jobs: building the list, and the list into a spreadsheet.
    static constexpr İşKodu kListeİşi = 32;
    static constexpr İşKodu kAktarmaİşi = 25;

    FirmalaraGöreStokListesi();

    QString FirmaTürüBilgisi;  // "Satici" or "Alici"
    // The mode as the load read it: any text but "Satici" lists the customers' exits.
    HareketTürü Tür = HareketTürü::Çıkış;

    // The frames, each with the panel of the same index: the period and the firms.
    enum Çerçeveler { DönemÇerçevesi, FirmaÇerçevesi, ÇerçeveSayısı };
    controls::ControlArray<QGroupBox> Çerçeve{ÇerçeveSayısı, this};
    controls::ControlArray<QWidget> Altlık{ÇerçeveSayısı, this};
    controls::ListView* GirişÇıkışListesi;

    void ListeOluştur() override;

protected:
    void Form_Load() override;
    RaporDüzeni YazdırmaDüzeni() const override;
    ExcelDüzeniDeğerleri AktarmaDüzeni() const override;

private:
    void DenetimleriYerleştir();
    // The list's title in the print and the export: the chosen firm's name as the firm list shows it.
    QString ListeBaşlığı() const;
};
