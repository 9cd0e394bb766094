#pragma once
// The telephone rule of the entry boxes (the firm window's telephone and fax boxes): digits only
// while the box is being edited, the mask "0### ### ## ##" once the focus has left it. The number
// of a text is made of the digits at its start (blanks before and between them ignored, reading
// stops at the first other character), so a masked text reads back as the digits it was made from.
#include <QString>

class QLineEdit;

// The number of the text in plain digits without leading zeros; empty when it is 0 (no digit at
// the start, or zeros only).
QString TelefonNumarası(const QString& metin);

// The text a telephone box shows after the focus has left it: empty for the number 0, otherwise
// the number in the mask, ten digits wide at most ("0312 555 12 34", "0 555 12 34").
QString TelefonMaskesi(const QString& metin);

// Entering the box: a masked number becomes plain digits, at most eleven of which may be typed.
void TelefonKutusunaGirildi(QLineEdit* kutu);
// Leaving the box: the mask, at most fourteen characters.
void TelefonKutusundanÇıkıldı(QLineEdit* kutu);
