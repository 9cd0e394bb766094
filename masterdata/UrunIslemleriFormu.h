#pragma once
// The product window: finds products by the beginning of their name or code, shows the one selected
// with its photo, and adds, changes and deletes products by the editing pattern of the master data.
// While a product is being added or changed a photo file can be chosen (FotoğrafSeçFormu) or
// removed; the path is stored with the product, the file is not copied.
#include "masterdata/TanimlamaFormuDuzeni.h"
#include "platform/controls/ControlArrays.h"

#include <QGroupBox>
#include <cstdint>

class QFrame;
class QLineEdit;
class QPlainTextEdit;
namespace controls {
class ComboBox;
class PictureBox;
}  // namespace controls

class ÜrünİşlemleriFormu : public TanımlamaFormuDüzeni {
public:
    explicit ÜrünİşlemleriFormu(QWidget* sahip = nullptr);

    // The full path of the photo of the product on screen, empty for none: what a save stores.
    QString FotoğrafBilgisi;

    controls::ControlArray<QGroupBox> Çerçeve{2, this};
    controls::ControlArray<QWidget> Altlık{2, this};
    controls::LabelArray Etiket{11, this};
    QLineEdit* ArananÜrünKutusu;
    controls::OptionArray AramaSeçeneği{2, this};
    QPushButton* AraDüğmesi;
    controls::ListBox* BulunanÜrünlerListesi;
    QLineEdit* ÜrünKoduKutusu;
    QLineEdit* ÜreticiKoduKutusu;
    QPlainTextEdit* ÜrünAdıKutusu;
    controls::ComboBox* BirimTürüKutusu;
    QLineEdit* BirimAğırlığıKutusu;
    QLineEdit* PaketlemeAdediKutusu;
    QLineEdit* AskılamaSayısıKutusu;
    QPlainTextEdit* AçıklamaKutusu;
    QFrame* KenarlıkKutusu;
    controls::PictureBox* ÜrünFotoğrafıKutusu;
    controls::PictureBox* OrjinalFotoğrafKutusu;
    QPushButton* FotoğrafEkleDeğiştirDüğmesi;
    QPushButton* FotoğrafıSilDüğmesi;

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
    void AraDüğmesi_Click();
    void BulunanÜrünlerListesi_Click();
    void ÜrünAdıKutusu_LostFocus();
    void OrjinalFotoğrafKutusu_Change();
    void FotoğrafEkleDeğiştirDüğmesi_Click();
    void FotoğrafıSilDüğmesi_Click();
    // False when a missing file was reported: the user has read a message meanwhile, in which
    // another desk may have written to the product, so the product is to be read again.
    bool FotoğrafıYükle();
    // The path found missing taken from the product, in one transaction, only while the product
    // still holds it; false when the product is gone.
    bool EksikFotoğrafıUnut() const;
    QStringList KayıtDeğerleri() const;

    std::int32_t SeçiliÜrünNo = 0;
    QString EskiÜrünKodu;
};
