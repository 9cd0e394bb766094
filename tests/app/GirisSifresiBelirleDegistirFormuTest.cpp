#include "app/frame/GirisSifresiBelirleDegistirFormu.h"
#include "tests/app/FrameFixture.h"
#include "tests/support/ScriptedModalRunner.h"
#include "tests/support/WidgetDriving.h"

#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using controls::Answer;
using controls::Icon;
using Pencere = GirişŞifresiBelirleDeğiştirFormu;

const QString kBoş = QStringLiteral("Lütfen, en az 4 rakamdan oluşan bir şifre giriniz!");
const QString kKısa = QStringLiteral("Şifre en az 4 rakam olmalıdır!");
const QString kDoğrulaBoş = QStringLiteral("Belirlediğiniz şifreyi doğrulamak için lütfen, yeniden yazınız!");
const QString kFarklı = QStringLiteral("Doğrulamak için girdiğiniz değer, şifreden farklı! Lütfen kontrol ediniz.");
const QString kKaldır = QStringLiteral("'Giriş Şifresi'ni kaldırmak istiyor musunuz?");
const QString kBelirleme = QStringLiteral("'Giriş Şifresi' belirlemek istemiyor musunuz?");

// The dialog opened by its command over a main window, driven by one action while it is up.
class SifreBelirleme : public FrameTest {
protected:
    void aç(const std::function<void(Pencere&)>& eylem)
    {
        runner.then([&](QDialog& d) { eylem(static_cast<Pencere&>(d)); });
        FormuGöster(Formlar::Al<Pencere>(), &anaForm);
    }
    // The PIN as a dialog of an earlier run left it.
    void şifreKonmuş(const QString& saklanan)
    {
        AyarYaz(GirişŞifresiSorAnahtarı, QStringLiteral("-1"));
        AyarYaz(GirişŞifresiAnahtarı, saklanan);
        GirişŞifresiSorulsun = true;
    }
    static QString sor() { return AyarOku(AyarlarBölümü, GirişŞifresiSorAnahtarı.anahtar, QStringLiteral("yok")); }
    static QString şifre() { return AyarOku(AyarlarBölümü, GirişŞifresiAnahtarı.anahtar, QStringLiteral("yok")); }

    QWidget anaForm;
    ScriptedModalRunner runner;
};

TEST_F(SifreBelirleme, ChecksInOrderAndPutsTheFocusInTheBoxNamed)
{
    const struct { const char* şifre; const char* doğrula; QString ileti; bool doğrulamaKutusunda; } durumlar[] = {
        {"", "", kBoş, false},
        {"", "1234", kBoş, false},
        {"123", "", kKısa, false},
        {"123", "123", kKısa, false},
        {"1234", "", kDoğrulaBoş, true},
        {"1234", "1235", kFarklı, true},
        {"12345", "1234", kFarklı, true},
    };
    for (const auto& d : durumlar) {
        ScriptedMessageBoxes kutular;
        bool açıkKaldı = false;
        QWidget* odak = nullptr;
        QLineEdit* beklenen = nullptr;
        aç([&](Pencere& p) {
            sürme::yaz(p.ŞifreKutusu, QString::fromLatin1(d.şifre));
            sürme::odakla(p.ŞifreDoğrulaKutusu);
            sürme::yaz(p.ŞifreDoğrulaKutusu, QString::fromLatin1(d.doğrula));
            sürme::tıkla(p.TamamDüğmesi);
            açıkKaldı = p.isVisible();
            odak = QApplication::focusWidget();
            beklenen = d.doğrulamaKutusunda ? p.ŞifreDoğrulaKutusu : p.ŞifreKutusu;
            EXPECT_EQ(p.ŞifreKutusu->text(), QString::fromLatin1(d.şifre));
        });
        EXPECT_EQ(kutular.texts(), QStringList{d.ileti}) << d.şifre << "/" << d.doğrula;
        ASSERT_EQ(kutular.asked().size(), 1);
        EXPECT_EQ(kutular.asked()[0].icon, Icon::Information);
        EXPECT_EQ(kutular.asked()[0].title, QStringLiteral("Zelvora"));
        EXPECT_TRUE(açıkKaldı);
        EXPECT_EQ(odak, beklenen) << d.şifre << "/" << d.doğrula;
        EXPECT_EQ(sor(), QStringLiteral("yok"));
        EXPECT_EQ(şifre(), QStringLiteral("yok"));
        EXPECT_FALSE(GirişŞifresiSorulsun);
    }
}

