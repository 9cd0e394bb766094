#pragma once
// GirişİşlemleriFormu: takes stock into warehouses. Each pending line says that a quantity of one
// product came from one supplier firm into one warehouse on a date, received by a person; the
// commit appends one row per line to GirisIslemleriTablosu with the entry reason 1. Progress job
// 1 fills its firm, product and warehouse lists before it is shown; its lists keep the order in
// which the jobs add their items, and the person box the order of the load.
#include "movements/YapilacakListeDuzeni.h"

class GirişİşlemleriFormu : public YapılacakListeDüzeni {
public:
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
