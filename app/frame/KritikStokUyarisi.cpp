#include "app/frame/KritikStokUyarisi.h"

#include "app/frame/KomutPencereleri.h"
#include "app/shared/Ayarlar.h"
#include "app/shared/HataMesaji.h"
#include "app/shared/OrtakDegiskenlerModulu.h"

void KritikStokUyarısınıGöster(QWidget* sahip)
{
    // Read afresh: the list window's check box changes the stored setting, and only a stored 1
    // asks for the warning (the check box's own mirror holds -1).
    DenetimliAdım([] { KritikStokUyarısıAyarı = AyarSayıOku(KritikStokUyarısıAnahtarı); });
    if (KritikStokUyarısıAyarı != 1) return;

    DenetimliAdım([] {
        KritikStokKayıtKümesi = AçıkVeritabanı().openRecordset(KritikStokSayımSorgusu, jet::RecordsetType::Snapshot);
    });
    const bool kritikVar = DenetimliKoşul([] { return KritikStokKayıtKümesi.field(QStringLiteral("KritikStokSayisi")).toInteger() > 0; });
    DenetimliAdım([] { KritikStokKayıtKümesi.close(); });
    if (!kritikVar) return;

    // The list's own job builds it before it is shown, as when its command opens it.
    KomutPenceresiniAç(KomutPenceresi::KritikStokListesiFormu, {}, sahip);
}
