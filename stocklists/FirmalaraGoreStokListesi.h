#pragma once
// The per-firm stock list: one row per movement of the firm chosen in the firm list, the entries
// received from a supplier ("Satici") or the exits issued to a customer ("Alici"), within a period
// or over all dates; transfers never. The opener sets the mode before the window loads. Every
// firm chosen (by click, keyboard or the find box) rebuilds the list through progress job 32 after
// the list button's checks; job 25 exports it, and the print and the export are titled with the
// chosen firm's name.
#include "app/lists/ListePenceresiDuzeni.h"
#include "platform/controls/ControlArrays.h"

#include <QDate>
#include <QGroupBox>
#include <QString>

class DönemSeçimi;
class QLineEdit;
class QPushButton;
namespace controls {
class ListView;
}

class FirmalaraGöreStokListesi : public ListePenceresiDüzeni {
public:
    // Its progress jobs: building the list, and the list into a spreadsheet.
    static constexpr İşKodu kListeİşi = 32;
    static constexpr İşKodu kAktarmaİşi = 25;

    FirmalaraGöreStokListesi();

    QString FirmaTürüBilgisi;  // "Satici" or "Alici"

    controls::ControlArray<QGroupBox> Çerçeve{2, this};
    controls::ControlArray<QWidget> Altlık{2, this};
    QLineEdit* FirmaBulKutusu;
    DönemSeçimi* Dönem;
    QPushButton* ListeleDüğmesi;
    controls::ListView* GirişÇıkışListesi;
    QPushButton* MSExceleAktarDüğmesi;
    QPushButton* YazdırDüğmesi;

    // The period of the last list request that passed its checks with all dates off.
    QDate BaşlangıçTarihi;
    QDate BitişTarihi;

    void ListeOluştur() override;
    void MSExceleAktar() override;

    void FirmaListesi_Click();
    void ListeleDüğmesi_Click();
    void YazdırDüğmesi_Click();
    void MSExceleAktarDüğmesi_Click();

protected:
    void Form_Load() override;

private:
    void DenetimleriYerleştir();
    // The list's title in the print and the export: the chosen firm's name as the firm list shows it.
    QString ListeBaşlığı() const;
};
