/*
 * Checks the program's fixed texts, looked up by number, and the facts about its version. The
 * texts are compared in full, line breaks included, so a change of wording has to be made here as
 * well.
 */
#include "app/shared/Kaynaklar.h"
#include "platform/system/RunTimeError.h"

#include <gtest/gtest.h>

namespace {

TEST(StringTable, HoldsTheProgramsTexts)
{
    const struct { int number; const char16_t* text; } cases[] = {
        {10, u"Tamrek - Zelvora"},
        {15, u"Programın çalışabilmesi için bilgisayarınızda Windows 95’in OSR2 sürümünün yüklü olması gerekiyor."},
        {20, u"Programın çalışabilmesi için bilgisayarınızda NT 4.0 ile \"Servis Pack 3\" veya daha yüksek bir sürümün "
             u"yüklü olması gerekiyor."},
        {30, u"Program, aşağıdaki hata nedeniyle doğru çalışmayabilir! \nYine de devam etmek istiyor musunuz?"},
        {40, u"Hata Kodu:"},
        {50, u"Hata Mesajı:"},
        {60, u"Hata oluştu!"},
        {70, u"adlı veritabanı dosyanıza ulaşılamadığı için program başlayamıyor! \nLütfen kontrol edip tekrar deneyiniz."},
        {100, u"Program Hakkında"},
        {130, u"Hata Bildirme"},
        {140, u"Hataları Bildirin!"},
        {150, u"Lütfen, programda gördüğünüz hataları aşağıdaki yollardan biri ile bize iletiniz.\nİlginiz için şimdiden "
              u"teşekkürler..."},
    };
    // The number is printed with a failure, as all the rows share this one line.
    for (const auto& c : cases) EXPECT_EQ(MetinGetir(c.number), QString::fromUtf16(c.text)) << c.number;
}

TEST(StringTable, AnUnknownNumberRaisesRunTimeError326)
{
    // Caught by hand because the error's number has to be checked too, not only its type. 11 lies
    // between the known numbers 10 and 15 and has no text.
    try {
        MetinGetir(11);
        FAIL() << "no error";
    } catch (const sys::RunTimeError& e) {
        EXPECT_EQ(e.number(), sys::runtime::kResourceNotFound);
    }
}

TEST(VersionFacts, NameTheProductItsMakerAndItsVersion)
{
    const SürümBilgileri& sürüm = SürümBilgisi();
    EXPECT_EQ(sürüm.ÜrünAdı, QStringLiteral("Zelvora"));
    EXPECT_EQ(sürüm.Şirket, QStringLiteral("Tamrek"));
    EXPECT_EQ(sürüm.AnaSürüm, 1);
    EXPECT_EQ(sürüm.AltSürüm, 2);
    EXPECT_EQ(sürüm.Revizyon, 4);
    EXPECT_FALSE(sürüm.YasalUyarı.isEmpty());
    // Only one dot: 1, 2 and 4 give 1.24, with the revision written straight after the minor
    // number.
    EXPECT_EQ(SürümNumarası(), QStringLiteral("1.24"));
}

}  // namespace
