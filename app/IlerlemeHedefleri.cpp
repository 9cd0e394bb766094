#include "app/IlerlemeHedefleri.h"

#include "app/Pencere.h"
#include "masterdata/KritikStokBelirlemeFormu.h"
#include "movements/CikisIslemleriFormu.h"
#include "movements/DepodanDepoyaTransferFormu.h"
#include "movements/GirisIslemleriFormu.h"

namespace {

// The window's single instance, created and loaded when it is not live yet, so a window about to
// be opened is filled before it is shown.
template <class F>
İlerlemeHedefi* Hazır()
{
    F& pencere = Formlar::Al<F>();
    pencere.YükleGerekirse();
    return &pencere;
}

// The windows that the job codes name, one line per window:
//     case 1: case 3: case 5: case 20: return Hazır<GirişİşlemleriFormu>();
İlerlemeHedefi* TablodanAl(std::uint8_t işKodu)
{
    switch (işKodu) {
    case 1: case 3: case 5: case 20: return Hazır<GirişİşlemleriFormu>();
    case 2: case 4: case 6: case 7: case 21: return Hazır<ÇıkışİşlemleriFormu>();
    case 8: case 9: case 10: case 11: case 22: return Hazır<DepodanDepoyaTransferFormu>();
    case 13: case 14: case 15: return Hazır<KritikStokBelirlemeFormu>();
    default: return nullptr;
    }
}

İlerlemeHedefiBulucu& Bulucu()
{
    static İlerlemeHedefiBulucu bulucu;
    return bulucu;
}

}  // namespace

İlerlemeHedefi* İlerlemeHedefiniAl(std::uint8_t işKodu)
{
    return Bulucu() ? Bulucu()(işKodu) : TablodanAl(işKodu);
}

İlerlemeHedefiBulucu İlerlemeHedefiBulucusunuDeğiştir(İlerlemeHedefiBulucu bulucu)
{
    return std::exchange(Bulucu(), std::move(bulucu));
}
