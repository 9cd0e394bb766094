/*
 * Keeps a map from job code to window maker and looks windows up in it, unless a finder is set:
 * then the finder alone answers, and its nullptr is final.
 */
#include "app/progress/IlerlemeHedefleri.h"

#include <map>
#include <utility>

namespace {

std::map<std::uint8_t, İlerlemeHedefiYapıcı>& kayıtlılar()
{
    // Built on the first call, so registrations made during static initialisation find the map
    // ready.
    static std::map<std::uint8_t, İlerlemeHedefiYapıcı> hedefler;
    return hedefler;
}

İlerlemeHedefiBulucu& Bulucu()
{
    static İlerlemeHedefiBulucu bulucu;
    return bulucu;
}

İlerlemeHedefi* kayıtlıHedef(std::uint8_t işKodu)
{
    const auto bulunan = kayıtlılar().find(işKodu);
    return bulunan == kayıtlılar().end() ? nullptr : bulunan->second();
}

}  // namespace

void İlerlemeHedefiniKaydet(std::initializer_list<std::uint8_t> işKodları, const İlerlemeHedefiYapıcı& hedef)
{
    for (std::uint8_t işKodu : işKodları) kayıtlılar()[işKodu] = hedef;
}

İlerlemeHedefi* İlerlemeHedefiniAl(std::uint8_t işKodu)
{
    return Bulucu() ? Bulucu()(işKodu) : kayıtlıHedef(işKodu);
}

İlerlemeHedefiBulucu İlerlemeHedefiBulucusunuDeğiştir(İlerlemeHedefiBulucu bulucu)
{
    return std::exchange(Bulucu(), std::move(bulucu));
}
