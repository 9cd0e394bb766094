/*
 * Registers three windows, each under its KomutPenceresi value with a table that pairs the
 * window's job codes with the work to run for them. A load job names the lists it fills, and a
 * list it does not name is left to another job. The code given last to each registration is that
 * of the window's opening job, which must also stand in its table.
 */
#include "movements/StokIslemiPencereleri.h"

#include "app/frame/KomutPencereleri.h"
#include "movements/CikisIslemleriFormu.h"
#include "movements/DepodanDepoyaTransferFormu.h"
#include "movements/GirisIslemleriFormu.h"

void StokİşlemiPencereleriniKaydet()
{
    using P = KomutPenceresi;
    using Ürünler = ListeYüklemesi::Ürünler;
    using Depolar = ListeYüklemesi::Depolar;
    using G = GirişİşlemleriFormu;
    using Ç = ÇıkışİşlemleriFormu;
    using T = DepodanDepoyaTransferFormu;
    // The opening job fills firms, products and warehouses together; the two jobs after it reload
    // a single list each and empty it first.
    PencereyiKaydet<G>(
        P::GirişİşlemleriFormu,
        {{G::kAçılışİşi,
          ListeYüklemeİşi({.firmalar = HareketTürü::Giriş, .ürünler = Ürünler::Hepsi, .depolar = Depolar::DepoListesine},
                          İşMetinleri::Listelerin)},
         {G::kÜrünListesiİşi, ListeYüklemeİşi({.ürünler = Ürünler::Hepsi, .önceBoşaltılır = true})},
         {G::kDepoListesiİşi, ListeYüklemeİşi({.depolar = Depolar::DepoListesine, .önceBoşaltılır = true})},
         {G::kAktarmaİşi, Aktarmaİşi()}},
        G::kAçılışİşi);
    // Opening loads no products here: they come from a job of their own, either all of them or
    // those in one warehouse.
    PencereyiKaydet<Ç>(
        P::ÇıkışİşlemleriFormu,
        {{Ç::kAçılışİşi,
          ListeYüklemeİşi({.firmalar = HareketTürü::Çıkış, .depolar = Depolar::DepoListesine}, İşMetinleri::Listelerin)},
         {Ç::kÜrünListesiİşi, ListeYüklemeİşi({.ürünler = Ürünler::Hepsi, .önceBoşaltılır = true})},
         {Ç::kDepoListesiİşi, ListeYüklemeİşi({.depolar = Depolar::DepoListesine, .önceBoşaltılır = true})},
         {Ç::kDepodakiÜrünlerİşi, ListeYüklemeİşi({.ürünler = Ürünler::Depodakiler, .önceBoşaltılır = true})},
         {Ç::kAktarmaİşi, Aktarmaİşi()}},
        Ç::kAçılışİşi);
    // A transfer has no firms to load, and its opening job fills both warehouse lists. Products
    // come only by warehouse; DepodakiÜrünleriListele sets DepoNoBilgisi before it runs the job it
    // is given.
    PencereyiKaydet<T>(
        P::DepodanDepoyaTransferFormu,
        {{T::kAçılışİşi, ListeYüklemeİşi({.depolar = Depolar::İkisine, .önceBoşaltılır = true}, İşMetinleri::Listelerin)},
         {T::kDepodakiÜrünlerİşi, ListeYüklemeİşi({.ürünler = Ürünler::Depodakiler, .önceBoşaltılır = true})},
         {T::kDepoListesiİşi, ListeYüklemeİşi({.depolar = Depolar::DepoListesine, .önceBoşaltılır = true})},
         // The target list's names or codes follow its own option, element 2.
         {T::kYeniDepoListesiİşi,
          ListeYüklemeİşi({.depolar = Depolar::YeniDepoListesine, .önceBoşaltılır = true, .depoAdıSeçeneği = 2})},
         {T::kAktarmaİşi, Aktarmaİşi()}},
        T::kAçılışİşi);
}
