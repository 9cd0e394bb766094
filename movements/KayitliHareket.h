#pragma once
// A recorded entry or exit as a write that the user decided on compares it before it writes: the
// write is made in its transaction only over the movement as the user saw it, not over one that
// another program changed since.
#include "app/shared/HareketKodlari.h"

#include <QDate>
#include <QString>
#include <optional>

class StokHareketleriPenceresi;
namespace jet {
class Recordset;
}

// What a write compares of a movement, the quantity in hundredths.
struct KayıtlıHareket {
    QDate tarih;
    qint64 miktar = 0;
    qint64 neden = 0;
    qint64 depoNo = 0;
    qint64 firmaNo = 0;
    bool operator==(const KayıtlıHareket&) const = default;
};

// The stored row of the movement of the kind with this number, every field.
QString KayıtlıHareketSorgusu(HareketTürü tür, const QString& işlemNo);
// The movement as the row of that query holds it; none when it is gone.
std::optional<KayıtlıHareket> KayıtlıHareketiOku(HareketTürü tür, jet::Recordset& hareket);

// The movement selected in the movements window as the user sees it: the date, quantity and reason
// of its row, with the warehouse and firm that the stored row holds as this reads it, since the row
// does not show them by their numbers; none when the movement is stored no more.
std::optional<KayıtlıHareket> GösterilenHareket(const StokHareketleriPenceresi& pencere, HareketTürü tür);
