#pragma once
// The pictures drawn for the program's windows, embedded with the program.
#include <QIcon>
#include <QPixmap>

// The splash picture "KARSILAMA", 540 x 360 pixels.
QPixmap KarşılamaResmi();
// The main window's own icon.
QIcon AnaFormSimgesi();
// The icon stored under a command's number: 16 x 16 for the menu items, 48 x 48 for the toolbar
// buttons; a null icon for a command that has none.
QIcon KomutSimgesi(int komutNo);
// The about dialog's picture "HAKKINDA", 138 x 237 pixels.
QPixmap HakkındaResmi();
// The 32 x 32 symbols of the error-report dialog (an envelope) and of the about dialog (a database).
QPixmap ZarfSimgesi();
QPixmap VeritabanıSimgesi();
