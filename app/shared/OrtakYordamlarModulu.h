#pragma once
// Small routines that the windows of every subsystem share.
#include "platform/system/Registry.h"

#include <QString>
#include <QVariant>

class QComboBox;
class QLabel;
class QWidget;
namespace controls {
class ListBox;
}

// True when the program's controls can be used (the application object exists).
bool OrtakDenetimleriBaşlat();

// On entering a text box: its whole text is selected, so that typing replaces it, and its caption
// label is painted in OdakRengi. The box's leaving handler gives the label its colour back.
void KutuyuVurgula(QWidget* kutu, QLabel* etiket);

// The index of the first item, from the top, whose text begins with the text, ignoring case by
// Turkish rules; -1 when none does.
int ListedeBul(const controls::ListBox& liste, const QString& metin);

// Whether a file or a folder exists; a folder path may end in the separator. Never fails.
bool DosyaVarMı(const QString& yol);

// Keeps at most ten recently used texts in the combo box, newest first, and in the settings
// section: the box's text is added unless it is empty or already listed (ignoring case by Turkish
// rules). Up to ten texts each new one is stored under the next "Sira-" key; from then on every new
// text rewrites all ten keys, "Sira-1" holding the newest. Failures are passed over.
void SonKullanılanlaraEkle(QComboBox& kutu, const QString& bölüm);

// Appends every value of the section to the combo box's list, in the store's order.
void SonKullanılanlarıYükle(QComboBox& kutu, const QString& bölüm);

// One value of the system registry: a text, a number, or nothing. Never fails.
QVariant SistemKaydındanOku(sys::RegistryRoot kök, const QString& altAnahtar, const QString& değerAdı);

// The Program Files folder (the environment's "ProgramFiles", else the user's data folder),
// ending in the separator.
QString ProgramFilesKlasörüGetir();
