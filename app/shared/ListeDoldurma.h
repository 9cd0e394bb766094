#pragma once
// Filling list boxes and combo boxes from the rows of a recordset: the text of one field becomes
// an item and the number of another its item data, set through the index of the item just added,
// so that the pairing holds in a sorted list too.
#include "platform/jet/Jet.h"
#include "platform/system/RunTimeError.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <variant>

namespace controls {
class ComboBox;
class ListBox;
}  // namespace controls

// A control the code needs that the window does not have is the program's error 91.
template <class Denetim>
Denetim& Gerekli(Denetim* denetim)
{
    if (!denetim)
        throw sys::RunTimeError(sys::runtime::kObjectNotSet, QStringLiteral("Nesne değişkeni ayarlanmamış."));
    return *denetim;
}

// A list box or a combo box to fill; nullptr is a list the window does not have.
using DoldurulanListe = std::variant<controls::ListBox*, controls::ComboBox*>;

// Adds every row of the open recordset, from its current row to its end, to each of the lists in
// turn, running herSatırda after each row (a progress bar moving on), then closes the recordset.
// A failure is reported once through the error routine; the lists keep what they had received and
// the recordset is closed all the same.
void KayıtlarıListelereEkle(jet::Recordset& kayıtlar, const QString& metinAlanı, const QString& anahtarAlanı,
                            std::initializer_list<DoldurulanListe> listeler, const std::function<void()>& herSatırda = {});

// Opens the query forward-only into the recordset and adds its rows to the list as above; a query
// the database refuses is reported and adds nothing.
void ListeyiDoldur(DoldurulanListe liste, jet::Recordset& kayıtlar, const QString& sorgu, const QString& metinAlanı,
                   const QString& anahtarAlanı);
