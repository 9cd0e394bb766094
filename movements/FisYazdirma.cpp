#include "movements/FisYazdirma.h"

#include "app/output/RaporYazdirma.h"
#include "app/shared/Mesajlar.h"
#include "movements/DepodanDepoyaTransferFormu.h"
#include "movements/GirisIslemleriFormu.h"
#include "platform/controls/ListBox.h"

#include <QPushButton>
#include <functional>

namespace {

// The slip's layout: the heads of both slips, the "Ürün Kodu" and "Depo" columns at their own x.
// The list columns are those of both windows: 5 the date, 6 the firm (the source warehouse), 7
// the product code, 9 the receiving warehouse, 10 the quantity, 11 its weight.
RaporDüzeni FişDüzeni(const QString& başlık, double ürünKoduX, double depoX)
{
    RaporDüzeni d;
    d.başlık = başlık;
    d.sütunBaşlıkları = {
        {QStringLiteral("Tarihi"), Yaslama::Sol, 15},        {QStringLiteral("Firma"), Yaslama::Sol, 35},
        {QStringLiteral("Ürün Kodu"), Yaslama::Sol, ürünKoduX}, {QStringLiteral("Depo"), Yaslama::Sol, depoX},
        {QStringLiteral("Miktarı"), Yaslama::Sağ, 160},      {QStringLiteral("Ağırlığı"), Yaslama::Sağ, 180},
    };
    d.hücreler = {
        {5, HücreTürü::Metin, 15}, {6, HücreTürü::Metin, 35},  {7, HücreTürü::Metin, ürünKoduX},
        {9, HücreTürü::Metin, depoX}, {10, HücreTürü::Sayı, 160}, {11, HücreTürü::Sayı, 180},
    };
    // The totals line carries no figure: the dots leave the weight blank.
    d.toplamSatırı = RaporToplamSatırı{QStringLiteral("Toplam Ağırlık:"), Yaslama::Sağ, 160, QString(15, u'.'), 180};
    d.çerçeveSol = 10;
    d.çerçeveSağ = {10, true};
    d.başlıklarAltıÇizili = true;
    d.başlıklarınAltındaAralık = 1;
    d.satırÖncesiAralık = 0;
    d.satırÇizgileri = false;
    d.sayfaBaşıÇizgisiY = 10;
    return d;
}

void FişYazdır(const RaporDüzeni& düzen, const controls::ListView& liste, QPushButton& düğme, const QString& soru,
               const std::function<void()>& kaydet, QWidget* odak)
{
    if (!RaporYazdırma(düzen, liste, düğme)) return;
    if (MesajGöster(soru, controls::Icon::Question, controls::Buttons::YesNo, controls::Answer::Yes) == controls::Answer::Yes)
        kaydet();
    else
        odak->setFocus();
}

}  // namespace

void GirişFişiYazdır(GirişİşlemleriFormu& pencere)
{
    FişYazdır(FişDüzeni(QStringLiteral("Depo/Stok Giriş Fişi"), 80, 115), *pencere.GirişiYapılacakÜrünListesi,
              *pencere.GirişFişiYazdırDüğmesi, QStringLiteral("Listeyi şimdi STOĞA EKLEMEK ister misiniz?"),
              [&pencere] { pencere.ListeyiStoğaEkleDüğmesi_Click(); }, pencere.FirmaListesi);
}

void TransferFişiYazdır(DepodanDepoyaTransferFormu& pencere)
{
    FişYazdır(FişDüzeni(QStringLiteral("Depo/Stok Transfer Fişi"), 70, 110), *pencere.TransferEdilecekÜrünListesi,
              *pencere.TransferFişiYazdırDüğmesi, QStringLiteral("Listeyi şimdi TRANSFER ETMEK ister misiniz?"),
              [&pencere] { pencere.ListeyiTransferEtDüğmesi_Click(); }, pencere.DepoListesi);
}