TEST_F(SifreBelirleme, SavesTheTransformedPinAndSwitchesThePromptOn)
{
    const struct { const char* pin; const char* saklanan; } durumlar[] = {
        {"1234", "4072"},
        {"0012", "3264"},
        {"9876543210", "5339957442"},
        {"0000", "3"},
    };
    for (const auto& d : durumlar) {
        ScriptedMessageBoxes kutular;
        QString başlık;
        aç([&](Pencere& p) {
            başlık = p.windowTitle();
            sürme::yaz(p.ŞifreKutusu, QString::fromLatin1(d.pin));
            sürme::enter();  // Enter moves nowhere in a PIN box: it presses Tamam
            sürme::odakla(p.ŞifreDoğrulaKutusu);
            sürme::yaz(p.ŞifreDoğrulaKutusu, QString::fromLatin1(d.pin));
            sürme::enter();
        });
        EXPECT_EQ(kutular.texts(), QStringList{kDoğrulaBoş});  // the first Enter, with nothing confirmed yet
        EXPECT_EQ(şifre(), QString::fromLatin1(d.saklanan)) << d.pin;
        EXPECT_EQ(sor(), QStringLiteral("-1"));
        EXPECT_TRUE(GirişŞifresiSorulsun);
        EXPECT_EQ(Formlar::Açık<Pencere>(), nullptr);
        // The first run sets a PIN; every later one changes it without asking for the old one.
        EXPECT_EQ(başlık, &d == durumlar ? QStringLiteral("Giriş Şifresi Belirle") : QStringLiteral("Giriş Şifresi Değiştir"));
    }
}

TEST_F(SifreBelirleme, CaptionsFollowWhetherAPinIsSet)
{
    OdakRengi = QColor(10, 80, 220);
    auto renk = [](const QLabel* etiket) { return etiket->palette().color(QPalette::WindowText); };
    for (bool konmuş : {false, true}) {
        GirişŞifresiSorulsun = konmuş;
        aç([&](Pencere& p) {
            EXPECT_EQ(p.windowTitle(), konmuş ? QStringLiteral("Giriş Şifresi Değiştir") : QStringLiteral("Giriş Şifresi Belirle"));
            EXPECT_EQ(p.Etiket[0]->text(), konmuş ? QStringLiteral("Yeni Şifre :") : QStringLiteral("Şifre :"));
            EXPECT_EQ(p.Etiket[1]->text(), QStringLiteral("Doğrula :"));
            EXPECT_EQ(p.İptalDüğmesi->text(), konmuş ? QStringLiteral("Şifreyi Kaldır") : QStringLiteral("İptal"));
            // The caption bar has room for the whole caption in bold, the icon and the buttons.
            QFont kalın = QFontDatabase::systemFont(QFontDatabase::TitleFont);
            kalın.setBold(true);
            EXPECT_GE(p.width(), QFontMetrics(kalın).horizontalAdvance(p.windowTitle()) + 100);
            EXPECT_EQ(QApplication::focusWidget(), p.ŞifreKutusu);
            // The box with the focus paints its label; leaving gives the label its colour back.
            EXPECT_EQ(renk(p.Etiket[0]), OdakRengi);
            sürme::odakla(p.ŞifreDoğrulaKutusu);
            EXPECT_EQ(renk(p.Etiket[1]), OdakRengi);
            EXPECT_EQ(renk(p.Etiket[0]), p.palette().color(QPalette::WindowText));
        });
    }
    EXPECT_TRUE(boxes.asked().isEmpty());  // the close box asks nothing and saves nothing
    EXPECT_EQ(sor(), QStringLiteral("yok"));
}

