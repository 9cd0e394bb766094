#include "app/frame/GirisSifresi.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "platform/controls/WindowKeys.h"
#include "tests/support/WidgetDriving.h"

#include <QClipboard>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(AnahtarlaDonustur, TransformsWithTheProgramsAlphabetAndKey)
{
    const struct { const char* metin; const char* sonuç; } durumlar[] = {
        {"1234", "4072"},
        {"4072", "1234"},
        {"0012", "3264"},  // leading zeros keep their places
        {"3264", "0012"},
        {"9876543210", "5339957442"},  // the key starts over after its fourth digit
        {"3248", "0000"},
        // A text that spells 0 is transformed as "0", one character.
        {"0000", "3"},
        {"0000000000", "3"},
        {"", "3"},
        {"abc", "3"},
        {"0a7", "3"},
        // Outside the alphabet: the alphabet's first character, and the key moves on.
        {"12a4", "4082"},
        {"1-2", "485"},
        {"12ş4", "4082"},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(AnahtarlaDönüştür(QString::fromUtf8(d.metin), ŞifreAlfabesi, ŞifreAnahtarı), QString::fromUtf8(d.sonuç))
            << d.metin;
        EXPECT_EQ(ŞifreyiDönüştür(QString::fromUtf8(d.metin)), QString::fromUtf8(d.sonuç)) << d.metin;
    }
}

TEST(AnahtarlaDonustur, IsItsOwnInverseOnDigitTextsThatAreNotAllZeros)
{
    for (const char* pin : {"1234", "0012", "5555", "9999999999", "0000000001", "31415926", "1000"}) {
        const QString metin = QString::fromLatin1(pin);
        const QString saklanan = ŞifreyiDönüştür(metin);
        EXPECT_EQ(saklanan.size(), metin.size()) << pin;
        EXPECT_EQ(ŞifreyiDönüştür(saklanan), metin) << pin;
    }
    // Two different PINs never share their stored text.
    EXPECT_NE(ŞifreyiDönüştür(QStringLiteral("1234")), ŞifreyiDönüştür(QStringLiteral("1243")));
}

TEST(AnahtarlaDonustur, FollowsTheRotationsForAnyAlphabetAndKey)
{
    const struct { const char* metin; const char* alfabe; const char* anahtar; const char* sonuç; } durumlar[] = {
        // "abc" under key "b": a at 0, b at 1 gives index 1 - 0 = 1 "b", b gives 0 "a", c gives -1 = 2 "c".
        {"5abc", "abc", "b", "abac"},  // "5" spells 5, not 0: it is outside the alphabet
        {"7ab", "abc", "bca", "acc"},
        // A key character outside the alphabet adds nothing for its position.
        {"7ab", "abc", "xb", "ab"},
        {"123", "0123456789", "", ""},
        {"123", "", "7390", ""},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(AnahtarlaDönüştür(QString::fromUtf8(d.metin), QString::fromUtf8(d.alfabe), QString::fromUtf8(d.anahtar)),
                  QString::fromUtf8(d.sonuç))
            << d.metin << " " << d.alfabe << " " << d.anahtar;
}

class SifreKutusu : public ::testing::Test {
protected:
    SifreKutusu()
    {
        GenelDeğişkenleriSıfırla();
        auto* düzen = new QHBoxLayout(&pencere);
        düzen->addWidget(etiket);
        düzen->addWidget(kutu);
        düzen->addWidget(tamam);
        ŞifreKutusuDüzeni(kutu, etiket, Kural::F);
        controls::WindowKeys::of(&pencere)->setDefaultButton(tamam);
        QObject::connect(tamam, &QPushButton::clicked, [this] { ++basılma; });
        sürme::etkinGöster(pencere);
        sürme::odakla(kutu);
    }
    ~SifreKutusu() override { GenelDeğişkenleriSıfırla(); }

    QDialog pencere;
    QLabel* etiket = new QLabel(QStringLiteral("Şifre :"));
    QLineEdit* kutu = new QLineEdit;
    QPushButton* tamam = new QPushButton(QStringLiteral("Tamam"));
    int basılma = 0;
};

TEST_F(SifreKutusu, TakesDigitsOnlyTypedOrPastedAndAtMostTen)
{
    EXPECT_EQ(kutu->echoMode(), QLineEdit::Password);
    sürme::yaz(kutu, QStringLiteral("1a2 -3ş."));
    EXPECT_EQ(kutu->text(), QStringLiteral("123"));
    sürme::tuşaBas(kutu, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(kutu->text(), QStringLiteral("12"));

    // Pasted signs would otherwise all transform to the same digit, so that different PINs collide.
    QApplication::clipboard()->setText(QStringLiteral("34-56 x7"));
    kutu->paste();
    EXPECT_EQ(kutu->text(), QStringLiteral("1234567"));

    sürme::yaz(kutu, QStringLiteral("89012"));
    EXPECT_EQ(kutu->text(), QStringLiteral("1234567890"));
    EXPECT_EQ(basılma, 0);
}

TEST_F(SifreKutusu, EnterPressesTheDefaultButton)
{
    sürme::yaz(kutu, QStringLiteral("1234"));
    sürme::enter();
    EXPECT_EQ(basılma, 1);
    EXPECT_EQ(kutu->text(), QStringLiteral("1234"));
}

}  // namespace
