#pragma once
// What the dialogs that change a recorded entry or exit, or take an exit back into stock, see of
// the window that lists the movements of one product and opens them for its selected row. That
// window implements this; the dialogs read its selected row and product, rebuild its list after a
// write (the return dialog also to show an exit that another program changed meanwhile) and select
// a row in it again. The window is modal under the dialog, so neither its selection nor its rows
// change while a dialog is open but by the dialog.
#include <QString>
#include <cstdint>

// The refusal of an action on a movement that another program has deleted since the list was
// filled.
inline const QString HareketBulunamadıMesajı = QStringLiteral("Bu hareket bulunamadı!");
// The refusal of a change or a delete of a movement that another program has changed since the
// user was shown it.
QString HareketDeğiştirildiMesajı();

class StokHareketleriPenceresi {
public:
    // The columns of the movement list that the dialogs read, counted from 1 in the order the
    // window creates them.
    static constexpr int kİşlemNoSütunu = 1;  // hidden: the movement's IslemNo
    static constexpr int kTarihSütunu = 4;    // the date in the regional short format
    static constexpr int kMiktarSütunu = 5;   // the quantity with two decimals, "1.234,50"
    static constexpr int kNedenSütunu = 6;    // hidden: the reason code

    virtual ~StokHareketleriPenceresi() = default;

    // The text of a cell of the selected movement row; empty when no row is selected.
    virtual QString SeçiliHareketHücresi(int sütun) const = 0;
    // The product number (UrunNo) kept with the selected item of the product list.
    virtual std::int32_t SeçiliÜrünNo() const = 0;
    // Rebuilds the movement list and the totals of the selected product for the movement kind
    // listed; afterwards no row is selected.
    virtual void ÜrünListesi_Click() = 0;
    // The number of rows in the movement list, and the selection of the row at a position counted
    // from 1.
    virtual int HareketSayısı() const = 0;
    virtual void HareketiSeç(int sıra) = 0;

    // After a write that removed or changed the row at SeçiliSıraNo and the rebuild that followed
    // it: selects the row now standing at that position, or the new last row when the list has
    // fewer rows, and nothing when it is empty.
    void SeçiliSırayıYenidenSeç();
};
