/*
 * Drives the message helpers and inspects what the fixture's boxes recorded: title, icon, buttons,
 * default answer and centring. Answers are scripted before the calls, and the records are read
 * afterwards in call order.
 */
#include "app/shared/Mesajlar.h"
#include "tests/app/FrameFixture.h"

namespace {

using controls::Answer;
using controls::Buttons;
using controls::Icon;
using Messages = FrameTest;

TEST_F(Messages, AreCentredAndTitledWithTheProductName)
{
    // Only the first box gets a scripted answer. The other two are expected to return Ok and Yes
    // without one.
    boxes.answer(Answer::No);
    EXPECT_EQ(MesajGöster(QStringLiteral("Silinsin mi?"), Icon::Question, Buttons::YesNo, Answer::No), Answer::No);
    EXPECT_EQ(MesajGöster(QStringLiteral("Kayıt yok."), Icon::Exclamation), Answer::Ok);
    EXPECT_EQ(BaşlıklıMesajGöster(QStringLiteral("Hata oluştu!"), QStringLiteral("Devam?"), Icon::Critical, Buttons::YesNo),
              Answer::Yes);

    ASSERT_EQ(boxes.asked().size(), 3);
    EXPECT_EQ(boxes.asked()[0].title, QStringLiteral("Zelvora"));
    EXPECT_EQ(boxes.asked()[0].defaultAnswer, Answer::No);
    EXPECT_EQ(boxes.asked()[1].icon, Icon::Exclamation);
    EXPECT_EQ(boxes.asked()[1].buttons, Buttons::Ok);
    EXPECT_EQ(boxes.asked()[2].title, QStringLiteral("Hata oluştu!"));
    for (const auto& box : boxes.asked()) EXPECT_TRUE(box.centred) << box.text.toStdString();
}

TEST_F(Messages, TheUpgradeMessagesAreNotCentred)
{
    OrtalamadanMesajGöster(QStringLiteral("Veritabanı dosyanız, Sürüm 1.21 ile uyumlu hale getirildi."));
    // ASSERT rather than EXPECT, since indexing an empty list below would be invalid.
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_FALSE(boxes.asked()[0].centred);
    EXPECT_EQ(boxes.asked()[0].icon, Icon::Information);
    EXPECT_EQ(boxes.asked()[0].title, QStringLiteral("Zelvora"));
}

}  // namespace
