#pragma once
// The returned-products list: the returns to stock of one customer firm within a period or over all
// dates, one row per return with its product, warehouse, date and quantity, the row count and the
// total returned. A return row names its own product, firm and warehouse, so it is listed whole
// even when the exit it came from was deleted by a full return. Choosing a firm lists it at once
// through its list job; the export job exports it.
#include "app/lists/FirmaliListeDuzeni.h"
#include "platform/controls/ControlArrays.h"

#include <QGroupBox>

class QLineEdit;
namespace controls {
class ListView;
}

// The returns of the customer numbered firmaNo from ilkTarih to sonTarih, both included, each with
// the names its own row points to.
ListeSorgusu İadeSorgusu(std::int32_t firmaNo, const QDate& ilkTarih, const QDate& sonTarih);

class İadeEdilenÜrünlerListesiFormu : public FirmalıListeDüzeni {
public:
    // Its progress jobs: building the list, and the list into a spreadsheet.
    static constexpr İşKodu kListeİşi = 35;
    static constexpr İşKodu kAktarmaİşi = 28;

    İadeEdilenÜrünlerListesiFormu();

    // The frames, each with the panel of the same index: the firms, the period and the total.
    enum Çerçeveler { FirmaÇerçevesi, DönemÇerçevesi, ToplamÇerçevesi, ÇerçeveSayısı };
    controls::ControlArray<QGroupBox> Çerçeve{ÇerçeveSayısı, this};
    controls::ControlArray<QWidget> Altlık{ÇerçeveSayısı, this};
    controls::ListView* İadeListesi;
    QLineEdit* ToplamİadeKutusu;

    void ListeOluştur() override;

protected:
    void Form_Load() override;
    RaporDüzeni YazdırmaDüzeni() const override;
    ExcelDüzeniDeğerleri AktarmaDüzeni() const override;
    // The total and the count go with the rows they counted.
    void FirmasızListeyiBoşalt() override;

private:
    void DenetimleriYerleştir();
    // The caption followed by the chosen firm's name in parentheses: the title of the print and
    // of the export.
    QString FirmalıBaşlık() const;
};
