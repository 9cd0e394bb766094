#pragma once
// A fresh program state for each case: the globals at their starting values with the settings
// application name set, the frame's own windows registered, an empty settings store, scripted
// message boxes and a caught immediate end. A subsystem's fixture registers its windows as well.
#include "app/frame/CercevePencereleri.h"
#include "app/frame/KomutPencereleri.h"
#include "app/shared/Ayarlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/shared/Pencere.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/SystemDoubles.h"
#include "tests/support/TemporarySettings.h"
#include "tests/support/WidgetDriving.h"

#include <gtest/gtest.h>

class FrameTest : public ::testing::Test {
protected:
    FrameTest()
    {
        GenelDeğişkenleriSıfırla();
        AyarUygulamaAdı = AyarUygulamaAdınıOluştur();
        ÇerçevePencereleriniKaydet();
    }
    ~FrameTest() override { GenelDeğişkenleriSıfırla(); }

    // A window created and loaded as its command leaves it (a two-mode window's mode first), then
    // shown.
    template <class F>
    static F& pencereAç(const QString& kip = {})
    {
        F& p = Formlar::Al<F>();
        if constexpr (requires { p.FirmaTürüBilgisi; }) p.FirmaTürüBilgisi = kip;
        p.YükleGerekirse();
        sürme::etkinGöster(p);
        return p;
    }

    TemporarySettings settings;
    ScriptedMessageBoxes boxes;
    EndCatcher end;
};

// For the frame's cases that put an opener of their own in place of a window of a higher folder:
// the progress job that the window registers to fill or build it before its commands open it,
// registered while this lives (the job itself has no window).
class AçılışİşiKaydı {
public:
    AçılışİşiKaydı(KomutPenceresi pencere, İşKodu kod, const İlerlemeİşi& iş) : pencere_(pencere)
    {
        KomutPenceresininİşi(pencere) = kod;
        İlerlemeİşiniKaydet(kod, iş);
    }
    ~AçılışİşiKaydı() { KomutPenceresininİşi(pencere_) = 0; }
    AçılışİşiKaydı(const AçılışİşiKaydı&) = delete;
    AçılışİşiKaydı& operator=(const AçılışİşiKaydı&) = delete;

private:
    KomutPenceresi pencere_;
};

// The critical stock list's: job 33 builds it, with the texts of several lists.
inline AçılışİşiKaydı kritikStokListesininİşi()
{
    return {KomutPenceresi::KritikStokListesiFormu, 33, ListeOluşturmaİşi(İşMetinleri::Listelerin)};
}
