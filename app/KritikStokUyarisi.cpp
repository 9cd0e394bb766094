#include "app/KritikStokUyarisi.h"

#include "app/Ayarlar.h"
#include "app/HataMesaji.h"
#include "app/IlerlemeGosterFormu.h"
#include "app/KomutPencereleri.h"
#include "app/OrtakDegiskenlerModulu.h"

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

    DenetimliAdım([&] { İlerlemeİşiniÇalıştır(33, sahip); });
    DenetimliAdım([&] {
        if (const PencereAçıcı& göster = KomutPenceresiAçıcısı(KomutPenceresi::KritikStokListesiFormu)) göster({}, sahip);
    });
}
