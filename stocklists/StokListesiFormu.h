#pragma once
// The current stock list: per product, the quantities and weights entered into and issued from one
// warehouse or all warehouses within a period or over all dates, what is available of them, and the
// total available weight. The list button checks the criteria and keeps them; its progress job
// builds the list from them (ListeOluştur), the export job exports it. With all warehouses the
// transfers between them count nowhere; with one warehouse its transfers in and out count as its
// entries and exits.
#include "app/shared/HareketKodlari.h"
#include "stocklists/OlcutluListeDuzeni.h"

#include <QDate>
#include <QString>
#include <cstdint>

class QCheckBox;
namespace controls {
class ComboBox;
}

// The saved query of the list over the warehouses from ilkDepo to sonDepo and the dates from
// ilkTarih to sonTarih, counting the movements whose reason lies below neden: TransferNedeni leaves
// the transfers out, TransferlerDahil counts them.
ListeSorgusu GüncelStokSorgusu(std::int32_t ilkDepo, std::int32_t sonDepo, const QDate& ilkTarih, const QDate& sonTarih,
                               int neden);

class StokListesiFormu : public ÖlçütlüListeDüzeni {
public:
    // Its progress jobs: building the list, and the list into a spreadsheet.
    static constexpr İşKodu kListeİşi = 30;
    static constexpr İşKodu kAktarmaİşi = 23;

    StokListesiFormu();

    controls::ComboBox* DepoSeçKutusu;
    QCheckBox* TümDepolarıGösterOnayı;

    // The criteria of the next build, in the order of the saved query's parameters, and the
    // heading texts of the last build that passed its checks.
    std::int32_t IlkDepo = 0;
    std::int32_t SonDepo = 0;
    QDate IlkTarih;
    QDate SonTarih;
    std::uint8_t Neden = TransferNedeni;
    QString DepoBaşlığı;
    QString DönemBaşlığı;

    void ListeOluştur() override;

    void ListeleDüğmesi_Click();
    void TümDepolarıGösterOnayı_Click();

protected:
    void Form_Load() override;
    RaporDüzeni YazdırmaDüzeni() const override;
    ExcelDüzeniDeğerleri AktarmaDüzeni() const override;
};
