#include "movementlists/HareketListesiPencereleri.h"

#include "app/IlerlemeHedefleri.h"
#include "app/KomutPencereleri.h"
#include "movementlists/GirisCikisIslemleriListesiFormu.h"
#include "movementlists/IadeEdilenUrunlerListesiFormu.h"

void HareketListesiPencereleriniKaydet()
{
    KomutPenceresiAçıcısı(KomutPenceresi::GirişÇıkışİşlemleriListesiFormu) =
        Aç(&GirişÇıkışİşlemleriListesiFormu::GirişÇıkışTürüBilgisi);
    İlerlemeHedefiniKaydet({27, 34}, Hazır<GirişÇıkışİşlemleriListesiFormu>);
    KomutPenceresiAçıcısı(KomutPenceresi::İadeEdilenÜrünlerListesiFormu) = Aç<İadeEdilenÜrünlerListesiFormu>();
    İlerlemeHedefiniKaydet({28, 35}, Hazır<İadeEdilenÜrünlerListesiFormu>);
}
