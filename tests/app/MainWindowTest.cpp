/*
 * Checks the main window from its start to its close, together with the screen test made before
 * it. Most cases call load, which creates the window and runs its load step, then look at its
 * menus, toolbar and status bar or close it and read the stored settings. The placement cases work
 * through those settings: they are written before load or read after closeWindow, in twips, 15 to
 * a pixel at 96 dots per inch. The caption, the PIN flag and the clock are set by the tests, so
 * what the window shows is known beforehand.
 */
#include "app/frame/AnaForm.h"
#include "app/frame/KarsilamaFormu.h"
#include "app/shared/Pencere.h"
#include "tests/app/FrameFixture.h"
#include "tests/app/RuntimeFolder.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace {

const QString kSmallScreen =
    QStringLiteral("Bu programın çalışması için ekran çözünürlüğünüzün en az\n800 x 600 piksel olması gerekiyor!");

// What counts is the height scaled to 96 dots per inch, not the number of pixels. At 120 dpi, 768
// pixels are worth 614 and pass, while 600 are worth 480 and fail. The width is not tested, so 320
// x 600 passes although the message speaks of 800.
TEST_F(FrameTest, TheScreenTestRefusesAScreenLowerThan600PixelsAt96DotsPerInch)
{
    const struct {
        QSize pixels;
        double dpi;
        bool passes;
    } cases[] = {
        {{800, 600}, 96, true},   {{800, 599}, 96, false}, {{1024, 768}, 120, true},
        {{800, 600}, 120, false}, {{1024, 576}, 96, false}, {{320, 600}, 96, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixels.width() << "x" << c.pixels.height() << " at " << c.dpi);
        // A new set of boxes for each screen, so that the texts compared below come from this
        // screen alone.
        ScriptedMessageBoxes asked;
        bool ended = false;
        try {
            // A refusal shows its message and then ends the program, which arrives here as an
            // exception.
            EkranıDenetle({c.pixels, c.dpi});
        } catch (const ProgramEnded&) {
            ended = true;
        }
        EXPECT_EQ(ended, !c.passes);
        EXPECT_EQ(asked.texts(), c.passes ? QStringList() : QStringList{kSmallScreen});
        // A screen that passes asks nothing, so there is no first box to look at.
        if (!c.passes) {
            EXPECT_EQ(asked.asked()[0].icon, controls::Icon::Exclamation);
        }
    }
}

class MainWindow : public FrameTest {
protected:
    // The window takes its caption from this global, so it is set before a case loads the window.
    MainWindow() { PencereBaşlığı = QStringLiteral("Tamrek - Zelvora 1.24 (Sunucu)"); }
    // Runs before the members are destroyed, so the window is closed while the runtime folder and
    // the fixed clock still exist.
    ~MainWindow() override { closeWindow(); }

