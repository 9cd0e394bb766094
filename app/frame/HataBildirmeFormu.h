#pragma once
// The error-report dialog (command 302): asks the user to report faults and offers the maker's
// message page and a new e-mail to the maker's support. It changes nothing.
#include "app/shared/Pencere.h"

class QGroupBox;
class QLabel;
class QPushButton;

class HataBildirmeFormu : public Pencere {
public:
    HataBildirmeFormu();

    QGroupBox* Çerçeve;
    QWidget* Altlık;
    QLabel* SimgeKutusu;
    QLabel* Etiket[2];
    QLabel* WebEtiketi;
    QLabel* EPostaEtiketi;
    QPushButton* KapatDüğmesi;

protected:
    void Form_Load() override;

private:
    void WebEtiketi_MouseMove();
    void WebEtiketi_Click();
    void EPostaEtiketi_MouseMove();
    void EPostaEtiketi_Click();
    void Altlık_MouseMove();
    void KapatDüğmesi_Click();
};
