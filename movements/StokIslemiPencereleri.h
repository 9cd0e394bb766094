#pragma once
// The stock movement windows that commands open and that progress jobs fill and export: the
// entry, exit and transfer windows.
void StokİşlemiPencereleriniKaydet();
