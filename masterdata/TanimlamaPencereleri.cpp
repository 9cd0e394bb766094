#include "masterdata/TanimlamaPencereleri.h"

#include "app/progress/IlerlemeHedefleri.h"
#include "app/frame/KomutPencereleri.h"
#include "masterdata/DepoIslemleriFormu.h"
#include "masterdata/FirmaIslemleriFormu.h"
#include "masterdata/KritikStokBelirlemeFormu.h"
#include "masterdata/UrunIslemleriFormu.h"

void TanımlamaPencereleriniKaydet()
{
    using P = KomutPenceresi;
    KomutPenceresiAçıcısı(P::ÜrünİşlemleriFormu) = Aç<ÜrünİşlemleriFormu>();
    KomutPenceresiAçıcısı(P::DepoİşlemleriFormu) = Aç<DepoİşlemleriFormu>();
    KomutPenceresiAçıcısı(P::FirmaİşlemleriFormu) = Aç(&FirmaİşlemleriFormu::FirmaTürüBilgisi);
    KomutPenceresiAçıcısı(P::KritikStokBelirlemeFormu) = Aç<KritikStokBelirlemeFormu>();
    İlerlemeHedefiniKaydet({13, 14, 15}, Hazır<KritikStokBelirlemeFormu>);
}
