#include "app/frame/KomutDagitici.h"
#include "app/frame/KomutPencereleri.h"
#include "app/progress/IlerlemeIsleri.h"
#include "program/Pencereler.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// No two windows claim one job code: a second claim would silently send the first window's job
// to the other window.
TEST(KayıtlıİşKodları, EveryJobCodeTheProgramsWindowsRegisterIsClaimedByOneWindow)
{
    ProgramınPencereleriniKaydet();
    EXPECT_EQ(ÇakışanİşKodları(), std::vector<İşKodu>{});
}

// The jobs of the whole program, each with its kind and texts, and the job each command's window
// runs before it opens.
TEST(KayıtlıİşKodları, TheProgramRegistersEachJobWithItsKindItsTextsAndItsWindow)
{
    ProgramınPencereleriniKaydet();
    const std::set<int> listeler = {1, 2, 8, 13, 33};
    for (int kod = 0; kod <= 255; ++kod) {
        SCOPED_TRACE(kod);
        const İlerlemeİşi* iş = İlerlemeİşiniBul(static_cast<İşKodu>(kod));
        const bool yükleme = kod >= 1 && kod <= 15, aktarma = kod >= 20 && kod <= 28, oluşturma = kod >= 30 && kod <= 35;
        ASSERT_EQ(iş != nullptr, yükleme || aktarma || oluşturma);
        if (!iş) continue;
        EXPECT_EQ(iş->tür, yükleme ? İşTürü::ListeYükleme : aktarma ? İşTürü::Aktarma : İşTürü::ListeOluşturma);
        EXPECT_EQ(iş->metinler == İşMetinleri::Listelerin, listeler.contains(kod));
        EXPECT_NE(iş->hedef, nullptr);
    }

    std::map<KomutPenceresi, int> açılışİşleri;
    for (const auto& [komut, pencere] : KomutlarınPencereleri()) açılışİşleri[pencere] = KomutPenceresininİşi(pencere);
    using P = KomutPenceresi;
    const std::map<KomutPenceresi, int> beklenen = {
        {P::GirişİşlemleriFormu, 1},      {P::ÇıkışİşlemleriFormu, 2},      {P::DepodanDepoyaTransferFormu, 8},
        {P::ÜrünlereGöreStokHareketleriFormu, 12}, {P::KritikStokBelirlemeFormu, 13}, {P::KritikStokListesiFormu, 33},
    };
    for (const auto& [pencere, iş] : açılışİşleri) {
        const auto bulunan = beklenen.find(pencere);
        EXPECT_EQ(iş, bulunan == beklenen.end() ? 0 : bulunan->second) << "window number " << static_cast<int>(pencere);
    }
}

}  // namespace
