#pragma once
// The seam of İlerlemeHedefiniAl: tests put small windows of their own in place of the table of
// job codes and windows.
#include "app/IlerlemeHedefi.h"

#include <functional>

using İlerlemeHedefiBulucu = std::function<İlerlemeHedefi*(std::uint8_t işKodu)>;

// Makes İlerlemeHedefiniAl ask the finder (an empty one puts the table back) and returns the finder
// it replaces, so nested replacements restore each other.
İlerlemeHedefiBulucu İlerlemeHedefiBulucusunuDeğiştir(İlerlemeHedefiBulucu bulucu);