    // The window is created without an owner and is deleted through its own close, see
    // closeWindow; the reference is good until then. The load step is called directly, and the
    // events it leaves behind are handled before a case looks at the window.
    AnaForm& load()
    {
        auto* window = new AnaForm;
        window->MDIForm_Load();
        QCoreApplication::processEvents();
        return *window;
    }
    // Does nothing if no window is open, so a case may close the window itself and the destructor
    // can still call this. The deferred delete is sent by hand because no event loop runs here to
    // carry it out.
    void closeWindow()
    {
        if (AnaForm* window = AçıkAnaForm()) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // "yok" comes back for a key that was never written, which lets a case prove that closing left
    // it alone.
    static QString stored(const QString& key) { return AyarOku(AyarlarBölümü, key, QStringLiteral("yok")); }

    TemporaryRuntimeFolder runtime;
    FixedClock clock{QDate(2026, 3, 5)};
};

TEST_F(MainWindow, TheMenusHoldTheirItemsInOrderWithSeparatorsKeysAndIcons)
{
    AnaForm& window = load();
    // separatorAbove and icon tell whether the item has a line over it and a picture; an empty key
    // means no shortcut.
    struct Item {
        int id;
        const char* caption;
        QKeySequence key;
        bool separatorAbove;
        bool icon;
    };
    const struct {
        const char* title;
        std::vector<Item> items;
    } menus[] = {
        {"&Program", {{300, "Giriş Şifresi Belirle...", QKeySequence("Ctrl+G"), false, true}, {304, "Çıkış", {}, true, false}}},
        {"&Stok İşlemleri",
         {{101, "Ürün İşlemleri...", QKeySequence("Ctrl+U"), false, true},
          {102, "Depo İşlemleri...", QKeySequence("Ctrl+D"), false, false},
          {103, "Satıcı Firma İşlemleri...", {}, false, false},
          {104, "Alıcı Firma (Müşteri) İşlemleri...", {}, false, false},
          {105, "Stoğa (Depoya) Giriş...", QKeySequence("F2"), true, true},
          {106, "Stoktan (Depodan) Çıkış...", QKeySequence("F3"), false, true},
          {107, "Depodan Depoya Transfer...", QKeySequence("F4"), false, false},
          {108, "Stok Hareketleri", {}, true, false},
          {111, "Kritik Stok Belirleme...", QKeySequence("Ctrl+K"), true, true}}},
        {"&Listeler",
         {{201, "Güncel Stok Listesi...", QKeySequence("F5"), false, true},
          {202, "Çıkış Nedenine Göre Stok Listesi...", QKeySequence("F6"), true, false},
          {203, "Satıcı Firmalara Göre Stok Listesi", {}, false, false},
          {204, "Alıcı Firmalara Göre Stok Listesi", {}, false, false},
          {205, "Kritik Stok Listesi", QKeySequence("F7"), true, false},
          {206, "Giriş İşlemleri Listesi...", QKeySequence("F8"), true, true},
          {207, "Çıkış İşlemleri Listesi...", QKeySequence("F9"), false, true},
          {208, "İade Edilen Ürünler Listesi", {}, true, false}}},
        {"&Yardım", {{302, "Hata Bildirme...", {}, false, false}, {303, "Hakkında", {}, false, false}}},
    };
    const QList<QAction*> bar = window.menuBar()->actions();
    ASSERT_EQ(bar.size(), 4);
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(bar[m]->text(), QString::fromUtf8(menus[m].title));
        // Separators are actions in the menu's list too. They are taken out here and remembered as
        // a mark on the item that follows, so that the rest can be compared with the table one by
        // one.
        QList<QAction*> entries = bar[m]->menu()->actions();
        std::vector<const QAction*> items;
        std::vector<bool> separated;
        bool separator = false;
        for (QAction* a : entries) {
            if (a->isSeparator()) {
                separator = true;
                continue;
            }
            items.push_back(a);
            separated.push_back(separator);
            separator = false;
        }
        // Must stop the case on a difference, since the loop below uses one index for both lists.
        ASSERT_EQ(items.size(), menus[m].items.size()) << menus[m].title;
        for (size_t i = 0; i < items.size(); ++i) {
            const Item& want = menus[m].items[i];
            SCOPED_TRACE(want.id);
            // The same object, not just an equal caption: Komut must find by number the action
            // that sits in the menu.
            EXPECT_EQ(items[i], window.Komut(want.id));
            EXPECT_EQ(items[i]->text(), QString::fromUtf8(want.caption));
            EXPECT_EQ(items[i]->shortcut(), want.key);
            EXPECT_EQ(separated[i], want.separatorAbove);
            EXPECT_EQ(!items[i]->icon().isNull(), want.icon);
            EXPECT_TRUE(items[i]->isEnabled() && items[i]->isVisible() && !items[i]->isCheckable());
        }
    }
    // 108 opens a submenu; its items 109 and 110 do not stand in the menu itself and are therefore
    // missing from the table above.
    const QList<QAction*> submenu = window.Komut(108)->menu()->actions();
    ASSERT_EQ(submenu.size(), 2);
    EXPECT_EQ(submenu[0], window.Komut(109));
    EXPECT_EQ(submenu[0]->text(), QStringLiteral("Ürünlere Göre Stok Hareketleri"));
    EXPECT_EQ(submenu[0]->shortcut(), QKeySequence("Ctrl+H"));
    EXPECT_FALSE(submenu[0]->icon().isNull());
    EXPECT_EQ(submenu[1], window.Komut(110));
    EXPECT_EQ(submenu[1]->text(), QStringLiteral("Giriş-Çıkış Yapanlara Göre Stok Hareketleri"));
    EXPECT_TRUE(submenu[1]->icon().isNull());
}

