#pragma once
// The stock list by exit reason: per product, warehouse and customer firm, how much left the
// warehouse for one exit reason or for all of them (transfers never), within a period or over all
// dates, with the total weight. The list button checks the criteria and keeps them with the
// reason and period headings; its list job builds the list from them (ListeOluştur), its export
// job exports it, and the print shows the same headings and the total.
#include "stocklists/OlcutluListeDuzeni.h"

#include <QDate>
#include <QString>
#include <cstdint>

class QCheckBox;
namespace controls {
class ComboBox;
}

// The saved query of the exits for the reasons from ilkNeden to sonNeden and the dates from
// ilkTarih to sonTarih.
ListeSorgusu ÇıkışNedeniSorgusu(std::int16_t ilkNeden, std::int16_t sonNeden, const QDate& ilkTarih, const QDate& sonTarih);

class ÇıkışNedenineGöreStokListesiFormu : public ÖlçütlüListeDüzeni {
public:
    // Its progress jobs: building the list, and the list into a spreadsheet.
    static constexpr İşKodu kListeİşi = 31;
    static constexpr İşKodu kAktarmaİşi = 24;

    ÇıkışNedenineGöreStokListesiFormu();

    controls::ComboBox* ÇıkışNedeniSeçKutusu;
    QCheckBox* TümÇıkışlarıGösterOnayı;

    // The criteria and headings of the last request that passed its checks: what the list shows,
    // and what its print and export describe.
    std::int16_t IlkNeden = 0;
    std::int16_t SonNeden = 0;
    QDate IlkTarih;
    QDate SonTarih;
    QString ÇıkışNedeniBaşlığı;
    QString DönemBaşlığı;

    void ListeOluştur() override;

    void ListeleDüğmesi_Click();
    void TümÇıkışlarıGösterOnayı_Click();

protected:
    void Form_Load() override;
    RaporDüzeni YazdırmaDüzeni() const override;
    ExcelDüzeniDeğerleri AktarmaDüzeni() const override;
};
