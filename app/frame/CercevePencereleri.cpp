/*
 * Ties the frame's dialogs to their command window identifiers and installs the handler for a
 * damaged database, so command code can open a dialog by identifier alone.
 */
#include "app/frame/CercevePencereleri.h"

#include "app/frame/GirisSifresiBelirleDegistirFormu.h"
#include "app/frame/HakkindaFormu.h"
#include "app/frame/HataBildirmeFormu.h"
#include "app/frame/IslemSecFormu.h"
#include "app/frame/KomutPencereleri.h"
#include "app/frame/VeritabaniDosyasi.h"
#include "app/shared/HataMesaji.h"

void ÇerçevePencereleriniKaydet()
{
    using P = KomutPenceresi;
    PencereyiKaydet<İşlemSeçFormu>(P::İşlemSeçFormu);
    PencereyiKaydet<GirişŞifresiBelirleDeğiştirFormu>(P::GirişŞifresiBelirleDeğiştirFormu);
    PencereyiKaydet<HataBildirmeFormu>(P::HataBildirmeFormu);
    PencereyiKaydet<HakkındaFormu>(P::HakkındaFormu);
    // Assigns through the returned reference, replacing any handler set before.
    HasarlıVeritabanıYordamı() = HasarlıVeritabanınıBildir;
}
