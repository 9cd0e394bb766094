#pragma once
// The dialog that sets, changes or removes the login PIN (command 300). Changing needs no
// knowledge of the old PIN; the second button removes the PIN, or declines to set one.
#include "app/shared/Pencere.h"

class QLabel;
class QLineEdit;
class QPushButton;

class GirişŞifresiBelirleDeğiştirFormu : public Pencere {
public:
    GirişŞifresiBelirleDeğiştirFormu();

    QLabel* Etiket[2];
    QLineEdit* ŞifreKutusu;
    QLineEdit* ŞifreDoğrulaKutusu;
    QPushButton* TamamDüğmesi;
    QPushButton* İptalDüğmesi;

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void Form_Activate();
    void TamamDüğmesi_Click();
    void İptalDüğmesi_Click();
    void ŞifreyiKaldır();
};
