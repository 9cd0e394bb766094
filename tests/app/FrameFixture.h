#pragma once
// A fresh program state for each case: the globals at their starting values with the settings
// application name set, an empty settings store, scripted message boxes and a caught immediate end.
#include "app/Ayarlar.h"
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
    }
    ~FrameTest() override { GenelDeğişkenleriSıfırla(); }

    TemporarySettings settings;
    ScriptedMessageBoxes boxes;
    EndCatcher end;
};
