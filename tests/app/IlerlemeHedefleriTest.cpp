/*
 * Checks the registry that ties a job code to a window: asking for a code gives the loaded single
 * instance of its window, asking again gives the same one, and an unknown code gives null.
 */
#include "app/progress/IlerlemeHedefleri.h"

#include <gtest/gtest.h>

namespace {

int yüklemeler = 0;

class BirinciHedef : public Pencere, public İlerlemeHedefi {
protected:
    void Form_Load() override { ++yüklemeler; }
};
class İkinciHedef : public Pencere, public İlerlemeHedefi {};

// Codes no window of the program uses, so that the registered windows stay as they are.
TEST(IlerlemeHedefleri, ARegisteredCodeNamesTheLoadedSingleInstanceAndAnUnregisteredCodeNamesNothing)
{
    yüklemeler = 0;
    İlerlemeHedefiniKaydet({240, 241}, Hazır<BirinciHedef>);
    // 241 is already taken by the line above, so the lookup of 241 below shows that the later
    // registration wins.
    İlerlemeHedefiniKaydet({241}, Hazır<İkinciHedef>);

    İlerlemeHedefi* birinci = İlerlemeHedefiniAl(240);
    ASSERT_EQ(birinci, static_cast<İlerlemeHedefi*>(Formlar::Açık<BirinciHedef>()));
    EXPECT_TRUE(Formlar::Açık<BirinciHedef>()->Yüklendi());
    EXPECT_EQ(İlerlemeHedefiniAl(240), birinci) << "the same live window, loaded once";
    EXPECT_EQ(yüklemeler, 1);
    İlerlemeHedefi* ikinci = İlerlemeHedefiniAl(241);
    EXPECT_EQ(ikinci, static_cast<İlerlemeHedefi*>(Formlar::Açık<İkinciHedef>())) << "a code registered again names the later window";
    EXPECT_EQ(İlerlemeHedefiniAl(242), nullptr);
    // The instances are shared by the whole program, so they are unloaded before the next test.
    Formlar::HepsiniKaldır();
}

}  // namespace
