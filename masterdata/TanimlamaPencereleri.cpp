/*
 * Registers the product, warehouse, firm and critical level windows under their KomutPenceresi
 * values. The critical level window also gets three list-loading jobs, each under a key its own
 * class names.
 */
#include "masterdata/TanimlamaPencereleri.h"

#include "app/frame/KomutPencereleri.h"
#include "masterdata/DepoIslemleriFormu.h"
#include "masterdata/FirmaIslemleriFormu.h"
#include "masterdata/KritikStokBelirlemeFormu.h"
#include "masterdata/UrunIslemleriFormu.h"

void TanımlamaPencereleriniKaydet()
{
    using P = KomutPenceresi;
    using K = KritikStokBelirlemeFormu;
    PencereyiKaydet<ÜrünİşlemleriFormu>(P::ÜrünİşlemleriFormu);
    PencereyiKaydet<DepoİşlemleriFormu>(P::DepoİşlemleriFormu);
    PencereyiKaydet(P::FirmaİşlemleriFormu, &FirmaİşlemleriFormu::FirmaTürüBilgisi);
    // Two jobs share this load, the opening one and the warehouse list one; both empty the list
    // before filling it, so a repeated load does not double it.
    const ListeYüklemesi depolar{.depolar = ListeYüklemesi::Depolar::DepoListesine, .önceBoşaltılır = true};
    PencereyiKaydet<K>(P::KritikStokBelirlemeFormu,
                       {{K::kAçılışİşi, ListeYüklemeİşi(depolar, İşMetinleri::Listelerin)},
                        {K::kDepoÜrünleriİşi,
                         ListeYüklemeİşi({.ürünler = ListeYüklemesi::Ürünler::Depodakiler, .önceBoşaltılır = true})},
                        {K::kDepoListesiİşi, ListeYüklemeİşi(depolar)}},
                       K::kAçılışİşi);
}
