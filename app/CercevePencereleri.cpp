/*
 * Puts the openers of four windows into the command table. KomutPenceresiAçıcısı returns a
 * reference to the table's entry, so each assignment replaces the opener held there before.
 */
#include "app/CercevePencereleri.h"

#include "app/GirisSifresiBelirleDegistirFormu.h"
#include "app/HakkindaFormu.h"
#include "app/HataBildirmeFormu.h"
#include "app/IslemSecFormu.h"
#include "app/KomutPencereleri.h"

void ÇerçevePencereleriniKaydet()
{
    using P = KomutPenceresi;
    KomutPenceresiAçıcısı(P::İşlemSeçFormu) = Aç<İşlemSeçFormu>();
    KomutPenceresiAçıcısı(P::GirişŞifresiBelirleDeğiştirFormu) = Aç<GirişŞifresiBelirleDeğiştirFormu>();
    KomutPenceresiAçıcısı(P::HataBildirmeFormu) = Aç<HataBildirmeFormu>();
    KomutPenceresiAçıcısı(P::HakkındaFormu) = Aç<HakkındaFormu>();
}
