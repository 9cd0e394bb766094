#pragma once
// The windows the main window's commands open, and how each is opened: the command hands the
// window, in this order, its mode string (which the window reads when it loads, so the window
// loads right after it), its label captions and its caption, then shows it modally over the main
// window. A window a progress job has just filled is the one shown.
//
// The dispatcher's table (KomutDagitici.cpp) names each command's window by the enum below; the
// window itself is registered by its subsystem's registration function, one line per window:
//     KomutPenceresiAçıcısı(KomutPenceresi::DepoİşlemleriFormu) = Aç<DepoİşlemleriFormu>();
//     KomutPenceresiAçıcısı(KomutPenceresi::FirmaİşlemleriFormu) = Aç(&FirmaİşlemleriFormu::FirmaTürüBilgisi);
// While nothing is registered for a window, its commands run their pre-checks and progress job
// and open nothing.
#include "app/shared/Pencere.h"

#include <QLabel>
#include <QString>
#include <concepts>
#include <functional>
#include <utility>
#include <vector>

enum class KomutPenceresi {
    ÜrünİşlemleriFormu,
    DepoİşlemleriFormu,
    FirmaİşlemleriFormu,
    GirişİşlemleriFormu,
    ÇıkışİşlemleriFormu,
    DepodanDepoyaTransferFormu,
    ÜrünlereGöreStokHareketleriFormu,
    GirişÇıkışYapanlaraGöreStokHareketleriFormu,
    KritikStokBelirlemeFormu,
    StokListesiFormu,
    ÇıkışNedenineGöreStokListesiFormu,
    FirmalaraGöreStokListesi,
    KritikStokListesiFormu,
    GirişÇıkışİşlemleriListesiFormu,
    İadeEdilenÜrünlerListesiFormu,
    GirişŞifresiBelirleDeğiştirFormu,
    HataBildirmeFormu,
    HakkındaFormu,
    İşlemSeçFormu,
};

// What a command sets on its window; empty parts leave the window as designed.
struct PencereMetinleri {
    QString kip;                                     // FirmaTürüBilgisi or GirişÇıkışTürüBilgisi
    std::vector<std::pair<int, QString>> etiketler;  // captions of Etiket(i)
    QString başlık;                                  // the window caption
};

using PencereAçıcı = std::function<void(const PencereMetinleri& metinler, QWidget* sahip)>;

// The opener registered for the window; empty while none is.
PencereAçıcı& KomutPenceresiAçıcısı(KomutPenceresi pencere);

namespace komut_ayrıntı {
// Etiket(i) of a window whose label array is a member or is held through a pointer.
template <class F>
QLabel* Etiketi(F& pencere, int sıra)
{
    if constexpr (requires { { (*pencere.Etiket)[sıra] } -> std::convertible_to<QLabel*>; })
        return (*pencere.Etiket)[sıra];
    else if constexpr (requires { { pencere.Etiket[sıra] } -> std::convertible_to<QLabel*>; })
        return pencere.Etiket[sıra];
    else
        return nullptr;
}
}  // namespace komut_ayrıntı

// The opener of window F; for a window of two modes, the public string that carries its mode.
template <class F>
PencereAçıcı Aç(QString F::*kip = nullptr)
{
    return [kip](const PencereMetinleri& metinler, QWidget* sahip) {
        F& pencere = Formlar::Al<F>();
        if (kip) pencere.*kip = metinler.kip;
        pencere.YükleGerekirse();
        for (const auto& [sıra, metin] : metinler.etiketler)
            if (QLabel* etiket = komut_ayrıntı::Etiketi(pencere, sıra)) etiket->setText(metin);
        if (!metinler.başlık.isEmpty()) pencere.setWindowTitle(metinler.başlık);
        FormuGöster(pencere, sahip);
    };
}
