#pragma once
// The exit reasons a user may choose, each carrying its reason code (its position, 0 to 6); the
// transfer code 99 is never offered.
namespace controls {
class ComboBox;
}

// Adds the seven reasons to an empty reason list and leaves none chosen.
void ÇıkışNedenleriniDoldur(controls::ComboBox& kutu);
