#pragma once
// The stock list windows that commands open and whose lists progress jobs build and export; the
// critical stock list registered here is also the one the start-up's warning shows.
void StokListesiPencereleriniKaydet();
