#pragma once
// The definitions chooser: the user picks products, warehouses, supplier firms or customer firms
// and confirms with Tamam, which opens that master-data window modally over the chooser. The
// chooser stays open with its choice, so one kind after another can be defined; İptal closes it.
#include "app/shared/Pencere.h"
#include "platform/controls/ControlArrays.h"

#include <QGroupBox>
#include <cstdint>

class QPushButton;

class İşlemSeçFormu : public Pencere {
public:
    explicit İşlemSeçFormu(QWidget* sahip = nullptr);

    QGroupBox* Çerçeve;
    QWidget* Altlık;
    controls::OptionArray TanımlamaSeçeneği{4, this};
    QPushButton* TamamDüğmesi;  // Enter presses it unless İptal has the focus
    QPushButton* İptalDüğmesi;  // Esc presses it

private:
    void TanımlamaSeçeneği_Click(int index);
    void TamamDüğmesi_Click();
    void İptalDüğmesi_Click();

    std::uint8_t SeçiliTanımlama = 0;  // the option last chosen; products until then
};
