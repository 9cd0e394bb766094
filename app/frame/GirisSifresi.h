#pragma once
// The login PIN's shared parts: the keyed digit transform under which the PIN is stored, the
// alphabet and key the program passes it, and what the PIN dialog and the start-up prompt do alike
// with their PIN boxes.
#include "app/shared/GirisKutusuKurallari.h"

#include <QString>

class QDialog;
class QLabel;
class QLineEdit;

// A keyed transform of Metin over the characters of Alfabe. A text that spells the number 0 from
// its start (empty, zeros only, or not starting with a number) is transformed as "0". Each
// character then becomes the first character of the first rotation of Alfabe (rotated left by 0, 1,
// ...) that has the current key character where Alfabe has this character; the key character
// moves on by one each time and starts over after the last. With an alphabet of distinct characters
// this takes the character at index x under the key character at index y to the character at index
// (y - x) mod the alphabet's length, so a text of digits that is not all zeros keeps its length and
// transforming it twice gives it back. A character outside the alphabet becomes the alphabet's
// first character; a key character outside it adds nothing. Never fails.
QString AnahtarlaDönüştür(QString Metin, const QString& Alfabe, const QString& Anahtar);

// The constants with which the PIN is both stored and tested; no user can change them.
inline const QString ŞifreAlfabesi = QStringLiteral("8062375149");
inline const QString ŞifreAnahtarı = QStringLiteral("7390");

// The stored form of a PIN.
QString ŞifreyiDönüştür(const QString& şifre);

// A PIN box: at most 10 characters shown as "*", digits only (typed or pasted; Backspace passes),
// the given highlight rules with its label, and Enter going on to the window, whose default button
// (Tamam) it presses.
void ŞifreKutusuDüzeni(QLineEdit* kutu, QLabel* etiket, Kurallar vurgu);

// The first two checks of both windows' Tamam: an empty box and a box of fewer than 4 digits each
// get their message (information icon) and the focus back, keeping their text. True when the box
// holds at least 4 digits.
bool ŞifreUzunluğuYeterli(QLineEdit* kutu);

// Widens a PIN window beyond its designed width (in twips) where its caption bar needs more room to
// show the whole caption beside the window's icon and buttons; its controls move to the middle.
// Called whenever the window is shown, its caption set.
void BaşlığaSığdır(QDialog* pencere, int tasarımGenişliği);
