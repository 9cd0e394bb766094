#pragma once
// The warehouse window: finds warehouses by the beginning of their name or code, shows the one
// selected, and adds, changes and deletes warehouses by the editing pattern of the master data.
#include "masterdata/TanimlamaFormuDuzeni.h"
#include "platform/controls/ControlArrays.h"

#include <QGroupBox>
#include <cstdint>

class QLineEdit;
class QPlainTextEdit;

class DepoİşlemleriFormu : public TanımlamaFormuDüzeni {
public:
    explicit DepoİşlemleriFormu(QWidget* sahip = nullptr);

    controls::ControlArray<QGroupBox> Çerçeve{2, this};
    controls::ControlArray<QWidget> Altlık{2, this};
    controls::LabelArray Etiket{6, this};
    QLineEdit* ArananDepoKutusu;
    controls::OptionArray AramaSeçeneği{2, this};
    QPushButton* AraDüğmesi;
    controls::ListBox* BulunanDepolarListesi;
    QLineEdit* DepoKoduKutusu;
    QLineEdit* DepoAdıKutusu;
    QLineEdit* DepoYeriKutusu;
    QPlainTextEdit* AçıklamaKutusu;

protected:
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
    void AraDüğmesi_Click();
    void BulunanDepolarListesi_Click();

    std::int32_t SeçiliDepoNo = 0;
    QString EskiDepoAdı;
};
