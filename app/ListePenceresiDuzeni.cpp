#include "app/ListePenceresiDuzeni.h"

#include "app/Ayarlar.h"
#include "app/HataMesaji.h"
#include "platform/controls/ListView.h"

#include <optional>
#include <vector>

std::int32_t SıralamaSütunu = 0;
std::int32_t SıralamaYönü = 0;
std::uint8_t SayısalSıralama = 0;

namespace {

controls::SortDirection yön()
{
    return SıralamaYönü == 1 ? controls::SortDirection::Descending : controls::SortDirection::Ascending;
}

// A column's stored value, with the value it has now as the default; a value that is not a number
// is reported and leaves nothing.
std::optional<int> saklıDeğer(const QString& bölüm, const QString& anahtar, int şimdiki)
{
    std::optional<int> değer;
    DenetimliAdım([&] { değer = AyarSayıOku({bölüm, anahtar, QString::number(şimdiki)}); });
    return değer;
}

}  // namespace

void SütunaSimgeKoy(controls::ListView& liste, int sütun)
{
    HatasızAdım([&] { liste.showSortArrow(sütun, yön()); });
}

void ListeyiSırala(controls::ListView& liste)
{
    // Any direction but the two compares every row alike: the order stays.
    if (SıralamaYönü != 0 && SıralamaYönü != 1) return;
    const auto tür = SayısalSıralama != 0 ? controls::SortKind::Number : controls::SortKind::Date;
    HatasızAdım([&] { liste.sortRows(SıralamaSütunu + 1, tür, yön()); });
}

void SütunDüzeniniYükle(controls::ListView& liste, const QString& bölüm)
{
    // Positions are applied together, in ascending order of the stored position: moving the
    // columns one by one in creation order would scramble orders such as 4, 3, 1, 2.
    std::vector<std::optional<int>> konumlar;
    for (int sütun = 1; sütun <= liste.columnCount(); ++sütun) {
        konumlar.push_back(saklıDeğer(bölüm, SütunKonumuAnahtarı(sütun), liste.columnPosition(sütun)));
        if (const auto genişlik = saklıDeğer(bölüm, SütunGenişliğiAnahtarı(sütun), liste.columnWidthTwips(sütun)))
            liste.setColumnWidthTwips(sütun, *genişlik);
    }
    liste.restoreColumnPositions(konumlar);
}

void SütunDüzeniniKaydet(const controls::ListView& liste, const QString& bölüm)
{
    for (int sütun = 1; sütun <= liste.columnCount(); ++sütun) {
        HatasızAdım([&] { AyarYaz(bölüm, SütunKonumuAnahtarı(sütun), QString::number(liste.columnPosition(sütun))); });
        HatasızAdım(
            [&] { AyarYaz(bölüm, SütunGenişliğiAnahtarı(sütun), QString::number(liste.columnWidthTwips(sütun))); });
    }
}

void SütunBaşlığıSıralaması(controls::ListView& liste, int sütun, SütunTürü tür)
{
    const controls::SortState durum = controls::afterHeaderClick({SıralamaSütunu, yön()}, sütun);
    SıralamaSütunu = durum.column;
    SıralamaYönü = static_cast<std::int32_t>(durum.direction);
    switch (tür) {
    case SütunTürü::Sayı:
        SayısalSıralama = 1;
        ListeyiSırala(liste);
        break;
    case SütunTürü::Tarih:
        SayısalSıralama = 0;
        ListeyiSırala(liste);
        break;
    case SütunTürü::Metin:
        HatasızAdım([&] { liste.sortRows(sütun, controls::SortKind::Text, durum.direction); });
        break;
    }
    SütunaSimgeKoy(liste, sütun);
}