TEST_F(MainWindow, TheToolbarStatusBarCaptionAndIconAreBuiltAtLoad)
{
    AnaForm& window = load();
    EXPECT_EQ(window.windowTitle(), PencereBaşlığı);
    EXPECT_FALSE(window.windowIcon().isNull());

    ASSERT_NE(window.Standart, nullptr);
    EXPECT_EQ(window.Standart->windowTitle(), QStringLiteral("Standart"));
    EXPECT_EQ(window.toolBarArea(window.Standart), Qt::TopToolBarArea);
    EXPECT_EQ(window.Standart->iconSize(), QSize(48, 48));
    const QStringList captions = {QStringLiteral("Tanımlamalar"), QStringLiteral("Giriş İşlemleri"),
                                  QStringLiteral("Çıkış İşlemleri"), QStringLiteral("Hareketler")};
    const QList<QAction*> buttons = window.Standart->actions();
    ASSERT_EQ(buttons.size(), 4);
    for (int i = 0; i < 4; ++i) {
        // The buttons are commands of their own, 400 to 403, and not the menu's actions shown
        // again.
        EXPECT_EQ(buttons[i], window.Komut(400 + i));
        EXPECT_EQ(buttons[i]->text(), captions[i]);
        // The toolbar's pictures exist in 48 pixels only and the menu's in 16, so neither is
        // scaled from the other.
        EXPECT_EQ(buttons[i]->icon().availableSizes(), QList<QSize>{QSize(48, 48)});
        // Two actions with the same key in one window would make the shortcut ambiguous in Qt, so
        // the keys stay with the menu.
        EXPECT_TRUE(buttons[i]->shortcut().isEmpty());
    }
    EXPECT_EQ(window.Komut(101)->icon().availableSizes(), QList<QSize>{QSize(16, 16)});

    EXPECT_TRUE(window.statusBar()->isVisible());
    ASSERT_NE(window.TarihBölmesi, nullptr);
    // The date of the fixed clock, day first, after three blanks.
    EXPECT_EQ(window.TarihBölmesi->text(), QStringLiteral("   05.03.2026"));
    EXPECT_EQ(window.TarihBölmesi->width(), 80);
    EXPECT_TRUE(window.statusBar()->currentMessage().isEmpty());
}

TEST_F(MainWindow, ThePinCommandsCaptionFollowsWhetherAPinIsSetAtEachActivation)
{
    AnaForm& window = load();
    window.activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.Komut(300)->text(), QStringLiteral("Giriş Şifresi Belirle..."));
    // Setting the flag changes no caption by itself. The window is already active and would get no
    // new activation, so the handler is called directly.
    GirişŞifresiSorulsun = true;
    window.MDIForm_Activate();
    EXPECT_EQ(window.Komut(300)->text(), QStringLiteral("Giriş Şifresi Değiştir..."));
}

TEST_F(MainWindow, LoadingEndsTheHourglassAndUnloadsTheSplash)
{
    FakeLocaleFacts turkish;
    Formlar::Al<KarşılamaFormu>().Göster();
    // Makes sure that the splash did set the hourglass; otherwise the check after loading would
    // prove nothing.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    AnaForm& window = load();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Formlar::Açık<KarşılamaFormu>(), nullptr);
}

TEST_F(MainWindow, ClosingUnloadsEveryWindow)
{
    // A type of its own for this case, as Formlar looks windows up by type.
    class Dialog : public Pencere {};
    load();
    Formlar::Al<Dialog>().show();
    closeWindow();
    EXPECT_EQ(Formlar::Açık<Dialog>(), nullptr);
    EXPECT_EQ(AçıkAnaForm(), nullptr);
}

TEST_F(MainWindow, FirstStartTakesTheScreenBasedPlacementAndClosingNormalWritesAllFive)
{
    const EkranÖlçüleri screen = BirincilEkran();
    // The sums below take 15 twips to a pixel, which holds at 96 dots per inch.
    ASSERT_EQ(screen.dpi, 96);
    AnaForm& window = load();
    EXPECT_EQ(window.windowState(), Qt::WindowNoState);
    // The full screen height less 400 twips. On a screen of 600 pixels that is 9000 - 400 = 8600
    // twips, or 573 pixels after rounding.
    const int height = static_cast<int>(std::lround((screen.yükseklikTwips() - 400) / 15));
    EXPECT_EQ(window.frameGeometry(), QRect(0, 0, screen.piksel.width(), height));

    // Moves the window by two different distances, so that a mix-up of top and left would show in
    // the stored values.
    window.setGeometry(window.geometry().translated(30, 45));
    // Taken before the close deletes the window. The stored figures include the frame, not just
    // the inner area.
    const QRect outer = window.frameGeometry();
    closeWindow();
    EXPECT_EQ(stored(QStringLiteral("Yukseklik")), QString::number(outer.height() * 15));
    EXPECT_EQ(stored(QStringLiteral("Genislik")), QString::number(outer.width() * 15));
    EXPECT_EQ(stored(QStringLiteral("UstBosluk")), QString::number(outer.top() * 15));
    EXPECT_EQ(stored(QStringLiteral("SolBosluk")), QString::number(outer.left() * 15));
    EXPECT_EQ(stored(QStringLiteral("BaslamaKonumu")), QStringLiteral("0"));

    EXPECT_EQ(load().frameGeometry(), outer) << "the next start takes the stored placement";
}

