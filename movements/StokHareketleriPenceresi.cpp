/*
 * Words the changed-movement refusal and restores the list's selection after a rebuild.
 */
#include "movements/StokHareketleriPenceresi.h"

#include "app/shared/Mesajlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"

QString HareketDeğiştirildiMesajı()
{
    return BaşkaKullanıcıDeğiştirdiMesajı(QStringLiteral("Bu hareket, pencere açıldıktan sonra"));
}

void StokHareketleriPenceresi::SeçiliSırayıYenidenSeç()
{
    const int satırSayısı = HareketSayısı();
    if (satırSayısı == 0) return;
    // Position 5 with 4 rows left selects 4; this counts on at most one row having gone.
    HareketiSeç(satırSayısı < SeçiliSıraNo ? SeçiliSıraNo - 1 : SeçiliSıraNo);
}
