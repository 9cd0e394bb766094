/*
 * Fills the report layout for the stock list by exit reason by hand, with heads and cells in two
 * parallel lists, so a column that moves or is added must change in both at the same position and
 * x.
 */
#include "app/output/CikisNedeniRaporu.h"

RaporDüzeni ÇıkışNedeniRaporDüzeni(const QString& çıkışNedeniBaşlığı, const QString& dönemBaşlığı,
                                   const QString& toplamAğırlık)
{
    const QString hizalama = QStringLiteral("Çıkış Nedeni");
    RaporDüzeni d;
    d.başlık = QStringLiteral("Çıkış Nedenine Göre Stok Listesi");
    // Both values stand under each other although "Dönemi" is the shorter label.
    d.bilgiSatırları = {{hizalama, çıkışNedeniBaşlığı, hizalama}, {QStringLiteral("Dönemi"), dönemBaşlığı, hizalama}};
    d.sütunBaşlıkları = {
        {QStringLiteral("Ürün Kodu"), Yaslama::Sol, 15}, {QStringLiteral("Ürün Adı"), Yaslama::Sol, 45},
        {QStringLiteral("Deposu"), Yaslama::Sol, 90},    {QStringLiteral("Firması"), Yaslama::Sol, 120},
        {QStringLiteral("Miktar"), Yaslama::Sağ, 170},   {QStringLiteral("Ağırlık"), Yaslama::Sağ, 190},
    };
    // The first number picks the list column, from 1; the product name carries no x because sarmaX
    // places it, equal to its head's 45.
    d.hücreler = {
        {1, HücreTürü::Metin, 15}, {2, HücreTürü::ÜrünAdı},  {3, HücreTürü::Metin, 90},
        {4, HücreTürü::Metin, 120}, {5, HücreTürü::Sayı, 170}, {6, HücreTürü::Sayı, 190},
    };
    d.sarmaX = 45;
    d.sarmaGenişliği = 38;
    // The total arrives as finished text and ends at 190 under the weights, its caption at 170,
    // the right edge of the quantities.
    d.toplamSatırı = RaporToplamSatırı{QStringLiteral("Toplam Ağırlık:"), Yaslama::Sağ, 170, toplamAğırlık, 190};
    d.çerçeveSol = 15;
    d.çerçeveSağ = {190};
    return d;
}
