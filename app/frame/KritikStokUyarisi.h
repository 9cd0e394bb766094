#pragma once
// The critical stock warning that ends the start-up, run by the start-up itself when no PIN is
// asked and by the PIN prompt after a correct PIN: when the setting "KritikStokUyarisi" is 1 and
// KritikStokSorgusu has rows at or below their level, the critical stock list is built through
// the progress job and shown modally over the owner (the main window) by the opener, both
// registered with KritikStokListesiFormu, as the command "Kritik Stok Listesi" shows it; without
// an opener the list is built but not shown.
#include <QString>

class QWidget;

// The critical rows: those of KritikStokSorgusu at or below their level, compared in hundredths by
// the saved query itself. The list shows them; the start-up, the PIN prompt and the command
// "Kritik Stok Listesi" count them (field "KritikStokSayisi") before building the list.
inline const QString KritikStokSatırları = QStringLiteral("FROM KritikStokSorgusu WHERE KritikStokBilgisi<=0");
inline const QString KritikStokListesiSorgusu = QStringLiteral("SELECT * ") + KritikStokSatırları;
inline const QString KritikStokSayımSorgusu = QStringLiteral("SELECT Count (DepoAdi) As KritikStokSayisi ") + KritikStokSatırları;

void KritikStokUyarısınıGöster(QWidget* sahip);
