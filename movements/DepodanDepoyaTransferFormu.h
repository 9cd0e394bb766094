#pragma once
// DepodanDepoyaTransferFormu: moves stock of products from a source warehouse to a target
// warehouse. Each line is checked against the product's available stock in the source, less what
// the pending lines already take from it. The commit writes each line as a pair of rows with the
// transfer reason 99: an entry into the target (the source in SaticiFirmaNo) and an exit out of
// the source (the target in AliciFirmaNo) whose GirisIslemNo is the key of that entry row; a
// line's pair is stored whole or not at all. Its lists and person box keep their items sorted.
#include "movements/YapilacakListeDuzeni.h"

class DepodanDepoyaTransferFormu : public YapılacakListeDüzeni {
public:
    // Its progress jobs: both warehouse lists before it opens, the source's products, the source
    // list and the target list again, the pending list into a spreadsheet.
    static constexpr İşKodu kAçılışİşi = 8;
    static constexpr İşKodu kDepodakiÜrünlerİşi = 9;
    static constexpr İşKodu kDepoListesiİşi = 10;
    static constexpr İşKodu kYeniDepoListesiİşi = 11;
    static constexpr İşKodu kAktarmaİşi = 22;

    DepodanDepoyaTransferFormu();

    QLineEdit* YeniDepoBulKutusu;
    QLineEdit* ÜrünKoduKutusu;
    controls::ComboBox* TransferiYapanKutusu;
    QDateEdit* TransferTarihiKutusu;
    QLineEdit* TransferMiktarıKutusu;
    controls::ListView* TransferEdilecekÜrünListesi;
    QPushButton* ListeyiTransferEtDüğmesi;
    QPushButton* TransferiListedenÇıkarDüğmesi;
    QPushButton* TransferFişiYazdırDüğmesi;

    // The commit, also run by the slip's Yes answer.
    void ListeyiTransferEtDüğmesi_Click();

protected:
    std::vector<EklemeDenetimi> EklemeDenetimleri() override;
    QStringList YeniSatırHücreleri() override;
    void SeçimleriTemizle() override;

private:
    void DepoListesi_Click();
    void DepoKoduAdıSeçeneği_Click(int seçenek);
    void ÜrünKoduAdıSeçeneği_Click();
    void TransferiListedenÇıkarDüğmesi_Click();
    void TransferFişiYazdırDüğmesi_Click();
    void Düzenle();
    void OlaylarıBağla();
};
