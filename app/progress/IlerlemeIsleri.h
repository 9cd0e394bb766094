#pragma once
// The progress jobs, registered by the windows they work in: each code with its kind, its waiting
// texts, what a list-box loading job loads, and its window. The progress window runs a registered
// job by its kind; a code that nobody registered runs nothing. A window registers its codes
// together with its opener, in one call of its folder's registration function (PencereyiKaydet,
// app/frame/KomutPencereleri.h). Tests put small windows of their own in place of the registered
// ones through the finder below.
#include "app/progress/IlerlemeHedefi.h"
#include "app/shared/HareketKodlari.h"
#include "app/shared/Pencere.h"

#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

enum class İşTürü {
    ListeYükleme,    // the progress window fills list boxes of the window with firms, products, warehouses
    Aktarma,         // the window's MSExceleAktar
    ListeOluşturma,  // the window's ListeOluştur
};

// The caption and waiting message: those of the job's kind, or those of a job that fills or builds
// several lists at once ("Listeler Yükleniyor").
enum class İşMetinleri { Türün, Listelerin };

// What a list-box loading job puts into its window, in this order: the suppliers or the customers
// into FirmaListesi; all products, or those entered into the warehouse DepoNoBilgisi, into ÜrünListesi;
// all warehouses into DepoListesi, YeniDepoListesi or both, each warehouse counted once. The bar's
// maximum is the sum of the dispatcher's counts (KayıtSayıları) of the firms, all products and all
// warehouses it loads; one warehouse's products, which no count covers, are counted by their loader.
struct ListeYüklemesi {
    enum class Ürünler { Yok, Hepsi, Depodakiler };
    enum class Depolar { Yok, DepoListesine, YeniDepoListesine, İkisine };
    std::optional<HareketTürü> firmalar = {};  // the firms the movements of that kind are made with
    Ürünler ürünler = Ürünler::Yok;
    Depolar depolar = Depolar::Yok;
    bool önceBoşaltılır = false;  // the list boxes it fills are emptied first
    int depoAdıSeçeneği = 0;      // the element of DepoKoduAdıSeçeneği that, chosen, shows names
};

// The window's single instance, created and loaded when it is not live yet, so a window about to
// be opened is filled before it is shown.
template <class F>
İlerlemeHedefi* Hazır()
{
    F& pencere = Formlar::Al<F>();
    pencere.YükleGerekirse();
    return &pencere;
}

using İlerlemeHedefiYapıcı = İlerlemeHedefi* (*)();

struct İlerlemeİşi {
    İşTürü tür = İşTürü::ListeYükleme;
    ListeYüklemesi yükleme = {};  // for a list-box loading job
    İşMetinleri metinler = İşMetinleri::Türün;
    İlerlemeHedefiYapıcı hedef = nullptr;  // the window's maker; none: the job has no window
};

inline İlerlemeİşi ListeYüklemeİşi(ListeYüklemesi yükleme, İşMetinleri metinler = İşMetinleri::Türün)
{
    return {İşTürü::ListeYükleme, std::move(yükleme), metinler};
}
inline İlerlemeİşi Aktarmaİşi()
{
    return {İşTürü::Aktarma};
}
inline İlerlemeİşi ListeOluşturmaİşi(İşMetinleri metinler = İşMetinleri::Türün)
{
    return {İşTürü::ListeOluşturma, {}, metinler};
}

// A code registered again names the later job; one that two different windows register is noted.
void İlerlemeİşiniKaydet(İşKodu kod, const İlerlemeİşi& iş);
// The job registered under the code; nullptr for a code that nobody registered.
const İlerlemeİşi* İlerlemeİşiniBul(İşKodu kod);
// The codes that two different windows have registered, in ascending order; none when every window
// keeps to its own codes.
std::vector<İşKodu> ÇakışanİşKodları();

// The single instance of the window that the job of the code works in, created and loaded when it
// is not live yet; nullptr for a code whose job names no window.
İlerlemeHedefi* İlerlemeHedefiniAl(İşKodu kod);

using İlerlemeHedefiBulucu = std::function<İlerlemeHedefi*(İşKodu kod)>;

// Makes İlerlemeHedefiniAl ask the finder (an empty one puts the registered windows back) and
// returns the finder it replaces, so nested replacements restore each other.
İlerlemeHedefiBulucu İlerlemeHedefiBulucusunuDeğiştir(İlerlemeHedefiBulucu bulucu);
