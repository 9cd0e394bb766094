#pragma once
// The pictures drawn for the splash and the main window, embedded with the program.
#include <QPixmap>

// The splash picture "KARSILAMA", 540 x 360 pixels.
QPixmap KarşılamaResmi();
