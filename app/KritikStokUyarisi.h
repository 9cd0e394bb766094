#pragma once
// The critical stock warning that ends the start-up, run by the start-up itself when no PIN is
// asked and by the PIN prompt after a correct PIN: when the setting "KritikStokUyarisi" is 1 and
// KritikStokSorgusu has rows at or below their level, the critical stock list is built through
// progress job 33 and shown modally over the owner (the main window).
class QWidget;

void KritikStokUyarısınıGöster(QWidget* sahip);
