#include "app/frame/KomutPencereleri.h"

#include <map>

PencereAçıcı& KomutPenceresiAçıcısı(KomutPenceresi pencere)
{
    static std::map<KomutPenceresi, PencereAçıcı> açıcılar;
    return açıcılar[pencere];
}
