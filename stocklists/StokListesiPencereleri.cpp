#include "stocklists/StokListesiPencereleri.h"

void StokListesiPencereleriniKaydet() {}
