/*
 * Calls the window registration of the frame and of four subsystems in turn; main runs it before
 * Main(), which may open windows.
 */
#include "program/Pencereler.h"

#include "app/frame/CercevePencereleri.h"
#include "masterdata/TanimlamaPencereleri.h"
#include "movementlists/HareketListesiPencereleri.h"
#include "movements/StokIslemiPencereleri.h"
#include "stocklists/StokListesiPencereleri.h"

void ProgramınPencereleriniKaydet()
{
    ÇerçevePencereleriniKaydet();
    TanımlamaPencereleriniKaydet();
    StokİşlemiPencereleriniKaydet();
    StokListesiPencereleriniKaydet();
    HareketListesiPencereleriniKaydet();
}
