#pragma once
// GirişİşlemleriFormu: takes stock into warehouses. Each pending line says that a quantity of one
// product came from one supplier firm into one warehouse on a date, received by a person; the
// commit appends one row per line to GirisIslemleriTablosu with the entry reason 1. A progress
// job fills its firm, product and warehouse lists before it is shown; its lists keep the order in
// which the jobs add their items, and the person box the order of the load.
#include "movements/YapilacakListeDuzeni.h"

class GirişİşlemleriFormu : public YapılacakListeDüzeni {
public:
    // Its progress jobs: the three lists before it opens, the product list and the warehouse list
    // again (by name or by code), the pending list into a spreadsheet.
    static constexpr İşKodu kAçılışİşi = 1;
    static constexpr İşKodu kÜrünListesiİşi = 3;
    static constexpr İşKodu kDepoListesiİşi = 5;
    static constexpr İşKodu kAktarmaİşi = 20;

    GirişİşlemleriFormu();

    QLineEdit* FirmaBulKutusu;
    QLineEdit* ÜrünKoduKutusu;
    controls::ComboBox* GirişiYapanKutusu;
    QDateEdit* GirişTarihiKutusu;
    QLineEdit* GirişMiktarıKutusu;
    controls::ListView* GirişiYapılacakÜrünListesi;
    QPushButton* ListeyiStoğaEkleDüğmesi;
    QPushButton* GirişiListedenÇıkarDüğmesi;
    QPushButton* GirişFişiYazdırDüğmesi;

    // The commit, also run by the slip's Yes answer.
    void ListeyiStoğaEkleDüğmesi_Click();

protected:
    std::vector<EklemeDenetimi> EklemeDenetimleri() override;
    QStringList YeniSatırHücreleri() override;
    void SeçimleriTemizle() override;

private:
    void DepoListesi_Click();
    void ÜrünKoduAdıSeçeneği_Click();
    void DepoKoduAdıSeçeneği_Click();
    void GirişiListedenÇıkarDüğmesi_Click();
    void GirişFişiYazdırDüğmesi_Click();
    void Düzenle();
    void OlaylarıBağla();
};
