#pragma once
// The entry list and the exit list: one row per ordinary entry (mode "Giris") or exit (any other
// mode) of one warehouse or all warehouses within a period or over all dates, with the product, the
// supplier or customer, the date and the quantity. Transfer rows are never listed. The list button
// checks the criteria and keeps them with the heading texts; its list job builds the list from
// them, the export job exports it, and the print shows the same headings, so both describe the last
// list built whatever the criteria show since.
#include "app/lists/ListePenceresiDuzeni.h"
#include "app/shared/HareketKodlari.h"
#include "platform/controls/ControlArrays.h"

#include <QDate>
#include <QGroupBox>
#include <QString>
#include <cstdint>

class DönemSeçimi;
class QCheckBox;
class QPushButton;
namespace controls {
class ComboBox;
class ListView;
}  // namespace controls

// The movements of one kind, transfers left out, in the warehouses numbered ilkDepo to sonDepo and
// from ilkTarih to sonTarih, all ends included, each with its product and its supplier or customer.
ListeSorgusu GirişÇıkışSorgusu(HareketTürü tür, std::int32_t ilkDepo, std::int32_t sonDepo, const QDate& ilkTarih,
                               const QDate& sonTarih);

class GirişÇıkışİşlemleriListesiFormu : public ListePenceresiDüzeni {
public:
    // Its progress jobs: building the list, and the list into a spreadsheet.
    static constexpr İşKodu kListeİşi = 34;
    static constexpr İşKodu kAktarmaİşi = 27;

    GirişÇıkışİşlemleriListesiFormu();

    // "Giris" lists the entries; anything else the exits. Set by the command before the load,
    // which reads it into Tür.
    QString GirişÇıkışTürüBilgisi;
    HareketTürü Tür = HareketTürü::Çıkış;

    QGroupBox* Çerçeve;
    controls::ControlArray<QWidget> Altlık{1, this};
    controls::ComboBox* DepoSeçKutusu;
    QCheckBox* TümDepolarıGösterOnayı;
    DönemSeçimi* Dönem;
    QPushButton* ListeleDüğmesi;
    controls::ListView* GirişÇıkışListesi;

    // The warehouse range and the period of the next build, both ends included, and the headings
    // of the last request that passed every check.
    std::int32_t İlkDepoNo = 0;
    std::int32_t SonDepoNo = 0;
    QDate BaşlangıçTarihi;
    QDate BitişTarihi;
    QString DepoBaşlığı;
    QString DönemBaşlığı;

    void ListeOluştur() override;

    void TümDepolarıGösterOnayı_Click();
    void ListeleDüğmesi_Click();

protected:
    void Form_Load() override;
    RaporDüzeni YazdırmaDüzeni() const override;
    ExcelDüzeniDeğerleri AktarmaDüzeni() const override;
};
