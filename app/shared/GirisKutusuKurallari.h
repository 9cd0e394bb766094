#pragma once
// The entry-box rules of every window (GirişKutusuKuralları). A window declares, once per control,
// the rules it follows with the letters of the rule table:
//
//   F  full highlight: entering selects the whole text and paints the caption label (KutuyuVurgula)
//   L  label highlight: entering only paints the caption label
//      (both give the label the window's text colour again on leaving, before any other rule)
//   E  Enter moves to the next control of the tab order (no line break, no button pressed)
//   U  typed letters become Turkish capitals (TürkçeBüyükHarfYap)
//   K  leaving replaces "'" by "’" and trims the blanks at both ends (KesmeİşaretiniDeğiştir)
//   S2 decimal number box, S0 count number box (SayıKutusu)
//   A  the search box of a master-data window (AramaKutusuDüzeni): "'", "*" and "?" are dropped,
//      Enter trims the text as K does and runs the window's search, letters become capitals, and
//      leaving applies K
//   B  the find box beside a list (BulKutusuDüzeni): each change of its text selects the first item
//      that begins with it (ListedeBul), or none, which runs the list's click
//   P  telephone box: digits only while editing, the mask after leaving (TelefonMaskesi)
//   D  digits-only box
//
//     GirişKutusuKuralları(DepoKoduKutusu, Etiket[2], Kural::F | Kural::E | Kural::U | Kural::K);
//     GirişKutusuKuralları(ArananDepoKutusu, Etiket[0], Kural::F | Kural::A, {.ara = [this] { AraDüğmesi_Click(); }, .liste = nullptr});
//     GirişKutusuKuralları(FirmaBulKutusu, Etiket[0], Kural::F | Kural::E | Kural::U | Kural::B | Kural::K,
//                          {.ara = {}, .liste = FirmaListesi});
//
// Whatever order the letters are given in, each event runs its rules in one order: entering P, then
// the highlight; a typed key E or A, then U, then the key filter of S2, S0, P or D; leaving the label
// colour, then the text rule (K, the number format or the mask). Attach the rules once, when the
// window builds its controls; a window's own focus or key handlers connected later run after them.
#include <QFlags>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QWidget;
namespace controls {
class ListBox;
}

enum class Kural : unsigned {
    F = 1u << 0,
    L = 1u << 1,
    E = 1u << 2,
    U = 1u << 3,
    K = 1u << 4,
    S2 = 1u << 5,
    S0 = 1u << 6,
    A = 1u << 7,
    B = 1u << 8,
    P = 1u << 9,
    D = 1u << 10,
};
using Kurallar = QFlags<Kural>;
Q_DECLARE_OPERATORS_FOR_FLAGS(Kurallar)

// What the rules A and B work with.
struct KuralOrtakları {
    std::function<void()> ara;            // A: the window's search (the click of its search button)
    controls::ListBox* liste = nullptr;   // B: the list the find box chooses in
};

// Attaches the rules to a text box (line, multi-line or editable combo box), list box, combo box or
// date box (a controls::DateBox, whose refused dates get TarihMesajı) and its caption label. S2, S0,
// A, B, P and D need a one-line text box.
void GirişKutusuKuralları(QWidget* kutu, QLabel* etiket, Kurallar kurallar, const KuralOrtakları& ortaklar = {});

// The number boxes (S2, S0) of every window that stores what they hold take at most the largest
// number the program keeps to the hundredth (regional::kLargestCents); this is the one message
// that refuses more.
QString SayıSınırıMesajı();
// When the box holds a number beyond the largest: the message, then the focus to the box; true then.
bool SayıSınırınıAşanıReddet(QLineEdit* kutu);

// A date box refuses a typed or pasted date that does not exist with this message, which names it
// as typed (31.02.2026), and a pasted text that gives no date, named as pasted; it keeps the date
// it held.
QString TarihMesajı(const QString& yazılan);

// The find box (rule B) whose text change is choosing in its list now, nullptr at any other time.
// The list's click may start a job (a list rebuilt, a list box filled): such a job the user started
// by typing into this box, and goes on typing into it meanwhile.
const QLineEdit* SeçenBulKutusu();

// Every "'" becomes "’", then the blanks (U+0020 only) at both ends go.
QString KesmeİşaretiniDeğiştir(const QString& metin);

// The text of an entry control and its replacement, whatever kind of box it is.
QString KutuMetni(const QWidget* kutu);
void KutuMetniVer(QWidget* kutu, const QString& metin);
