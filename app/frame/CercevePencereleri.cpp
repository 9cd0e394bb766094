#include "app/frame/CercevePencereleri.h"

#include "app/frame/GirisSifresiBelirleDegistirFormu.h"
#include "app/frame/HakkindaFormu.h"
#include "app/frame/HataBildirmeFormu.h"
#include "app/frame/IslemSecFormu.h"
#include "app/frame/KomutPencereleri.h"

void ÇerçevePencereleriniKaydet()
{
    using P = KomutPenceresi;
    KomutPenceresiAçıcısı(P::İşlemSeçFormu) = Aç<İşlemSeçFormu>();
    KomutPenceresiAçıcısı(P::GirişŞifresiBelirleDeğiştirFormu) = Aç<GirişŞifresiBelirleDeğiştirFormu>();
    KomutPenceresiAçıcısı(P::HataBildirmeFormu) = Aç<HataBildirmeFormu>();
    KomutPenceresiAçıcısı(P::HakkındaFormu) = Aç<HakkındaFormu>();
}
