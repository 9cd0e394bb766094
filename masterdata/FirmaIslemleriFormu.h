#pragma once
// The firm window: lists the supplier or the customer firms, with a find box under the list, shows
// the one selected, and adds, changes and deletes firms by the editing pattern of the master data.
// Its openers set the kind first (the load reads it), then the caption, then show the window.
#include "masterdata/TanimlamaFormuDuzeni.h"
#include "platform/controls/ControlArrays.h"

#include <QGroupBox>
#include <array>
#include <cstdint>

class QLineEdit;
class QPlainTextEdit;

class FirmaİşlemleriFormu : public TanımlamaFormuDüzeni {
public:
    explicit FirmaİşlemleriFormu(QWidget* sahip = nullptr);

    QString FirmaTürüBilgisi;  // "Satici" or "Alici"

    controls::ControlArray<QGroupBox> Çerçeve{2, this};
    controls::ControlArray<QWidget> Altlık{2, this};
    controls::LabelArray Etiket{10, this};
    controls::ListBox* FirmaListesi;
    QLineEdit* FirmaBulKutusu;
    QLineEdit* FirmaAdıKutusu;
    QLineEdit* TelefonuKutusu;
    QLineEdit* FaksıKutusu;
    QPlainTextEdit* AdresiKutusu;
    QLineEdit* BirinciYetkiliAdıKutusu;
    QLineEdit* BirinciYetkiliTelefonuKutusu;
    QLineEdit* İkinciYetkiliAdıKutusu;
    QLineEdit* İkinciYetkiliTelefonuKutusu;
    QPlainTextEdit* AçıklamaKutusu;

protected:
    void Form_Load() override;

    void KutularıBoşalt() override;
    void SeçiliKaydıYükle() override;
    QString ListeMetni() const override;
    const KayıtTürü& ListelenenKayıtlar() const override;
    QString KayıtSorgusu() const override;
    std::vector<SilmeEngeli> SilmeEngelleri() const override;
    QString SilmeKomutu() const override;
    bool KaydetmeDenetimleri() override;
    QString EklemeKomutu() const override;
    QString DeğiştirmeKomutu() const override;
    void KayıttanSonra() override;

private:
    void FirmaListesi_Click();
    QString Tablo() const;
    std::array<QWidget*, 9> KayıtKutuları() const;
    bool SatıcıMı() const;

    std::int32_t SeçiliFirmaNo = 0;
    QString EskiFirmaAdı;
};
