#include "app/frame/KomutDagitici.h"
#include "app/frame/KomutPencereleri.h"
#include "program/Pencereler.h"

#include <gtest/gtest.h>

// A window that nobody registered opens nothing: its command would run its checks and its
// progress job and then show the user nothing at all. Every window the dispatcher's table names is
// checked, however many it comes to name.
TEST(KayıtlıPencereler, EveryWindowOfTheMainWindowsCommandsHasItsOpenerOnceTheProgramRegisteredItsWindows)
{
    ProgramınPencereleriniKaydet();
    const std::map<std::int32_t, KomutPenceresi> pencereler = KomutlarınPencereleri();
    ASSERT_FALSE(pencereler.empty());
    for (const auto& [komut, pencere] : pencereler)
        EXPECT_TRUE(KomutPenceresiAçıcısı(pencere)) << "command " << komut << " opens window number " << static_cast<int>(pencere)
                                                    << ", which opens nothing";
}
