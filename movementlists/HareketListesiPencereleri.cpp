#include "movementlists/HareketListesiPencereleri.h"

#include "app/frame/KomutPencereleri.h"
#include "movementlists/GirisCikisIslemleriListesiFormu.h"
#include "movementlists/GirisCikisYapanlaraGoreStokHareketleriFormu.h"
#include "movementlists/IadeEdilenUrunlerListesiFormu.h"
#include "movementlists/UrunlereGoreStokHareketleriFormu.h"

void HareketListesiPencereleriniKaydet()
{
    using P = KomutPenceresi;
    using Ü = ÜrünlereGöreStokHareketleriFormu;
    PencereyiKaydet<Ü>(P::ÜrünlereGöreStokHareketleriFormu,
                       {{Ü::kÜrünListesiİşi,
                         ListeYüklemeİşi({.ürünler = ListeYüklemesi::Ürünler::Hepsi, .önceBoşaltılır = true})}},
                       Ü::kÜrünListesiİşi);
    PencereyiKaydet<GirişÇıkışYapanlaraGöreStokHareketleriFormu>(P::GirişÇıkışYapanlaraGöreStokHareketleriFormu);
    ListePenceresiniKaydet(P::GirişÇıkışİşlemleriListesiFormu, &GirişÇıkışİşlemleriListesiFormu::GirişÇıkışTürüBilgisi);
    ListePenceresiniKaydet<İadeEdilenÜrünlerListesiFormu>(P::İadeEdilenÜrünlerListesiFormu);
}
