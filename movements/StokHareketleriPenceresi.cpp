#include "movements/StokHareketleriPenceresi.h"

#include "app/shared/OrtakDegiskenlerModulu.h"

void StokHareketleriPenceresi::SeçiliSırayıYenidenSeç()
{
    const int satırSayısı = HareketSayısı();
    if (satırSayısı == 0) return;
    HareketiSeç(satırSayısı < SeçiliSıraNo ? SeçiliSıraNo - 1 : SeçiliSıraNo);
}
