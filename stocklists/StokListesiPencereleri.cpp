/*
 * Makes four stock list windows reachable. For each one it stores an opener in the slot of its
 * command and registers its list jobs, so that the command can open the window and the progress
 * jobs can find it. It has to run before the first such command or job, and a further window needs
 * both steps.
 */
#include "stocklists/StokListesiPencereleri.h"

#include "app/progress/IlerlemeHedefleri.h"
#include "app/frame/KomutPencereleri.h"
#include "stocklists/CikisNedenineGoreStokListesiFormu.h"
#include "stocklists/FirmalaraGoreStokListesi.h"
#include "stocklists/KritikStokListesiFormu.h"
#include "stocklists/StokListesiFormu.h"

void StokListesiPencereleriniKaydet()
{
    KomutPenceresiAçıcısı(KomutPenceresi::StokListesiFormu) = Aç<StokListesiFormu>();
    ListeİşleriniKaydet<StokListesiFormu>();
    KomutPenceresiAçıcısı(KomutPenceresi::ÇıkışNedenineGöreStokListesiFormu) = Aç<ÇıkışNedenineGöreStokListesiFormu>();
    ListeİşleriniKaydet<ÇıkışNedenineGöreStokListesiFormu>();
    KomutPenceresiAçıcısı(KomutPenceresi::FirmalaraGöreStokListesi) = Aç(&FirmalaraGöreStokListesi::FirmaTürüBilgisi);
    ListeİşleriniKaydet<FirmalaraGöreStokListesi>();
    KomutPenceresiAçıcısı(KomutPenceresi::KritikStokListesiFormu) = Aç<KritikStokListesiFormu>();
    ListeİşleriniKaydet<KritikStokListesiFormu>();
}
