/*
 * Turns the kind of a movement into the stems of table and field names, and such stems back into
 * the kind. Each pair of functions must keep the same literal, or an entry's stem would be read as
 * an exit without any error.
 */
#include "app/shared/HareketKodlari.h"

QString HareketKökü(HareketTürü tür)
{
    return tür == HareketTürü::Giriş ? QStringLiteral("Giris") : QStringLiteral("Cikis");
}

QString HareketTablosu(HareketTürü tür)
{
    return HareketKökü(tür) + QStringLiteral("IslemleriTablosu");
}

QString FirmaKökü(HareketTürü tür)
{
    return tür == HareketTürü::Giriş ? QStringLiteral("Satici") : QStringLiteral("Alici");
}

HareketTürü HareketKökündenTür(const QString& kök)
{
    return kök == QStringLiteral("Giris") ? HareketTürü::Giriş : HareketTürü::Çıkış;
}

HareketTürü FirmaKöküdenTür(const QString& kök)
{
    return kök == QStringLiteral("Satici") ? HareketTürü::Giriş : HareketTürü::Çıkış;
}

const QStringList& ÇıkışNedeniAdları()
{
    // A name's index is its ÇıkışNedeni code, so Hurda stays at 3.
    static const QStringList adlar = {
        QStringLiteral("Satış"), QStringLiteral("Numune"), QStringLiteral("İşçilik"), QStringLiteral("Hurda"),
        QStringLiteral("Zayi"),  QStringLiteral("Fire"),   QStringLiteral("Hediye"),
    };
    return adlar;
}
