/*
 * Looks up one name by its number: each public function builds a query for its own table, and
 * adGetir opens it forward-only and takes the field from the row it opens on.
 */
#include "app/shared/AdGetirme.h"

#include "app/shared/OrtakDegiskenlerModulu.h"
#include "platform/system/RunTimeError.h"

namespace {

QString adGetir(const QString& sorgu, const QString& alan)
{
    jet::Recordset kayıtlar = AçıkVeritabanı().openRecordset(sorgu, jet::RecordsetType::ForwardOnly);
    const jet::Value ad = kayıtlar.field(alan);
    if (ad.isNull()) throw sys::invalidUseOfNull();
    kayıtlar.close();
    return ad.toText();
}

}  // namespace

QString ÜrünAdıGetir(int UrunNo)
{
    // The number is joined in without quotes: 7 gives a query ending in "UrunNo= 7".
    return adGetir(QStringLiteral("SELECT UrunNo, UrunAdi FROM UrunBilgileriTablosu WHERE UrunNo= ") + QString::number(UrunNo),
                   QStringLiteral("UrunAdi"));
}

QString DepoAdıGetir(int DepoNo)
{
    return adGetir(QStringLiteral("SELECT DepoNo, DepoAdi FROM DepoBilgileriTablosu WHERE DepoNo= ") + QString::number(DepoNo),
                   QStringLiteral("DepoAdi"));
}
