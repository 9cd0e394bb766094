/*
 * Holds the job descriptions by code and hands out a job or its window. An installed finder is
 * asked for the window instead of the map, even for unregistered codes.
 */
#include "app/progress/IlerlemeIsleri.h"

#include <map>
#include <set>
#include <utility>

namespace {

std::map<İşKodu, İlerlemeİşi>& kayıtlılar()
{
    static std::map<İşKodu, İlerlemeİşi> işler;
    return işler;
}

std::set<İşKodu>& çakışanlar()
{
    static std::set<İşKodu> kodlar;
    return kodlar;
}

İlerlemeHedefiBulucu& Bulucu()
{
    static İlerlemeHedefiBulucu bulucu;
    return bulucu;
}

}  // namespace

void İlerlemeİşiniKaydet(İşKodu kod, const İlerlemeİşi& iş)
{
    const auto [yer, yeni] = kayıtlılar().try_emplace(kod, iş);
    if (yeni) return;
    // Compared before the new job overwrites the old; the same maker again, or a job without one,
    // marks no conflict.
    if (yer->second.hedef && iş.hedef && yer->second.hedef != iş.hedef) çakışanlar().insert(kod);
    yer->second = iş;
}

const İlerlemeİşi* İlerlemeİşiniBul(İşKodu kod)
{
    const auto bulunan = kayıtlılar().find(kod);
    // The pointer stays valid as codes are added, since map nodes do not move; registering this
    // code again changes the job behind it.
    return bulunan == kayıtlılar().end() ? nullptr : &bulunan->second;
}

std::vector<İşKodu> ÇakışanİşKodları()
{
    return {çakışanlar().begin(), çakışanlar().end()};
}

İlerlemeHedefi* İlerlemeHedefiniAl(İşKodu kod)
{
    if (Bulucu()) return Bulucu()(kod);
    const İlerlemeİşi* iş = İlerlemeİşiniBul(kod);
    return iş && iş->hedef ? iş->hedef() : nullptr;
}

İlerlemeHedefiBulucu İlerlemeHedefiBulucusunuDeğiştir(İlerlemeHedefiBulucu bulucu)
{
    return std::exchange(Bulucu(), std::move(bulucu));
}
