#pragma once
// The current stock list: per product, the quantities and weights entered into and issued from one
// warehouse or all warehouses within a period or over all dates, what is available of them, and the
// total available weight. The list button checks the criteria and keeps them; progress job 30 builds
// the list from them (ListeOluştur), job 23 exports it. With all warehouses the transfers between
// them count nowhere; with one warehouse its transfers in and out count as its entries and exits.
#include "app/ListePenceresiDuzeni.h"
#include "platform/controls/ControlArrays.h"

#include <QDate>
#include <QGroupBox>
#include <QString>
#include <cstdint>

class DönemSeçimi;
class QCheckBox;
class QLineEdit;
class QPushButton;
namespace controls {
class ComboBox;
class ListView;
}  // namespace controls

class StokListesiFormu : public ListePenceresiDüzeni {
public:
    StokListesiFormu();

    controls::ControlArray<QGroupBox> Çerçeve{2, this};
    controls::ControlArray<QWidget> Altlık{2, this};
    controls::ComboBox* DepoSeçKutusu;
    QCheckBox* TümDepolarıGösterOnayı;
    DönemSeçimi* Dönem;
    QPushButton* ListeleDüğmesi;
    controls::ListView* StokListesi;
    QLineEdit* ToplamAğırlıkKutusu;
    QPushButton* MSExceleAktarDüğmesi;
    QPushButton* YazdırDüğmesi;

    // The criteria of the next build, in the order of the saved query's parameters, and the
    // heading texts of the last build that passed its checks.
    std::int32_t IlkDepo = 0;
    std::int32_t SonDepo = 0;
    QDate IlkTarih;
    QDate SonTarih;
    std::uint8_t Neden = 99;
    QString DepoBaşlığı;
    QString DönemBaşlığı;

    void ListeOluştur() override;
    void MSExceleAktar() override;

    void ListeleDüğmesi_Click();
    void MSExceleAktarDüğmesi_Click();
    void YazdırDüğmesi_Click();
    void TümDepolarıGösterOnayı_Click();

protected:
    void Form_Load() override;

private:
    void DenetimleriYerleştir();
};
