#include "tests/desktop/Masaustu.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/ScriptedModalRunner.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

namespace {

bool masaüstüVar = false;

// An X server of its own, on the first free display number, with openbox managing its windows.
class XSunucusu {
public:
    bool başlat()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (xvfb.isEmpty() || openbox.isEmpty() || !ev_.isValid()) return false;
        // The server writes the display number it took on the descriptor named.
        sunucu_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!sunucu_.waitForStarted()) return false;
        while (!sunucu_.canReadLine())
            if (!sunucu_.waitForReadyRead(10000)) return false;
        const QByteArray ekran = ':' + sunucu_.readLine().trimmed();
        qputenv("DISPLAY", ekran);
        // The window manager reads no configuration of the user running the tests.
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("HOME"), ev_.path());
        ortam.insert(QStringLiteral("XDG_CONFIG_HOME"), ev_.path());
        yönetici_.setProcessEnvironment(ortam);
        yönetici_.start(openbox, {QStringLiteral("--sm-disable")});
        return yönetici_.waitForStarted();
    }
    ~XSunucusu()
    {
        for (QProcess* süreç : {&yönetici_, &sunucu_}) {
            süreç->terminate();
            if (!süreç->waitForFinished(3000)) süreç->kill();
            süreç->waitForFinished(3000);
        }
    }

private:
    QTemporaryDir ev_;
    QProcess sunucu_;
    QProcess yönetici_;
};

// The window manager frames a window once it has taken over the screen. A window shown in the
// moment before openbox takes over can stay unframed for good (seen with several desktops starting
// at once on a busy machine): a new window is tried then.
bool yöneticiHazır()
{
    for (int deneme = 0; deneme < 6; ++deneme) {
        QWidget pencere;
        pencere.show();
        if (masaüstü::bekle([&] { return pencere.windowHandle()->isExposed() && !pencere.windowHandle()->frameMargins().isNull(); },
                            5000))
            return true;
    }
    return false;
}

}  // namespace

bool masaüstü::var()
{
    return masaüstüVar;
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<XSunucusu> sunucu;
    if (!GTEST_FLAG_GET(list_tests)) {
        sunucu = std::make_unique<XSunucusu>();
        masaüstüVar = sunucu->başlat();
    }
    qputenv("QT_QPA_PLATFORM", masaüstüVar ? "xcb" : "offscreen");
    QApplication app(argc, argv);
    if (masaüstüVar && !yöneticiHazır()) {
        std::fprintf(stderr, "the window manager did not frame a window\n");
        return 1;
    }
    // A box or a modal window that a test did not script fails that test instead of waiting for a user.
    ScriptedMessageBoxes unscriptedBoxes(ScriptedMessageBoxes::Unread::FailAtOnce);
    ScriptedModalRunner unscriptedWindows;
    return RUN_ALL_TESTS();
}
