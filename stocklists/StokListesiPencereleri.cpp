#include "stocklists/StokListesiPencereleri.h"

#include "app/IlerlemeHedefleri.h"
#include "app/KomutPencereleri.h"
#include "stocklists/KritikStokListesiFormu.h"
#include "stocklists/StokListesiFormu.h"

void StokListesiPencereleriniKaydet()
{
    KomutPenceresiAçıcısı(KomutPenceresi::StokListesiFormu) = Aç<StokListesiFormu>();
    İlerlemeHedefiniKaydet({23, 30}, Hazır<StokListesiFormu>);
    KomutPenceresiAçıcısı(KomutPenceresi::KritikStokListesiFormu) = Aç<KritikStokListesiFormu>();
    İlerlemeHedefiniKaydet({26, 33}, Hazır<KritikStokListesiFormu>);
}
