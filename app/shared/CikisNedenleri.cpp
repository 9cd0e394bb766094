/*
 * Builds the names once, on the first call; a name's index is its code, Satış 0 to Hediye 6.
 */
#include "app/shared/CikisNedenleri.h"

const QStringList& ÇıkışNedeniAdları()
{
    static const QStringList adlar = {
        QStringLiteral("Satış"), QStringLiteral("Numune"), QStringLiteral("İşçilik"), QStringLiteral("Hurda"),
        QStringLiteral("Zayi"),  QStringLiteral("Fire"),   QStringLiteral("Hediye"),
    };
    return adlar;
}
