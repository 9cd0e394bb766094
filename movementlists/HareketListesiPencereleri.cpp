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
    using G = GirişÇıkışİşlemleriListesiFormu;
    using İ = İadeEdilenÜrünlerListesiFormu;
    PencereyiKaydet<Ü>(P::ÜrünlereGöreStokHareketleriFormu,
                       {{Ü::kÜrünListesiİşi,
                         ListeYüklemeİşi({.ürünler = ListeYüklemesi::Ürünler::Hepsi, .önceBoşaltılır = true})}},
                       Ü::kÜrünListesiİşi);
    PencereyiKaydet<GirişÇıkışYapanlaraGöreStokHareketleriFormu>(P::GirişÇıkışYapanlaraGöreStokHareketleriFormu);
    PencereyiKaydet(P::GirişÇıkışİşlemleriListesiFormu, &G::GirişÇıkışTürüBilgisi,
                    {{G::kListeİşi, ListeOluşturmaİşi()}, {G::kAktarmaİşi, Aktarmaİşi()}});
    PencereyiKaydet<İ>(P::İadeEdilenÜrünlerListesiFormu, {{İ::kListeİşi, ListeOluşturmaİşi()}, {İ::kAktarmaİşi, Aktarmaİşi()}});
}
