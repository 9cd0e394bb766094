#pragma once
// StoğaİadeEtFormu: takes all or part of one recorded exit back into stock. A partial return
// lowers the exit's quantity, a full one (after a question) deletes the exit; either adds a row to
// IadeBilgileriTablosu with the exit's customer and warehouse. The exit's change and the return
// row are written in one transaction, against the exit as the database holds it at that moment;
// then the movements window is rebuilt, its row at the returned exit's position selected again,
// and the dialog closes.
#include "app/shared/Pencere.h"
#include "platform/controls/ControlArrays.h"

#include <QGroupBox>

class QDateEdit;
class QLineEdit;
class QPushButton;
class StokHareketleriPenceresi;

class StoğaİadeEtFormu : public Pencere {
public:
    StoğaİadeEtFormu();

    // The window whose selected exit is returned; set by that window before showing the dialog,
    // with SeçiliİşlemNo and SeçiliSıraNo.
    StokHareketleriPenceresi* HareketPenceresi = nullptr;

    controls::LabelArray Etiket;
    QGroupBox* Çerçeve;
    QWidget* Altlık;
    QDateEdit* İadeTarihiKutusu;
    QLineEdit* İadeMiktarıKutusu;
    QPushButton* İadeEtDüğmesi;
    QPushButton* İptalDüğmesi;

protected:
    void Form_Load() override;

private:
    enum class Sonuç { İadeEdildi, Bulunamadı, ÇıkıştanFazla };

    void İadeEtDüğmesi_Click();
    void İptalDüğmesi_Click();
    Sonuç İadeyiYaz(qint64 iade);
    void Reddet(const QString& mesaj);
};
