#pragma once
// The critical stock warning that ends the start-up, run by the start-up itself when no PIN is
// asked and by the PIN prompt after a correct PIN: when the setting "KritikStokUyarisi" is 1 and
// KritikStokSorgusu has rows at or below their level, the critical stock list is built through
// progress job 33 and shown modally over the owner (the main window).
#include <QString>
#include <functional>

class QWidget;

// The count of the critical rows, field "KritikStokSayisi"; the start-up, the PIN prompt and the
// command "Kritik Stok Listesi" ask it before building the list.
inline const QString KritikStokSayımSorgusu =
    QStringLiteral("SELECT Count (DepoAdi) As KritikStokSayisi FROM KritikStokSorgusu WHERE KritikStokBilgisi<=0");

void KritikStokUyarısınıGöster(QWidget* sahip);

// Shows KritikStokListesiFormu modally over the owner once job 33 has built its list; used by the
// warning above and by the command "Kritik Stok Listesi". The list window sets it where it is
// built; while it is empty the list is built but not shown.
std::function<void(QWidget* sahip)>& KritikStokListesiniGöster();
