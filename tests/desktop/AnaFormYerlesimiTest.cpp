#include "app/frame/AnaForm.h"
#include "tests/app/FrameFixture.h"
#include "tests/app/RuntimeFolder.h"
#include "tests/desktop/Masaustu.h"
#include "tests/support/TemporarySettings.h"

#include <QScreen>
#include <optional>

namespace {

// The main window under a window manager, which frames it with a caption bar and borders.
class AnaFormYerleşimi : public FrameTest {
protected:
    AnaFormYerleşimi() { PencereBaşlığı = QStringLiteral("Tamrek - Zelvora 1.24 (Sunucu)"); }
    ~AnaFormYerleşimi() override { kapat(); }

    // A start: the window loaded and framed; its outer rectangle as the screen shows it.
    static QRect başlat()
    {
        auto* pencere = new AnaForm;
        pencere->MDIForm_Load();
        EXPECT_TRUE(masaüstü::yerleşmesiniBekle(*pencere));
        return pencere->frameGeometry();
    }
    static void kapat()
    {
        if (AnaForm* pencere = AçıkAnaForm()) pencere->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TemporaryRuntimeFolder runtime;
    FixedClock clock{QDate(2026, 3, 5)};
};

TEST_F(AnaFormYerleşimi, TheFirstStartShowsTheWholeWindowCaptionBarIncluded)
{
    MASAÜSTÜ_GEREKLİ();
    const QRect ekran = QGuiApplication::primaryScreen()->geometry();
    const QRect dış = başlat();
    EXPECT_TRUE(ekran.contains(dış)) << testing::PrintToString(dış);
    // The whole screen wide, its height less the strip of 400 twips left free at the bottom.
    EXPECT_EQ(dış, QRect(0, 0, ekran.width(), ekran.height() - 27));
    EXPECT_GT(AçıkAnaForm()->geometry().top(), dış.top()) << "the caption bar stands above the inner area";
}

TEST_F(AnaFormYerleşimi, StartCloseStartLeavesThePlacementAsItWas)
{
    MASAÜSTÜ_GEREKLİ();
    const struct {
        const char* durum;
        std::optional<QRect> kayıtlı;  // the outer rectangle stored by an earlier run
    } durumlar[] = {
        {"first start", std::nullopt},
        {"stored placement", QRect(120, 90, 700, 500)},
        {"stored at the screen's corner", QRect(0, 0, 640, 480)},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.durum);
        TemporarySettings ayarlar;
        if (d.kayıtlı) {
            AyarYaz(AyarlarBölümü, QStringLiteral("SolBosluk"), QString::number(d.kayıtlı->left() * 15));
            AyarYaz(AyarlarBölümü, QStringLiteral("UstBosluk"), QString::number(d.kayıtlı->top() * 15));
            AyarYaz(AyarlarBölümü, QStringLiteral("Genislik"), QString::number(d.kayıtlı->width() * 15));
            AyarYaz(AyarlarBölümü, QStringLiteral("Yukseklik"), QString::number(d.kayıtlı->height() * 15));
        }
        const QRect ilk = başlat();
        if (d.kayıtlı) {
            EXPECT_EQ(ilk, *d.kayıtlı) << "the stored rectangle is the outer one";
        }
        kapat();
        for (int kez = 1; kez <= 3; ++kez) {
            SCOPED_TRACE(kez);
            EXPECT_EQ(başlat(), ilk);
            kapat();
        }
    }
}

}  // namespace
