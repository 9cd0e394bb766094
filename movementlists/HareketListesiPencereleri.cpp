#include "movementlists/HareketListesiPencereleri.h"

void HareketListesiPencereleriniKaydet() {}
