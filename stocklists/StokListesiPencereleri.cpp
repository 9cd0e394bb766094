#include "stocklists/StokListesiPencereleri.h"

#include "app/IlerlemeHedefleri.h"
#include "app/KomutPencereleri.h"
#include "stocklists/CikisNedenineGoreStokListesiFormu.h"
#include "stocklists/FirmalaraGoreStokListesi.h"

void StokListesiPencereleriniKaydet()
{
    KomutPenceresiAçıcısı(KomutPenceresi::ÇıkışNedenineGöreStokListesiFormu) = Aç<ÇıkışNedenineGöreStokListesiFormu>();
    İlerlemeHedefiniKaydet({24, 31}, Hazır<ÇıkışNedenineGöreStokListesiFormu>);
    KomutPenceresiAçıcısı(KomutPenceresi::FirmalaraGöreStokListesi) = Aç(&FirmalaraGöreStokListesi::FirmaTürüBilgisi);
    İlerlemeHedefiniKaydet({25, 32}, Hazır<FirmalaraGöreStokListesi>);
}
