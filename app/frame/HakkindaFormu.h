#pragma once
// The about dialog (command 303): a picture, the program's name, its version, the legal notice
// and the maker's link. It changes nothing.
#include "app/shared/Pencere.h"

class QGroupBox;
class QLabel;
class QPushButton;

class HakkındaFormu : public Pencere {
public:
    HakkındaFormu();

    QGroupBox* Çerçeve[2];
    QLabel* FotografKutusu;
    QWidget* Altlık[1];
    QLabel* SimgeKutusu;
    QLabel* ProgramAdıEtiketi;
    QLabel* SürümEtiketi;
    QLabel* TelifEtiketi;
    QLabel* AyrıntılıBilgiEtiketi;
    QLabel* WebEtiketi;
    QPushButton* TamamDüğmesi;

protected:
    void Form_Load() override;

private:
    void WebEtiketi_MouseMove();
    void WebEtiketi_Click();
    void Altlık_MouseMove();
    void TamamDüğmesi_Click();
};
