#include "movements/HareketToplamlari.h"

#include "app/OrtakDegiskenlerModulu.h"

double ToplamOku(const QString& sorgu, const QString& alan)
{
    jet::Recordset toplam = AçıkVeritabanı().openRecordset(sorgu);
    const jet::Value değer = toplam.field(alan);
    toplam.close();
    return değer.isNull() ? 0.0 : değer.toDouble();
}

double ÜrünGirişToplamı(std::int32_t ürünNo)
{
    return ToplamOku(QStringLiteral("SELECT Sum(GirisMiktari) AS GirisToplami ") + QStringLiteral("FROM GirisIslemleriTablosu ") +
                         QStringLiteral("WHERE UrunNo= ") + QString::number(ürünNo) + QStringLiteral(" AND ") +
                         QStringLiteral("GirisNedeni<99"),
                     QStringLiteral("GirisToplami"));
}

double ÜrünÇıkışToplamı(std::int32_t ürünNo)
{
    return ToplamOku(QStringLiteral("SELECT Sum(CikisMiktari) AS CikisToplami ") + QStringLiteral("FROM CikisIslemleriTablosu ") +
                         QStringLiteral("WHERE UrunNo= ") + QString::number(ürünNo) + QStringLiteral(" AND ") +
                         QStringLiteral("CikisNedeni<99"),
                     QStringLiteral("CikisToplami"));
}
