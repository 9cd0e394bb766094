#pragma once
// The printer choice that every print asks first: the installed printers with the program's
// current printer preselected and the port of the chosen one. Tamam makes the chosen printer the
// current printer for this and every later print; İptal (Esc) cancels the print; the close box
// changes nothing, so the print goes to the current printer.
#include "app/shared/Pencere.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace controls {
class ComboBox;
}

class YazıcıSeçmeFormu : public Pencere {
public:
    YazıcıSeçmeFormu();

    QGroupBox* Çerçeve;
    QWidget* Altlık;
    QLabel* Etiket[2];
    controls::ComboBox* YazıcıAdlarıKutusu;
    QLineEdit* BağlantıNoktasıKutusu;
    QPushButton* TamamDüğmesi;
    QPushButton* İptalDüğmesi;

protected:
    void Form_Load() override;

private:
    void YazıcıAdlarıKutusu_Click();
    void TamamDüğmesi_Click();
    void İptalDüğmesi_Click();
};

// The print routines' part: YazdırmaİptalEdildi is cleared, the choice is shown over the printing
// window, and a cancel is cleared again. True when the print goes on, on the current printer.
bool YazıcıSeçimiYapıldı(QWidget* sahip);
