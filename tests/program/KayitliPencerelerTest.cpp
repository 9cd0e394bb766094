#include "app/KomutPencereleri.h"
#include "program/Pencereler.h"

#include <gtest/gtest.h>

// A window that nobody registered opens nothing: its command would run its checks and its
// progress job and then show the user nothing at all.
TEST(KayıtlıPencereler, EveryWindowOfTheMainWindowsCommandsHasItsOpenerOnceTheProgramRegisteredItsWindows)
{
    ProgramınPencereleriniKaydet();
    for (int sıra = 0; sıra <= static_cast<int>(KomutPenceresi::İşlemSeçFormu); ++sıra)
        EXPECT_TRUE(KomutPenceresiAçıcısı(static_cast<KomutPenceresi>(sıra))) << "window number " << sıra << " opens nothing";
}
