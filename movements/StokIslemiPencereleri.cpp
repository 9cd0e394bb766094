#include "movements/StokIslemiPencereleri.h"

#include "app/progress/IlerlemeHedefleri.h"
#include "app/frame/KomutPencereleri.h"
#include "movements/CikisIslemleriFormu.h"
#include "movements/DepodanDepoyaTransferFormu.h"
#include "movements/GirisIslemleriFormu.h"

void StokİşlemiPencereleriniKaydet()
{
    using P = KomutPenceresi;
    KomutPenceresiAçıcısı(P::GirişİşlemleriFormu) = Aç<GirişİşlemleriFormu>();
    KomutPenceresiAçıcısı(P::ÇıkışİşlemleriFormu) = Aç<ÇıkışİşlemleriFormu>();
    KomutPenceresiAçıcısı(P::DepodanDepoyaTransferFormu) = Aç<DepodanDepoyaTransferFormu>();
    İlerlemeHedefiniKaydet({1, 3, 5, 20}, Hazır<GirişİşlemleriFormu>);
    İlerlemeHedefiniKaydet({2, 4, 6, 7, 21}, Hazır<ÇıkışİşlemleriFormu>);
    İlerlemeHedefiniKaydet({8, 9, 10, 11, 22}, Hazır<DepodanDepoyaTransferFormu>);
}
