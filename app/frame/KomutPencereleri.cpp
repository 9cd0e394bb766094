/*
 * Keeps one table of openers and one of job codes, both keyed by window; registration writes
 * through the returned references, and opening a window reads the same entries.
 */
#include "app/frame/KomutPencereleri.h"

#include "app/progress/IlerlemeGosterFormu.h"
#include "app/shared/TusSaklayici.h"
#include "app/shared/HataMesaji.h"

#include <map>

PencereAçıcı& KomutPenceresiAçıcısı(KomutPenceresi pencere)
{
    static std::map<KomutPenceresi, PencereAçıcı> açıcılar;
    // Indexing inserts an empty opener for an unregistered window, so the reference is valid
    // either way.
    return açıcılar[pencere];
}

İşKodu& KomutPenceresininİşi(KomutPenceresi pencere)
{
    static std::map<KomutPenceresi, İşKodu> işler;
    return işler[pencere];
}

void KomutPenceresiniAç(KomutPenceresi pencere, const PencereMetinleri& metinler, QWidget* sahip)
{
    if (const İşKodu iş = KomutPenceresininİşi(pencere)) {
        // What the user types from the command on is meant for the window it opens.
        const İşSüresinceTuşlar tuşlar(İşSüresinceTuşlar::Ne::AçılanPencereyeVerilir);
        DenetimliAdım([&] { İlerlemeİşiniÇalıştır(iş, sahip); });
    }
    // The job's key guard has already ended here; an opener made by Aç takes its own while
    // loading.
    if (const PencereAçıcı& aç = KomutPenceresiAçıcısı(pencere)) DenetimliAdım([&] { aç(metinler, sahip); });
}
