/*
 * Reads one entry or exit into a KayıtlıHareket, so that two readings can be compared with ==. The
 * query's row goes through KayıtlıHareketiOku, which the return dialog also calls on its own;
 * GösterilenHareket then lays the list's date, quantity and reason over the stored ones.
 */
#include "movements/KayitliHareket.h"

#include "app/shared/OrtakDegiskenlerModulu.h"
#include "movements/StokHareketleriPenceresi.h"
#include "platform/system/Regional.h"

QString KayıtlıHareketSorgusu(HareketTürü tür, const QString& işlemNo)
{
    // The number is joined in unquoted, so işlemNo must not be empty.
    return QStringLiteral("SELECT * FROM ") + HareketTablosu(tür) + QStringLiteral(" ") + QStringLiteral("WHERE IslemNo= ") + işlemNo;
}

std::optional<KayıtlıHareket> KayıtlıHareketiOku(HareketTürü tür, jet::Recordset& hareket)
{
    if (hareket.eof()) return std::nullopt;
    const QString kök = HareketKökü(tür);
    return KayıtlıHareket{.tarih = hareket.field(QStringLiteral("IslemTarihi")).toDate(),
                          .miktar = regional::cents(hareket.field(kök + QStringLiteral("Miktari")).toDouble()),
                          .neden = hareket.field(kök + QStringLiteral("Nedeni")).toInteger(),
                          .depoNo = hareket.field(QStringLiteral("DepoNo")).toInteger(),
                          .firmaNo = hareket.field(FirmaKökü(tür) + QStringLiteral("FirmaNo")).toInteger()};
}

std::optional<KayıtlıHareket> GösterilenHareket(const StokHareketleriPenceresi& pencere, HareketTürü tür)
{
    const auto hücre = [&pencere](int sütun) { return pencere.SeçiliHareketHücresi(sütun); };
    jet::Recordset kayıt = AçıkVeritabanı().openRecordset(KayıtlıHareketSorgusu(tür, hücre(StokHareketleriPenceresi::kİşlemNoSütunu)),
                                                          jet::RecordsetType::ForwardOnly);
    std::optional<KayıtlıHareket> hareket = KayıtlıHareketiOku(tür, kayıt);
    kayıt.close();
    if (!hareket) return std::nullopt;
    // What the user saw replaces what is stored, so that a later comparison with the stored row
    // shows a change. A date that cannot be read becomes a null QDate.
    hareket->tarih = regional::parseDate(hücre(StokHareketleriPenceresi::kTarihSütunu)).value_or(QDate());
    // "1.234,50" becomes 123450, in hundredths like the stored quantity.
    hareket->miktar = regional::parseCents(hücre(StokHareketleriPenceresi::kMiktarSütunu)).value_or(0);
    hareket->neden = hücre(StokHareketleriPenceresi::kNedenSütunu).toLongLong();
    return hareket;
}
