#pragma once
// The login PIN prompt that the start-up shows over the main window when a PIN is set. A correct
// PIN closes it and finishes the start-up with the critical stock warning; İptal, Esc or a third
// wrong PIN close the program in order. It has no close box: its two buttons are its only ways out,
// but for the program's own end (the main window closing, the session ending, the application
// quitting), which closes it along with the program.
#include "app/shared/Pencere.h"

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

class GirişŞifresiSorFormu : public Pencere {
public:
    GirişŞifresiSorFormu();

    QLabel* Etiket;
    QLineEdit* ŞifreKutusu;
    QPushButton* TamamDüğmesi;
    QPushButton* İptalDüğmesi;

protected:
    void showEvent(QShowEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;

private:
    void TamamDüğmesi_Click();
    void İptalDüğmesi_Click();

    std::uint8_t YanlışŞifreSayacı = 0;
    bool kapanabilir_ = false;  // set by the two buttons' ways out
};
