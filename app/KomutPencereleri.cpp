/*
 * Maps KomutPenceresi values to the functions that open their windows. The table is built on the
 * first call and lives until the program ends; callers get a reference into it, through which they
 * can run an opener or replace it.
 */
#include "app/KomutPencereleri.h"

#include "app/GirisSifresiBelirleDegistirFormu.h"
#include "app/HakkindaFormu.h"
#include "app/HataBildirmeFormu.h"
#include "app/IslemSecFormu.h"
#include "app/KritikStokUyarisi.h"
#include "masterdata/DepoIslemleriFormu.h"
#include "masterdata/FirmaIslemleriFormu.h"
#include "masterdata/KritikStokBelirlemeFormu.h"
#include "masterdata/UrunIslemleriFormu.h"
#include "movements/CikisIslemleriFormu.h"
#include "movements/DepodanDepoyaTransferFormu.h"
#include "movements/GirisIslemleriFormu.h"

#include <map>

PencereAçıcı& KomutPenceresiAçıcısı(KomutPenceresi pencere)
{
    // One line for each window built so far. The critical stock list opens as the start-up's
    // warning shows it, so it is wired in once, where that warning is.
    static std::map<KomutPenceresi, PencereAçıcı> açıcılar = {
        {KomutPenceresi::ÜrünİşlemleriFormu, Aç<ÜrünİşlemleriFormu>()},
        {KomutPenceresi::DepoİşlemleriFormu, Aç<DepoİşlemleriFormu>()},
        {KomutPenceresi::FirmaİşlemleriFormu, Aç(&FirmaİşlemleriFormu::FirmaTürüBilgisi)},
        {KomutPenceresi::KritikStokBelirlemeFormu, Aç<KritikStokBelirlemeFormu>()},
        {KomutPenceresi::GirişİşlemleriFormu, Aç<GirişİşlemleriFormu>()},
        {KomutPenceresi::ÇıkışİşlemleriFormu, Aç<ÇıkışİşlemleriFormu>()},
        {KomutPenceresi::DepodanDepoyaTransferFormu, Aç<DepodanDepoyaTransferFormu>()},
        {KomutPenceresi::İşlemSeçFormu, Aç<İşlemSeçFormu>()},
        {KomutPenceresi::KritikStokListesiFormu,
         [](const PencereMetinleri&, QWidget* sahip) {
             // KritikStokListesiniGöster is asked at the moment of opening, not when the table is
             // built, so it may be set later; while it is empty, nothing opens.
             if (KritikStokListesiniGöster()) KritikStokListesiniGöster()(sahip);
         }},
        {KomutPenceresi::GirişŞifresiBelirleDeğiştirFormu, Aç<GirişŞifresiBelirleDeğiştirFormu>()},
        {KomutPenceresi::HataBildirmeFormu, Aç<HataBildirmeFormu>()},
        {KomutPenceresi::HakkındaFormu, Aç<HakkındaFormu>()},
    };
    // A window without a line gets an empty opener inserted here, so the result has to be tested
    // before it is called. Such an insertion leaves references to the other entries valid.
    return açıcılar[pencere];
}
