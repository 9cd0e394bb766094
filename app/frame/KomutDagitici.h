#pragma once
// The command dispatcher of the main window: every menu item, toolbar button and key arrives here
// with its number. A command runs its pre-checks (count queries that refuse with a message when
// the data is missing), its progress job, hands its window the mode and texts and shows it modally
// over the main window; command 304 ends the program in order. Unknown numbers, 108 (a submenu
// entry) among them, do nothing.
#include <QString>
#include <cstdint>
#include <map>

class QWidget;
enum class KomutPenceresi;

void KomutuÇalıştır(std::int32_t KomutNo, QWidget* anaForm);

// The window each command of the dispatcher's table opens, by command number.
std::map<std::int32_t, KomutPenceresi> KomutlarınPencereleri();

// The pre-check the entry, exit and transfer commands share: firms of the kind ("Satici" or
// "Alici"), then products, then warehouses must exist; the first that does not is refused with a
// message naming the operation ("GİRİŞ", "ÇIKIŞ" or "TRANSFER"). Each count that passes is kept
// in KayıtSayıları.
bool İşlemYapılabilirMi(const QString& İşlemAdı, const QString& FirmaTürü);
