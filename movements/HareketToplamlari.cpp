/*
 * Reads stock totals from the entry and exit tables with Sum queries. Product totals span all
 * warehouses and leave transfers out, while the figure for one warehouse counts them, since a
 * transfer changes what a warehouse holds but not what the product has in all.
 */
#include "movements/HareketToplamlari.h"

#include "app/shared/AdGetirme.h"
#include "app/shared/HareketKodlari.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "platform/system/Regional.h"

double ToplamOku(const QString& sorgu, const QString& alan)
{
    jet::Recordset toplam = AçıkVeritabanı().openRecordset(sorgu);
    const jet::Value değer = toplam.field(alan);
    toplam.close();
    // Sum over no rows gives Null, so a product without movements counts as 0.
    return değer.isNull() ? 0.0 : değer.toDouble();
}

double ÜrünGirişToplamı(std::int32_t ürünNo)
{
    // The comparison keeps just the reasons below TransferNedeni.
    return ToplamOku(QStringLiteral("SELECT Sum(GirisMiktari) AS GirisToplami ") + QStringLiteral("FROM GirisIslemleriTablosu ") +
                         QStringLiteral("WHERE UrunNo= ") + QString::number(ürünNo) + QStringLiteral(" AND ") +
                         QStringLiteral("GirisNedeni<") + QString::number(TransferNedeni),
                     QStringLiteral("GirisToplami"));
}

double ÜrünÇıkışToplamı(std::int32_t ürünNo)
{
    return ToplamOku(QStringLiteral("SELECT Sum(CikisMiktari) AS CikisToplami ") + QStringLiteral("FROM CikisIslemleriTablosu ") +
                         QStringLiteral("WHERE UrunNo= ") + QString::number(ürünNo) + QStringLiteral(" AND ") +
                         QStringLiteral("CikisNedeni<") + QString::number(TransferNedeni),
                     QStringLiteral("CikisToplami"));
}

qint64 DepoMevcudu(qint64 ürünNo, qint64 depoNo)
{
    // No condition on the reason here: transfers in and out must count for a single warehouse.
    const QString koşul = QStringLiteral("WHERE UrunNo= ") + QString::number(ürünNo) + QStringLiteral(" AND ") +
                          QStringLiteral("DepoNo= ") + QString::number(depoNo);
    const double giren = ToplamOku(QStringLiteral("SELECT Sum(GirisMiktari) AS GirisToplami ") +
                                       QStringLiteral("FROM GirisIslemleriTablosu ") + koşul,
                                   QStringLiteral("GirisToplami"));
    const double çıkan = ToplamOku(QStringLiteral("SELECT Sum(CikisMiktari) AS CikisToplami ") +
                                       QStringLiteral("FROM CikisIslemleriTablosu ") + koşul,
                                   QStringLiteral("CikisToplami"));
    // Each total is turned into hundredths before subtracting, so the difference is exact.
    return regional::cents(giren) - regional::cents(çıkan);
}

bool DepoStoğuYeter(qint64 ürünNo, qint64 depoNo, qint64 değişim)
{
    // A change that does not lower the stock passes without a query, even if the warehouse is
    // already below nought. With 500 held, -500 leaves 0 and passes, while -600 gives -100 and
    // fails.
    return değişim >= 0 || DepoMevcudu(ürünNo, depoNo) + değişim >= 0;
}

QString DepoStoğuYetmezMesajı(qint64 depoNo)
{
    return QStringLiteral("\"") + DepoAdıGetir(static_cast<int>(depoNo)) +
           QStringLiteral("\" adlı depoya giren miktar, bu depodan çıkan miktardan AZ olamaz!");
}
