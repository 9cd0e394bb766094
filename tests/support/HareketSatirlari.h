#pragma once
// Movement rows written straight into a test database as the movement windows record them, for the
// lists that read them: an entry from a supplier, an exit to a customer with its reason, and a
// transfer line (an entry row into the target holding the source in its firm field and an exit row
// out of the source holding the target and the entry row's number, both with reason 99). Dates as
// the database's SQL writes them: month/day/year. The person is number 1.
#include "tests/support/TestDatabase.h"

#include <QString>

namespace hareket_ayrıntı {
// "Giris" or "Cikis": the word that names the table and its fields.
inline void satırYaz(TestDatabase& db, const QString& tür, int firma, int ürün, int depo, int neden, const char* tarih,
                     double miktar)
{
    const QString firmaAlanı = tür == QStringLiteral("Giris") ? QStringLiteral("SaticiFirmaNo") : QStringLiteral("AliciFirmaNo");
    db.execute(QStringLiteral("INSERT INTO %1IslemleriTablosu (%2, UrunNo, DepoNo, %1iYapan, %1Nedeni, IslemTarihi, %1Miktari) "
                              "VALUES (%3, %4, %5, 1, %6, #%7#, %8)")
                   .arg(tür, firmaAlanı)
                   .arg(firma)
                   .arg(ürün)
                   .arg(depo)
                   .arg(neden)
                   .arg(QString::fromLatin1(tarih))
                   .arg(miktar));
}
}  // namespace hareket_ayrıntı

inline void GirişSatırıYaz(TestDatabase& db, int firma, int ürün, int depo, const char* tarih, double miktar)
{
    hareket_ayrıntı::satırYaz(db, QStringLiteral("Giris"), firma, ürün, depo, 1, tarih, miktar);
}

inline void ÇıkışSatırıYaz(TestDatabase& db, int firma, int ürün, int depo, int neden, const char* tarih, double miktar)
{
    hareket_ayrıntı::satırYaz(db, QStringLiteral("Cikis"), firma, ürün, depo, neden, tarih, miktar);
}

inline void TransferSatırlarıYaz(TestDatabase& db, int ürün, int kaynak, int hedef, const char* tarih, double miktar)
{
    hareket_ayrıntı::satırYaz(db, QStringLiteral("Giris"), kaynak, ürün, hedef, 99, tarih, miktar);
    db.execute(QStringLiteral("INSERT INTO CikisIslemleriTablosu (AliciFirmaNo, UrunNo, DepoNo, CikisiYapan, CikisNedeni, "
                              "IslemTarihi, CikisMiktari, GirisIslemNo) SELECT %1, %2, %3, 1, 99, #%4#, %5, Max(IslemNo) "
                              "FROM GirisIslemleriTablosu")
                   .arg(hedef)
                   .arg(ürün)
                   .arg(kaynak)
                   .arg(QString::fromLatin1(tarih))
                   .arg(miktar));
}