TEST_F(MainWindow, AStoredPlacementIsAppliedAsReadEvenOutsideTheScreen)
{
    AyarYaz(AyarlarBölümü, QStringLiteral("Yukseklik"), QStringLiteral("4500"));
    AyarYaz(AyarlarBölümü, QStringLiteral("Genislik"), QStringLiteral("6000,5"));
    AyarYaz(AyarlarBölümü, QStringLiteral("UstBosluk"), QStringLiteral("15000"));
    AyarYaz(AyarlarBölümü, QStringLiteral("SolBosluk"), QStringLiteral("30000"));
    // Left 30000 / 15 = 2000, top 15000 / 15 = 1000, height 4500 / 15 = 300. The width 6000,5 is
    // read with its decimal comma and gives 400 pixels after rounding. The place is not pulled
    // back onto the screen.
    EXPECT_EQ(load().frameGeometry(), QRect(2000, 1000, 400, 300));
}

TEST_F(MainWindow, ClosingMaximisedWritesOnlyTheStateAndTheNextStartOpensMaximised)
{
    // Gives the height a value that a write at closing would replace; the width is left unset for
    // the same check.
    AyarYaz(AyarlarBölümü, QStringLiteral("Yukseklik"), QStringLiteral("4500"));
    AnaForm& window = load();
    window.showMaximized();
    QCoreApplication::processEvents();
    closeWindow();
    // 2 stands for maximised, as 0 does for a normal window.
    EXPECT_EQ(stored(QStringLiteral("BaslamaKonumu")), QStringLiteral("2"));
    EXPECT_EQ(stored(QStringLiteral("Yukseklik")), QStringLiteral("4500"));
    EXPECT_EQ(stored(QStringLiteral("Genislik")), QStringLiteral("yok"));

    AnaForm& again = load();
    EXPECT_TRUE(again.windowState().testFlag(Qt::WindowMaximized));
    // A maximised start does not apply the stored height of 4500 twips, which would be 300 pixels;
    // leaving that state shows the size underneath.
    again.showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(again.size(), QSize(632, 446)) << "restored, it takes the size it was created with";
}

TEST_F(MainWindow, ClosingMinimisedWritesNothing)
{
    // The window starts maximised from this value. If closing it minimised wrote the state, the 2
    // would be replaced.
    AyarYaz(AyarlarBölümü, QStringLiteral("BaslamaKonumu"), QStringLiteral("2"));
    AnaForm& window = load();
    window.showMinimized();
    QCoreApplication::processEvents();
    closeWindow();
    EXPECT_EQ(stored(QStringLiteral("BaslamaKonumu")), QStringLiteral("2"));
    EXPECT_EQ(stored(QStringLiteral("Yukseklik")), QStringLiteral("yok"));
}

TEST_F(MainWindow, AStoredValueThatIsNotANumberShowsTheErrorBoxAndKeepsWhatTheWindowHad)
{
    AyarYaz(AyarlarBölümü, QStringLiteral("BaslamaKonumu"), QStringLiteral("tam"));
    AyarYaz(AyarlarBölümü, QStringLiteral("Genislik"), QStringLiteral("geniş"));
    AyarYaz(AyarlarBölümü, QStringLiteral("Yukseklik"), QStringLiteral("4500"));
    // Each of the two unreadable values brings its own error box. The answers must be waiting
    // before load, which asks while it runs.
    boxes.answer(controls::Answer::Yes).answer(controls::Answer::Yes);
    AnaForm& window = load();
    ASSERT_EQ(boxes.asked().size(), 2);
    // 13 is Visual Basic's type mismatch, raised by turning a text into a number.
    EXPECT_TRUE(boxes.asked()[0].text.contains(QStringLiteral("Hata Kodu: 13")));
    EXPECT_EQ(window.windowState(), Qt::WindowNoState);
    // The height was readable and is still applied, 4500 / 15 = 300: one bad value does not stop
    // the others.
    EXPECT_EQ(window.frameGeometry().height(), 300);
}

}  // namespace
