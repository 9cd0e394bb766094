#pragma once
// What the two windows that list the movements of one product or of one person share: the layout
// of their movement side, the list of movement rows read in one forward pass, and the three boxes
// under it with the entered total, the issued total and their difference, summed by the database
// over the stored quantities with transfer rows left out. Every selection change rebuilds both:
// the rows and the boxes are emptied, and when something is selected the rows are read and the
// totals written.
#include "app/lists/ListePenceresiDuzeni.h"
#include "app/shared/HareketKodlari.h"

#include <QString>
#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;
namespace controls {
class ListView;
class OptionArray;
}  // namespace controls

// The labels both windows number alike: over the movement list, before each total, over the list
// on the left and before its find box.
enum HareketEtiketi {
    HareketListesiEtiketi = 0,
    GirişToplamıEtiketi = 1,
    SolListeEtiketi = 2,
    BulEtiketi = 3,
    ÇıkışToplamıEtiketi = 4,
    MevcutEtiketi = 5,
};

// The elements of the movement kind option: the entries, the exits.
enum TürSeçeneği { GirişSeçeneği = 0, ÇıkışSeçeneği = 1 };
// The kind the option lists: the entries while their element is selected, the exits otherwise.
HareketTürü SeçiliHareketTürü(const controls::OptionArray& seçenek);

struct HareketDökümü {
    controls::ListView* liste;
    QLineEdit* girişToplamı;
    QLineEdit* çıkışToplamı;
    QLineEdit* mevcut;
};

// The movement side of the window, as both windows lay it out: the frame "Hareket Türü Seç " with
// the entries and exits options on its panel, the list under its label "St&ok Hareketleri :", and
// the totals panel with each box after its label ("Giriş Miktarı :", "Çıkış Miktarı :",
// "Mevcut :").
struct HareketTarafı {
    QGroupBox* çerçeve;
    QWidget* türAltlığı;
    controls::OptionArray* tür;
    QLabel* listeEtiketi;
    HareketDökümü döküm;
    QWidget* toplamAltlığı;
    QLabel* toplamEtiketleri[3];  // entered, issued, available
};

// Gives the side its captions and places it from the left edge, so wide; the totals panel is so
// high (room under the boxes for the window's buttons).
void HareketTarafınıYerleştir(const HareketTarafı& taraf, int sol, int genişlik, int toplamYüksekliği);

// Removes every row and empties the three boxes.
void DökümüBoşalt(const HareketDökümü& döküm);

// Opens the query forward-only, adds one row per record in the order the database delivers them,
// and closes it. A failing step is reported through HataMesajıGöster and the next one follows, so
// a list may end partly filled.
void HareketleriListele(const HareketDökümü& döküm, const QString& sorgu, const std::vector<HücreOkuyucu>& hücreler);

// Writes the entered and the issued total as the database sums them, and their difference, all
// three with two decimals and computed in hundredths. A sum that fails is reported and counts as 0
// in the difference.
void ToplamlarıYaz(const HareketDökümü& döküm, const std::function<double()>& girişToplamı,
                   const std::function<double()>& çıkışToplamı);
