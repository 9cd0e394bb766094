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
    İlerlemeHedefiniKaydet({23, 30}, Hazır<StokListesiFormu>);
    KomutPenceresiAçıcısı(KomutPenceresi::ÇıkışNedenineGöreStokListesiFormu) = Aç<ÇıkışNedenineGöreStokListesiFormu>();
    İlerlemeHedefiniKaydet({24, 31}, Hazır<ÇıkışNedenineGöreStokListesiFormu>);
    KomutPenceresiAçıcısı(KomutPenceresi::FirmalaraGöreStokListesi) = Aç(&FirmalaraGöreStokListesi::FirmaTürüBilgisi);
    İlerlemeHedefiniKaydet({25, 32}, Hazır<FirmalaraGöreStokListesi>);
    KomutPenceresiAçıcısı(KomutPenceresi::KritikStokListesiFormu) = Aç<KritikStokListesiFormu>();
    İlerlemeHedefiniKaydet({26, 33}, Hazır<KritikStokListesiFormu>);
}
