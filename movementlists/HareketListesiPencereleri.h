#pragma once
// The movement list windows that commands open and whose lists progress jobs build and export.
void HareketListesiPencereleriniKaydet();
