#include "stocklists/StokListesiPencereleri.h"

#include "app/frame/KomutPencereleri.h"
#include "stocklists/CikisNedenineGoreStokListesiFormu.h"
#include "stocklists/FirmalaraGoreStokListesi.h"
#include "stocklists/KritikStokListesiFormu.h"
#include "stocklists/StokListesiFormu.h"

void StokListesiPencereleriniKaydet()
{
    using P = KomutPenceresi;
    using S = StokListesiFormu;
    using Ç = ÇıkışNedenineGöreStokListesiFormu;
    using F = FirmalaraGöreStokListesi;
    using K = KritikStokListesiFormu;
    PencereyiKaydet<S>(P::StokListesiFormu, {{S::kListeİşi, ListeOluşturmaİşi()}, {S::kAktarmaİşi, Aktarmaİşi()}});
    PencereyiKaydet<Ç>(P::ÇıkışNedenineGöreStokListesiFormu, {{Ç::kListeİşi, ListeOluşturmaİşi()}, {Ç::kAktarmaİşi, Aktarmaİşi()}});
    PencereyiKaydet(P::FirmalaraGöreStokListesi, &F::FirmaTürüBilgisi,
                    {{F::kListeİşi, ListeOluşturmaİşi()}, {F::kAktarmaİşi, Aktarmaİşi()}});
    // The critical list is built before its command or the start-up's warning shows it.
    PencereyiKaydet<K>(P::KritikStokListesiFormu,
                       {{K::kListeİşi, ListeOluşturmaİşi(İşMetinleri::Listelerin)}, {K::kAktarmaİşi, Aktarmaİşi()}},
                       K::kListeİşi);
}
