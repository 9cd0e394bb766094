/*
 * Gathers small helpers for the windows: marking the entered text box, searching a list, keeping
 * recently used texts, and reading the registry. The recently used texts live both in a combo box
 * and in a settings section; SonKullanılanlarıYükle fills the box from the section, and
 * SonKullanılanlaraEkle updates the two together.
 */
#include "app/shared/OrtakYordamlarModulu.h"

#include "app/shared/Ayarlar.h"
#include "app/shared/HataMesaji.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "platform/controls/EntryRules.h"
#include "platform/controls/ListBox.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "platform/system/TurkishText.h"

#include <QApplication>
#include <QComboBox>

namespace {

constexpr int kEnÇokSonKullanılan = 10;

void hataGözetmedenYaz(const QString& bölüm, const QString& anahtar, const QString& değer)
{
    // Each key is written as a step of its own, so one failed write does not keep the others from
    // being tried.
    HatasızAdım([&] { AyarYaz(bölüm, anahtar, değer); });
}

}  // namespace

bool OrtakDenetimleriBaşlat()
{
    // The cast also gives null for an application object that is not a QApplication, with which
    // widgets cannot be used.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

void KutuyuVurgula(QWidget* kutu, QLabel* etiket)
{
    controls::selectAllText(kutu);
    controls::paintLabel(etiket, OdakRengi);
}

int ListedeBul(const controls::ListBox& liste, const QString& metin)
{
    return liste.findPrefix(metin);
}

bool DosyaVarMı(const QString& yol)
{
    return sys::files().exists(yol);
}

void SonKullanılanlaraEkle(QComboBox& kutu, const QString& bölüm)
{
    const int adet = kutu.count();
    const QString metin = kutu.currentText();
    if (adet > kEnÇokSonKullanılan || metin.isEmpty()) return;
    // A text already listed keeps its place; it is not moved to the top.
    for (int i = 0; i < adet; ++i)
        if (turkish::equalIgnoringCase(kutu.itemText(i), metin)) return;

    kutu.insertItem(0, metin);
    if (adet < kEnÇokSonKullanılan) {
        // With three items listed, the new text appears first in the box but is stored under key
        // 4, so the three stored keys stay untouched.
        hataGözetmedenYaz(bölüm, SıraAnahtarı(adet + 1), metin);
    } else {
        // The insertion made eleven items; the last, at index 10, goes before the ten keys are
        // rewritten.
        kutu.removeItem(kEnÇokSonKullanılan);
        for (int i = 0; i < kEnÇokSonKullanılan; ++i) hataGözetmedenYaz(bölüm, SıraAnahtarı(i + 1), kutu.itemText(i));
    }
    // If the removed item was the current one, Qt puts another item's text in the edit field, so
    // the user's text is set again.
    if (kutu.isEditable()) kutu.setEditText(metin);
}

void SonKullanılanlarıYükle(QComboBox& kutu, const QString& bölüm)
{
    for (const auto& [anahtar, değer] : TümAyarlarıOku(bölüm)) kutu.addItem(değer);
}

QVariant SistemKaydındanOku(sys::RegistryRoot kök, const QString& altAnahtar, const QString& değerAdı)
{
    return sys::registry().read(kök, altAnahtar, değerAdı);
}

QString ProgramFilesKlasörüGetir()
{
    const QString klasör = SistemKaydındanOku(sys::RegistryRoot::LocalMachine,
                                              QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion"),
                                              QStringLiteral("ProgramFilesDir"))
                               .toString();
    // A value that was not found converts to empty text and leads to the user's data folder.
    return klasör.isEmpty() ? sys::folders().userDataFolder() : sys::withTrailingSeparator(klasör);
}
