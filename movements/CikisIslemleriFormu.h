#pragma once
// ÇıkışİşlemleriFormu: issues goods from a warehouse to a customer firm with an exit reason. The
// user chooses the warehouse, then one of the products entered into it, then the customer; each
// line is checked against the product's available stock in that warehouse, less what the pending
// lines already issue of it; the commit appends one row per line to CikisIslemleriTablosu. Its
// lists and its person box keep their items sorted by their text.
#include "movements/YapilacakListeDuzeni.h"

class ÇıkışİşlemleriFormu : public YapılacakListeDüzeni {
public:
    // Its progress jobs: the firm and warehouse lists before it opens, all products (which nothing
    // runs) and the warehouse list again, the chosen warehouse's products, the pending list into a
    // spreadsheet.
    static constexpr İşKodu kAçılışİşi = 2;
    static constexpr İşKodu kÜrünListesiİşi = 4;
    static constexpr İşKodu kDepoListesiİşi = 6;
    static constexpr İşKodu kDepodakiÜrünlerİşi = 7;
    static constexpr İşKodu kAktarmaİşi = 21;

    ÇıkışİşlemleriFormu();

    QLineEdit* FirmaBulKutusu;
    controls::ComboBox* ÇıkışıYapanKutusu;
    QDateEdit* ÇıkışTarihiKutusu;
    QLineEdit* ÇıkışMiktarıKutusu;
    controls::ComboBox* ÇıkışNedeniKutusu;
    controls::ListView* ÇıkışıYapılacakÜrünListesi;
    QPushButton* ListeyiStoktanÇıkDüğmesi;
    QPushButton* ÇıkışıListedenÇıkarDüğmesi;

protected:
    std::vector<EklemeDenetimi> EklemeDenetimleri() override;
    QStringList YeniSatırHücreleri() override;
    void SeçimleriTemizle() override;

private:
    void DepoListesi_Click();
    void DepoKoduAdıSeçeneği_Click();
    void ÜrünKoduAdıSeçeneği_Click();
    void ListeyiStoktanÇıkDüğmesi_Click();
    void ÇıkışıListedenÇıkarDüğmesi_Click();
    void Düzenle();
    void OlaylarıBağla();
};
