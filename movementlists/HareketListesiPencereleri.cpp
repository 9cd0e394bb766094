/*
 * Registers the openers through which commands reach the four movement list windows, and the
 * progress job targets of three of them. The persons window has no job target because it reads its
 * rows directly in its click handler.
 */
#include "movementlists/HareketListesiPencereleri.h"

#include "app/progress/IlerlemeHedefleri.h"
#include "app/frame/KomutPencereleri.h"
#include "movementlists/GirisCikisIslemleriListesiFormu.h"
#include "movementlists/GirisCikisYapanlaraGoreStokHareketleriFormu.h"
#include "movementlists/IadeEdilenUrunlerListesiFormu.h"
#include "movementlists/UrunlereGoreStokHareketleriFormu.h"

void HareketListesiPencereleriniKaydet()
{
    KomutPenceresiAçıcısı(KomutPenceresi::ÜrünlereGöreStokHareketleriFormu) = Aç<ÜrünlereGöreStokHareketleriFormu>();
    İlerlemeHedefiniKaydet({12}, Hazır<ÜrünlereGöreStokHareketleriFormu>);
    KomutPenceresiAçıcısı(KomutPenceresi::GirişÇıkışYapanlaraGöreStokHareketleriFormu) =
        Aç<GirişÇıkışYapanlaraGöreStokHareketleriFormu>();
    // Passing the member lets the opener hand over the mode text that Form_Load turns into the
    // kind.
    KomutPenceresiAçıcısı(KomutPenceresi::GirişÇıkışİşlemleriListesiFormu) =
        Aç(&GirişÇıkışİşlemleriListesiFormu::GirişÇıkışTürüBilgisi);
    ListeİşleriniKaydet<GirişÇıkışİşlemleriListesiFormu>();
    KomutPenceresiAçıcısı(KomutPenceresi::İadeEdilenÜrünlerListesiFormu) = Aç<İadeEdilenÜrünlerListesiFormu>();
    ListeİşleriniKaydet<İadeEdilenÜrünlerListesiFormu>();
}
