#pragma once
// What the progress window works with in the window its job names: the list boxes its list jobs
// fill, the option arrays that tell names from codes, and the two methods its export and
// list-building jobs call. A window that a job names derives from this and makes these controls
// itself (leaving nullptr where it has none); the methods it does not have do nothing.
#include <cstdint>

// The number that names a progress job; each window owns its codes as named constants.
using İşKodu = std::uint8_t;

namespace controls {
class ListBox;
class OptionArray;
}  // namespace controls

class İlerlemeHedefi {
public:
    virtual ~İlerlemeHedefi() = default;

    controls::ListBox* FirmaListesi = nullptr;
    controls::ListBox* ÜrünListesi = nullptr;
    controls::ListBox* DepoListesi = nullptr;
    controls::ListBox* YeniDepoListesi = nullptr;
    // Element 0 (and in the transfer window element 2) chosen: the list shows names, else codes.
    controls::OptionArray* ÜrünKoduAdıSeçeneği = nullptr;
    controls::OptionArray* DepoKoduAdıSeçeneği = nullptr;

    // Each sets the bar's maximum before its loop and its value for each row, and unloads the
    // progress window at its end, also after an error the user chose to go on from.
    virtual void MSExceleAktar() {}
    virtual void ListeOluştur() {}
};
