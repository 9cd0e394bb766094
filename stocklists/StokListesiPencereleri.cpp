#include "stocklists/StokListesiPencereleri.h"

#include "app/frame/KomutPencereleri.h"
#include "stocklists/CikisNedenineGoreStokListesiFormu.h"
#include "stocklists/FirmalaraGoreStokListesi.h"
#include "stocklists/KritikStokListesiFormu.h"
#include "stocklists/StokListesiFormu.h"

void StokListesiPencereleriniKaydet()
{
    using P = KomutPenceresi;
    using K = KritikStokListesiFormu;
    ListePenceresiniKaydet<StokListesiFormu>(P::StokListesiFormu);
    ListePenceresiniKaydet<ÇıkışNedenineGöreStokListesiFormu>(P::ÇıkışNedenineGöreStokListesiFormu);
    ListePenceresiniKaydet(P::FirmalaraGöreStokListesi, &FirmalaraGöreStokListesi::FirmaTürüBilgisi);
    // The critical list is built before its command or the start-up's warning shows it.
    PencereyiKaydet<K>(P::KritikStokListesiFormu,
                       {{K::kListeİşi, ListeOluşturmaİşi(İşMetinleri::Listelerin)}, {K::kAktarmaİşi, Aktarmaİşi()}},
                       K::kListeİşi);
}
