#pragma once
// StoğaİadeEtFormu: takes all or part of one recorded exit back into stock. A partial return
// lowers the exit's quantity, a full one (after a question) deletes the exit; either adds a row to
// IadeBilgileriTablosu with the exit's customer and warehouse. The return is decided on the exit as
// the database holds it when the user presses the button (more than the exit is refused, the whole
// of it asked about); the exit's change and the return row are then written in one transaction,
// only over that same exit: one that another program changed meanwhile is reported, shown as it
// stands now in the movements window and left to the user to decide on again. After a return the
// movements window is rebuilt, its row at the returned exit's position selected again, and the
// dialog closes.
#include "app/shared/Pencere.h"
#include "platform/controls/ControlArrays.h"

#include <QGroupBox>

class QDateEdit;
class QLineEdit;
class QPushButton;
class StokHareketleriPenceresi;
struct KayıtlıHareket;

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
    enum class Sonuç { İadeEdildi, Bulunamadı, Değişmiş };

    void İadeEtDüğmesi_Click();
    void İptalDüğmesi_Click();
    Sonuç İadeyiYaz(const KayıtlıHareket& kararVerilen, qint64 iade);
    void Reddet(const QString& mesaj);
};
