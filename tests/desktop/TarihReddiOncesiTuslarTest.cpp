// A date that does not exist typed at a typist's speed on a desktop with a window manager, a Return
// right behind its last digit: the refusal comes up as the last digit is read, and the Return, typed
// before the user could see it, does not answer it. A Return pressed once the user has read it does.
#include "app/shared/GirisKutusuKurallari.h"
#include "platform/controls/MessageBoxes.h"
#include "tests/desktop/Masaustu.h"
#include "tests/movements/HareketFixture.h"

#include <QDeadlineTimer>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <optional>

namespace {

class TarihReddiÖncesiTuşlar : public HareketTest {};

TEST_F(TarihReddiÖncesiTuşlar, AReturnTypedBeforeTheRefusalIsUpDoesNotAnswerIt)
{
    MASAÜSTÜ_GEREKLİ();
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty()) GTEST_SKIP() << "xdotool is not installed";
    const struct {
        const char* durum;
        QStringList tuşlar;  // what xdotool presses after "29022025" typed 100 ms apart, as a quick typist does
        bool görülür;        // the refusal is still up a second after the last key
    } durumlar[] = {
        {"Return at typing speed", {QStringLiteral("Return")}, true},
        {"Return after a pause", {QStringLiteral("sleep"), QStringLiteral("1.5"), QStringLiteral("key"), QStringLiteral("Return")}, false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.durum);
        auto& p = girişPenceresi();
        ASSERT_TRUE(masaüstü::yerleşmesiniBekle(p));
        p.activateWindow();
        p.GirişTarihiKutusu->setDate(QDate(2026, 12, 13));
        sürme::odakla(p.GirişTarihiKutusu);
        ASSERT_TRUE(masaüstü::bekle([&] { return p.isActiveWindow() && QApplication::focusWidget() == p.GirişTarihiKutusu; }));

        // The real box, looked at while it is up, and answered by the test when it outlasts the keys.
        controls::MessageBoxService* betikli = controls::installMessageBoxService(nullptr);
        QProcess klavye;
        QString gösterilen;
        bool görüldü = false;
        std::optional<QDeadlineTimer> sonra;
        QTimer gözcü;
        QObject::connect(&gözcü, &QTimer::timeout, [&] {
            auto* kutu = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (kutu) gösterilen = kutu->text();
            if (klavye.state() != QProcess::NotRunning) return;
            if (!sonra) sonra = QDeadlineTimer(1000);
            if (!sonra->hasExpired()) return;
            if (!kutu) {
                gözcü.stop();
                return;
            }
            görüldü = true;
            kutu->defaultButton()->click();
        });
        gözcü.start(20);
        QStringList argümanlar = {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("100")};
        for (const char rakam : QByteArrayLiteral("29022025")) argümanlar << QString(QLatin1Char(rakam));
        argümanlar << d.tuşlar;
        klavye.start(xdotool, argümanlar);
        const bool bitti = masaüstü::bekle([&] { return !gözcü.isActive(); }, 20000);
        controls::installMessageBoxService(betikli);

        EXPECT_TRUE(bitti);
        EXPECT_EQ(klavye.exitCode(), 0) << klavye.readAllStandardError().toStdString();
        EXPECT_EQ(gösterilen, TarihMesajı(QStringLiteral("29.02.2025")));
        EXPECT_EQ(görüldü, d.görülür);
        EXPECT_EQ(p.GirişTarihiKutusu->date(), QDate(2026, 12, 13));
        // Back in the date box once the window manager has given the window the focus again.
        EXPECT_TRUE(masaüstü::bekle([&] { return QApplication::focusWidget() == p.GirişTarihiKutusu; }));
        Formlar::HepsiniKaldır();
    }
}

}  // namespace