TEST_F(SifreBelirleme, TheSecondButtonRemovesOrDeclinesAfterItsQuestion)
{
    const struct {
        bool konmuş;
        bool esc;
        std::optional<Answer> yanıt;  // none: the default button
        QString soru;
        Answer varsayılan;
        bool açıkKalır;
        const char* sor;
        const char* şifre;
        bool sorulsun;
    } durumlar[] = {
        // A PIN is set: the button reads "Şifreyi Kaldır" and No is the default.
        {true, false, Answer::Yes, kKaldır, Answer::No, false, "0", "", false},
        {true, true, Answer::No, kKaldır, Answer::No, false, "-1", "4072", true},
        {true, true, std::nullopt, kKaldır, Answer::No, false, "-1", "4072", true},
        // No PIN yet: Yes declines for good, No keeps the dialog open.
        {false, false, Answer::Yes, kBelirleme, Answer::Yes, false, "0", "", false},
        {false, true, std::nullopt, kBelirleme, Answer::Yes, false, "0", "", false},
        {false, false, Answer::No, kBelirleme, Answer::Yes, true, "yok", "yok", false},
    };
    for (const auto& d : durumlar) {
        TemporarySettings temiz;
        ScriptedMessageBoxes kutular;
        if (d.yanıt) kutular.answer(*d.yanıt);
        GirişŞifresiSorulsun = false;
        if (d.konmuş) şifreKonmuş(QStringLiteral("4072"));
        bool açıkKaldı = false;
        aç([&](Pencere& p) {
            if (d.esc) sürme::esc();
            else sürme::tıkla(p.İptalDüğmesi);
            açıkKaldı = p.isVisible();
        });
        ASSERT_EQ(kutular.asked().size(), 1) << d.soru.toStdString();
        EXPECT_EQ(kutular.asked()[0].text, d.soru);
        EXPECT_EQ(kutular.asked()[0].icon, Icon::Question);
        EXPECT_EQ(kutular.asked()[0].buttons, controls::Buttons::YesNo);
        EXPECT_EQ(kutular.asked()[0].defaultAnswer, d.varsayılan);
        EXPECT_EQ(açıkKaldı, d.açıkKalır);
        EXPECT_EQ(sor(), QString::fromLatin1(d.sor));
        EXPECT_EQ(şifre(), QString::fromLatin1(d.şifre));
        EXPECT_EQ(GirişŞifresiSorulsun, d.sorulsun);
    }
}

// A store that cannot be written: the failed write is reported and the prompt is never left on
// without a stored PIN.
TEST_F(SifreBelirleme, AFailedWriteNeverLeavesThePromptOnWithoutAPin)
{
    QFile engel(settings.folder() + QStringLiteral("/Tamrek"));
    ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
    engel.close();

    aç([](Pencere& p) {
        sürme::yaz(p.ŞifreKutusu, QStringLiteral("1234"));
        sürme::odakla(p.ŞifreDoğrulaKutusu);
        sürme::yaz(p.ŞifreDoğrulaKutusu, QStringLiteral("1234"));
        sürme::tıkla(p.TamamDüğmesi);
    });
    ASSERT_EQ(boxes.asked().size(), 1);  // the error box, answered by going on
    EXPECT_EQ(boxes.asked()[0].title, QStringLiteral("Hata oluştu!"));
    EXPECT_TRUE(boxes.asked()[0].text.contains(QStringLiteral("\"GirisSifresi\" ayarı kaydedilemedi.")));
    EXPECT_FALSE(GirişŞifresiSorulsun);
    EXPECT_EQ(Formlar::Açık<Pencere>(), nullptr);

    // Removing: the prompt cannot be switched off, so the PIN it asks for is kept.
    ScriptedMessageBoxes kutular;
    kutular.answer(Answer::Yes).answer(Answer::Yes);
    GirişŞifresiSorulsun = true;
    aç([](Pencere& p) { sürme::tıkla(p.İptalDüğmesi); });
    ASSERT_EQ(kutular.asked().size(), 2);
    EXPECT_EQ(kutular.asked()[0].text, kKaldır);
    EXPECT_TRUE(kutular.asked()[1].text.contains(QStringLiteral("\"GirisSifresiSor\" ayarı kaydedilemedi.")));
    EXPECT_TRUE(GirişŞifresiSorulsun);
}

}  // namespace
