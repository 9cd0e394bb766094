#pragma once
// The warehouse choice of a list window: a box of warehouses and a check box for all of them. The
// list button runs the warehouse step, which gives the window its range of warehouse numbers, and
// takes the warehouse heading of its print and export from the same two controls.
#include <QString>
#include <cstdint>

class QCheckBox;
namespace controls {
class ComboBox;
}

// All warehouses: 1 to the largest DepoNo (numbers are given from 1 up, so the range covers every
// warehouse whatever gaps deletions left). Otherwise the chosen warehouse's number at both ends;
// none chosen is refused with "Lütfen, bir DEPO seçiniz!", the focus on the box, and returns false
// with the range as it was; so does a warehouse that another user deleted since the box was filled,
// which is told and leaves the box.
bool DepoAdımı(const QCheckBox& tümDepolar, controls::ComboBox& depoKutusu, std::int32_t& ilkDepo, std::int32_t& sonDepo);

// "Tüm Depolar", or the chosen warehouse's name.
QString DepoBaşlığıOluştur(const QCheckBox& tümDepolar, const controls::ComboBox& depoKutusu);
