#pragma once
// A fresh program state for each case: the globals at their starting values with the settings
// application name set, the frame's own windows registered, an empty settings store, scripted
// message boxes and a caught immediate end. A subsystem's fixture registers its windows as well.
#include "app/Ayarlar.h"
#include "app/CercevePencereleri.h"
#include "app/OrtakDegiskenlerModulu.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/SystemDoubles.h"
#include "tests/support/TemporarySettings.h"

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

    TemporarySettings settings;
    ScriptedMessageBoxes boxes;
    EndCatcher end;
};
