#pragma once
// The windows the main window's commands open, and how each is opened: the window's own progress
// job, when it has one, fills or builds it first; then the command hands the window, in this
// order, its mode string (which the window reads when it loads, so the window loads right after
// it), its label captions and its caption, and shows it modally over the main window. A window a
// progress job has just filled is the one shown. The keys typed from the command until the window
// is up are typed in it, in order.
//
// The dispatcher's table (KomutDagitici.cpp) names each command's window by the enum below; the
// window registers itself, its opener and its progress jobs together, in one call of its
// subsystem's registration function:
//     PencereyiKaydet<DepoİşlemleriFormu>(KomutPenceresi::DepoİşlemleriFormu);
//     PencereyiKaydet(KomutPenceresi::FirmalaraGöreStokListesi, &FirmalaraGöreStokListesi::FirmaTürüBilgisi,
//                     {{FirmalaraGöreStokListesi::kListeİşi, ListeOluşturmaİşi()}, ...});
// While nothing is registered for a window, its commands run their pre-checks and open nothing.
#include "app/progress/IlerlemeIsleri.h"
#include "app/shared/TusSaklayici.h"
#include "app/shared/Pencere.h"

#include <QLabel>
#include <QString>
#include <concepts>
#include <functional>
#include <initializer_list>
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
// The progress job that fills or builds the window before its commands open it; 0: none.
İşKodu& KomutPenceresininİşi(KomutPenceresi pencere);

// Runs the window's progress job, if it has one, then its opener, each under the error routine.
void KomutPenceresiniAç(KomutPenceresi pencere, const PencereMetinleri& metinler, QWidget* sahip);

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
        F* pencere = nullptr;
        {
            // What the user types while the window loads is typed in it once it is up.
            const İşSüresinceTuşlar tuşlar(İşSüresinceTuşlar::Ne::AçılanPencereyeVerilir);
            pencere = &Formlar::Al<F>();
            if (kip) pencere->*kip = metinler.kip;
            pencere->YükleGerekirse();
            for (const auto& [sıra, metin] : metinler.etiketler)
                if (QLabel* etiket = komut_ayrıntı::Etiketi(*pencere, sıra)) etiket->setText(metin);
            if (!metinler.başlık.isEmpty()) pencere->setWindowTitle(metinler.başlık);
        }
        FormuGöster(*pencere, sahip);
    };
}

using Pencereİşleri = std::initializer_list<std::pair<İşKodu, İlerlemeİşi>>;

// One window's registration: the opener of its commands, for a window of two modes with the
// public string that carries its mode.
template <class F>
void PencereyiKaydet(KomutPenceresi pencere, QString F::*kip = nullptr)
{
    KomutPenceresiAçıcısı(pencere) = Aç<F>(kip);
    KomutPenceresininİşi(pencere) = 0;
}

// The same with the window's progress jobs, each working in its single instance, and the one of
// them, if any, that fills or builds it before its commands open it.
template <std::derived_from<İlerlemeHedefi> F>
void PencereyiKaydet(KomutPenceresi pencere, QString F::*kip, Pencereİşleri işler, İşKodu açılışİşi = 0)
{
    PencereyiKaydet<F>(pencere, kip);
    KomutPenceresininİşi(pencere) = açılışİşi;
    for (auto [kod, iş] : işler) {
        iş.hedef = Hazır<F>;
        İlerlemeİşiniKaydet(kod, iş);
    }
}

template <std::derived_from<İlerlemeHedefi> F>
void PencereyiKaydet(KomutPenceresi pencere, Pencereİşleri işler, İşKodu açılışİşi = 0)
{
    PencereyiKaydet<F>(pencere, nullptr, işler, açılışİşi);
}

// A list window that builds its list and exports it: its opener, its list job and its export job
// (F::kListeİşi, F::kAktarmaİşi), for a window of two modes with its mode string.
template <std::derived_from<İlerlemeHedefi> F>
void ListePenceresiniKaydet(KomutPenceresi pencere, QString F::*kip = nullptr)
{
    PencereyiKaydet<F>(pencere, kip, {{F::kListeİşi, ListeOluşturmaİşi()}, {F::kAktarmaİşi, Aktarmaİşi()}});
}
