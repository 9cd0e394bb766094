#pragma once
// The telephone rule of the entry boxes (the firm window's telephone and fax boxes): digits only
// while the box is being edited, the mask "0### ### ## ##" once the focus has left it. The number
// of a text is made of the digits at its start (blanks before and between them ignored, reading
// stops at the first other character), so a masked text reads back as the digits it was made from.
#include <QString>
#include <optional>

class QLineEdit;

// The number of the text in plain digits without leading zeros; empty when it is 0 (no digit at
// the start, or zeros only).
QString TelefonNumarası(const QString& metin);

// The text a telephone box shows after the focus has left it: empty for the number 0, otherwise
// the number in the mask, ten digits wide at most ("0312 555 12 34", "0 555 12 34").
QString TelefonMaskesi(const QString& metin);

// A pasted text as the box keeps it: the blanks of the mask, line breaks, tabs and no-break spaces,
// and the dashes, dots, slashes and parentheses people write numbers with, taken out; nothing
// when what is left cannot stand in the box as digits whose mask keeps every one of them (another
// character, more than eleven digits, eleven that do not begin with 0).
std::optional<QString> YapıştırılanTelefon(const QString& metin);

// The one message of a text the box cannot keep as a telephone number.
QString TelefonMesajı();

// Entering the box: a masked number becomes plain digits.
void TelefonKutusunaGirildi(QLineEdit* kutu);
// The user's edit of the text önceki: one digit typed (or pasted) is kept while the box holds at
// most eleven and dropped beyond them; any other edit keeps the digits of YapıştırılanTelefon, or
// empties the box with TelefonMesajı.
void TelefonKutusuDüzenlendi(QLineEdit* kutu, const QString& önceki);
// Leaving the box: the mask.
void TelefonKutusundanÇıkıldı(QLineEdit* kutu);
