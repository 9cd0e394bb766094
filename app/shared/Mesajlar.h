#pragma once
// The program's message boxes: centred over the active window and titled with the product name.
#include "platform/controls/MessageBoxes.h"

// Centres the next message box over the active window (the whole screen when none is active),
// unless an edge of that window lies at a negative coordinate, as a maximised window's does.
void MesajKutusunuOrtala();

// Every message box of the program but the two upgrade messages of the start-up. A default
// answer that is not among the buttons (the Ok given when none is named) makes the first button
// the default.
controls::Answer MesajGöster(const QString& metin, controls::Icon simge,
                             controls::Buttons düğmeler = controls::Buttons::Ok,
                             controls::Answer varsayılan = controls::Answer::Ok);

// The same with a title of its own in place of the product name (the common error box).
controls::Answer BaşlıklıMesajGöster(const QString& başlık, const QString& metin, controls::Icon simge,
                                     controls::Buttons düğmeler, controls::Answer varsayılan = controls::Answer::Ok);

// The refusal of a write over a record that another user changed after the window showed it; the
// record and the moment come first ("Bu hareket, pencere açıldıktan sonra").
QString BaşkaKullanıcıDeğiştirdiMesajı(const QString& neyiNeZaman);

// The two upgrade messages of the start-up: information, Ok, placed where the system puts them.
void OrtalamadanMesajGöster(const QString& metin);
