#include "movementlists/HareketListesiPencereleri.h"

#include "app/IlerlemeHedefleri.h"
#include "app/KomutPencereleri.h"
#include "movementlists/GirisCikisYapanlaraGoreStokHareketleriFormu.h"
#include "movementlists/UrunlereGoreStokHareketleriFormu.h"

void HareketListesiPencereleriniKaydet()
{
    KomutPenceresiAçıcısı(KomutPenceresi::ÜrünlereGöreStokHareketleriFormu) = Aç<ÜrünlereGöreStokHareketleriFormu>();
    İlerlemeHedefiniKaydet({12}, Hazır<ÜrünlereGöreStokHareketleriFormu>);
    KomutPenceresiAçıcısı(KomutPenceresi::GirişÇıkışYapanlaraGöreStokHareketleriFormu) =
        Aç<GirişÇıkışYapanlaraGöreStokHareketleriFormu>();
}
