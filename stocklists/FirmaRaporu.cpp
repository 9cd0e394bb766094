/*
 * Builds the layout from fixed columns: each heading shares its position with its cell, such as
 * 100 for the warehouse, and the product name's heading at 50 matches sarmaX.
 */
#include "stocklists/FirmaRaporu.h"

RaporDüzeni FirmaRaporDüzeni(const QString& başlık)
{
    RaporDüzeni d;
    d.başlık = başlık;
    d.sütunBaşlıkları = {
        {QStringLiteral("Ürün Kodu"), Yaslama::Sol, 15}, {QStringLiteral("Ürün Adı"), Yaslama::Sol, 50},
        {QStringLiteral("Deposu"), Yaslama::Sol, 100},   {QStringLiteral("Tarihi"), Yaslama::Sol, 155},
        {QStringLiteral("Miktarı"), Yaslama::Sağ, 190},
    };
    d.hücreler = {
        {1, HücreTürü::Metin, 15},  {2, HücreTürü::ÜrünAdı}, {3, HücreTürü::Metin, 100},
        {4, HücreTürü::Metin, 155}, {5, HücreTürü::Sayı, 190},
    };
    d.sarmaX = 50;
    d.sarmaGenişliği = 45;
    return d;
}
