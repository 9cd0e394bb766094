/*
 * Tests the program's start-up, first single steps and then the whole of Main, against fake host
 * facts, temporary folders and scripted dialogs. The tests on FrameTest call one step each and
 * look at the globals it sets and the boxes it shows. StartupBranches puts a database and a backup
 * written today in place and swaps the openers of the PIN prompt and the critical list for
 * recorders. Its tests then add settings, rows or locale facts, which must happen before Main, and
 * check which windows came up, in what order and over which owner. Since openers and flags are
 * global, tests set them first and the fixture puts the openers back.
 */
#include "app/frame/AnaForm.h"
#include "app/frame/BaslangicModulu.h"
#include "app/frame/GirisSifresiSorFormu.h"
#include "app/frame/KarsilamaFormu.h"
#include "app/frame/KomutPencereleri.h"
#include "app/frame/KritikStokUyarisi.h"
#include "app/frame/VeritabaniYukseltmeleri.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/shared/Pencere.h"
#include "platform/printing/PrinterService.h"
#include "platform/printing/RecordingCanvas.h"
#include "tests/app/StartupFixture.h"
#include "tests/support/QueuedKeys.h"
#include "tests/support/ScriptedModalRunner.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <utility>

namespace {

using controls::Icon;

// Both refusals are compared letter for letter, down to the curly apostrophe; StringTableTest
// expects the same texts under the numbers 15 and 20.
const QString kNeedsOsr2 =
    QStringLiteral("Programın çalışabilmesi için bilgisayarınızda Windows 95’in OSR2 sürümünün yüklü olması gerekiyor.");
const QString kNeedsNt4Sp3 = QStringLiteral(
    "Programın çalışabilmesi için bilgisayarınızda NT 4.0 ile \"Servis Pack 3\" veya daha yüksek bir sürümün yüklü olması "
    "gerekiyor.");

// The version also stands in the test of the whole start-up below and in StringTableTest, so a new
// version number changes all three.
TEST_F(FrameTest, TheWindowTitleCarriesTheProductAndTheVersion)
{
    EXPECT_EQ(PencereBaşlığınıOluştur(), QStringLiteral("Tamrek - Zelvora 1.24 (Sunucu)"));
}

TEST_F(FrameTest, TheVersionTestRefusesSystemsOlderThanWindows95Osr2AndNt4Sp3)
{
    // The rows pin each limit from both sides: build 67109974 is refused and 67109975 passes,
    // Service Pack 2 is refused and 3 passes. NT 3.51 is refused in spite of its Service Pack 5.
    // In the row with the zero character, the text counts as "Service Pack 1"; reading on to the 4
    // behind the zero could give 14 and let the system through.
    const struct {
        const char* name;
        sys::OsVersion version;
        bool nt;
        QString refusal;  // empty: the start-up goes on
    } cases[] = {
        {"Windows 95 before OSR2", {1, 4, 0, 67109974, {}}, false, kNeedsOsr2},
        {"Windows 95 OSR2", {1, 4, 0, 67109975, {}}, false, {}},
        {"Windows 98", {1, 4, 10, 67766222, {}}, false, {}},
        {"NT 3.51", {2, 3, 51, 1057, QStringLiteral("Service Pack 5")}, true, kNeedsNt4Sp3},
        {"NT 4.0 without a service pack", {2, 4, 0, 1381, {}}, true, kNeedsNt4Sp3},
        {"NT 4.0 SP2", {2, 4, 0, 1381, QStringLiteral("Service Pack 2")}, true, kNeedsNt4Sp3},
        {"NT 4.0 SP3", {2, 4, 0, 1381, QStringLiteral("Service Pack 3")}, true, {}},
        {"NT 4.0 SP6a", {2, 4, 0, 1381, QStringLiteral("Service Pack 6a")}, true, {}},
        {"NT 4.0, SP text cut at its zero", {2, 4, 0, 1381, QStringLiteral("Service Pack 1") + QChar(u'\0') + u'4'}, true,
         kNeedsNt4Sp3},
        {"Windows 2000", {2, 5, 0, 2195, {}}, true, {}},
        {"Windows 10", {2, 10, 0, 19045, {}}, true, {}},
        {"an unknown platform", {3, 1, 0, 0, {}}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessageBoxes asked;
        FakeOsFacts os(c.version);
        // The flag starts as the opposite of the value expected, so a check that leaves it alone
        // is noticed.
        const bool before = !c.nt;
        NTPlatformu = before;
        bool ended = false;
        try {
            WindowsSürümünüDenetle();
        } catch (const ProgramEnded&) {
            // A refusal arrives as an exception; catching it here lets the test go on to look at
            // the box shown before it.
            ended = true;
        }
        EXPECT_EQ(ended, !c.refusal.isEmpty());
        // For platform 3 the flag must keep its earlier value: nt is false in that row, so it
        // starts as true and has to stay true.
        const bool knownPlatform = c.version.platformId == 1 || c.version.platformId == 2;
        EXPECT_EQ(NTPlatformu, knownPlatform ? c.nt : before);
        // An assertion, because the lines below read the first box and need it to exist.
        ASSERT_EQ(asked.asked().size(), c.refusal.isEmpty() ? 0 : 1);
        if (c.refusal.isEmpty()) continue;
        EXPECT_EQ(asked.asked()[0].text, c.refusal);
        EXPECT_EQ(asked.asked()[0].icon, Icon::Critical);
        EXPECT_TRUE(asked.asked()[0].centred);
    }
}

// Every Linux host is a current system of the NT line, whatever its kernel's number: the host this
// test runs on, read as the program reads it, and kernels older and newer than it.
TEST_F(FrameTest, TheVersionTestPassesEveryLinuxHostAsACurrentNtSystem)
{
    const auto passes = [](const char* what) {
        SCOPED_TRACE(what);
        ScriptedMessageBoxes asked;
        // Cleared first, so that finding it true afterwards proves this very call set it.
        NTPlatformu = false;
        EXPECT_NO_THROW(WindowsSürümünüDenetle());
        EXPECT_TRUE(NTPlatformu);
        EXPECT_TRUE(asked.asked().isEmpty());
    };
    // No fake facts are made in this test yet, so this call reads the machine it runs on.
    passes("this host");
    // Taken as Windows numbers, 2.6 and 3.10 would lie below NT 4.0 and be refused; they pass only
    // because the kernel's number does not decide.
    for (const char* kernel : {"2.6.32-754.el6.x86_64", "3.10.0-1160.el7.x86_64", "4.4.0-19041-Microsoft", "4.19.0-25-amd64",
                               "5.15.167.4-microsoft-standard-WSL2", "6.1.0-18-amd64", ""}) {
        FakeOsFacts os(sys::linuxOsVersion(QString::fromLatin1(kernel)));
        passes(kernel);
    }
}

TEST_F(FrameTest, AnOlderFileGetsBothUpgradesOnceEachWithItsUncentredMessageTheFirstFirst)
{
    TestDatabase older(TestDatabase::File::Older);
    Veritabanı = older.openAnother();
    // The marks of a file not yet upgraded, asserted first so that the later counts mean
    // something: this query goes from 4 to 5 parameters and the relations from 7 to 6.
    ASSERT_EQ(Veritabanı->queryDef(QStringLiteral("GirisToplamiSorgusu")).parameterCount(), 4);
    ASSERT_EQ(Veritabanı->relationCount(), 7);

    VeritabanınıYükselt();

    ASSERT_EQ(boxes.texts(), (QStringList{QStringLiteral("Veritabanı dosyanız, Sürüm 1.21 ile uyumlu hale getirildi."),
                                          QStringLiteral("Veritabanı dosyanız, Sürüm 1.22 ile uyumlu hale getirildi.")}));
    for (const auto& box : boxes.asked()) {
        EXPECT_FALSE(box.centred);
        EXPECT_EQ(box.icon, Icon::Information);
        EXPECT_EQ(box.title, QStringLiteral("Zelvora"));
    }
    EXPECT_EQ(Veritabanı->queryDef(QStringLiteral("GirisToplamiSorgusu")).parameterCount(), 5);
    EXPECT_EQ(Veritabanı->queryDef(QStringLiteral("CikisToplamiSorgusu")).parameterCount(), 5);
    EXPECT_EQ(Veritabanı->relationCount(), 6);
    EXPECT_TRUE(Veritabanı->queryDef(QStringLiteral("CikisToplamiSorgusu"))
                    .sql()
                    .contains(QStringLiteral("ON UrunBilgileriTablosu.UrunNo = CikisIslemleriTablosu.UrunNo")));

    // A transfer's exit row holds a warehouse number in AliciFirmaNo, which the removed relation refused.
    Veritabanı->execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('D1', 'Merkez')"));
    Veritabanı->execute(QStringLiteral("INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi) VALUES ('U1', 'Vida')"));
    Veritabanı->execute(QStringLiteral("INSERT INTO GirisCikisYapanlarTablosu (GirisCikisYapanAdi) VALUES ('ALİ')"));
    // No firm numbered 77 is inserted here, so a relation tying AliciFirmaNo to the firms would
    // make this throw. Product, warehouse and person are given as 1, for the rows inserted just
    // above.
    EXPECT_NO_THROW(Veritabanı->execute(QStringLiteral(
        "INSERT INTO CikisIslemleriTablosu (AliciFirmaNo, UrunNo, DepoNo, CikisiYapan, CikisNedeni, IslemTarihi, "
        "CikisMiktari, GirisIslemNo) VALUES (77, 1, 1, 1, 99, #1/2/2026#, 1, 1)")));

    // The next start, on the same file, shows neither.
    Veritabanı = older.openAnother();
    // The recorder still holds the two boxes of the first run, so a count of 2 means that this run
    // added none.
    VeritabanınıYükselt();
    EXPECT_EQ(boxes.asked().size(), 2);
}

TEST_F(FrameTest, TheDeliveredFileNeedsNoUpgrade)
{
    TestDatabase delivered;
    Veritabanı = delivered.openAnother();
    // The SQL itself is kept, since a rewritten query could have the same number of parameters and
    // pass a mere count.
    const QString before = Veritabanı->queryDef(QStringLiteral("GirisToplamiSorgusu")).sql();
    VeritabanınıYükselt();
    EXPECT_TRUE(boxes.asked().isEmpty());
    EXPECT_EQ(Veritabanı->queryDef(QStringLiteral("GirisToplamiSorgusu")).sql(), before);
    EXPECT_EQ(Veritabanı->relationCount(), 6);
}

TEST_F(FrameTest, ThePrinterFlagFollowsTheInstalledPrintersAndAPrinterGetsItsFace)
{
    {
        printing::ScopedPrinterService none(std::make_unique<printing::PrinterService>(QList<printing::Printer>{}));
        // Starts as true, so the check has to clear it; the second half then starts from false and
        // has to see it set.
        YazıcıVar = true;
        YazıcılarıDenetle();
        EXPECT_FALSE(YazıcıVar);
    }
    // Ownership passes to whoever receives the unique_ptr from the factory below; this raw pointer
    // only serves to read the font afterwards. The factory must therefore run no more than once,
    // or two owners would delete the same canvas.
    auto* canvas = new printing::RecordingCanvas;
    printing::ScopedPrinterService one(std::make_unique<printing::PrinterService>(
        QList<printing::Printer>{{QStringLiteral("Ofis"), QStringLiteral("lpd://ofis"), true, {}}},
        [canvas](const printing::Printer&) { return std::unique_ptr<printing::Canvas>(canvas); }));
    YazıcılarıDenetle();
    EXPECT_TRUE(YazıcıVar);
    EXPECT_EQ(canvas->fontName(), QStringLiteral("Arial Tur"));
}

// The whole start-up on a machine whose database was written today.
class StartupBranches : public StartupTest {
protected:
    // Prepares a start-up that needs neither a restore nor an upgrade, with one warehouse and one
    // product but no critical limit; makeCritical adds that.
    StartupBranches()
    {
        placeDatabase(todayEarly());
        placeBackup(todayEarly());
        GirişŞifresiSorFormunuGöster() = [this](QWidget* sahip) {
            pinOwners.push_back(sahip);
        };
        KomutPenceresiAçıcısı(KomutPenceresi::KritikStokListesiFormu) = [this](const PencereMetinleri&, QWidget* sahip) {
            listOwners.push_back(sahip);
            // Keeps how many dialogs had been shown when the list opened, which tells their order.
            showingsBeforeList = static_cast<int>(runner.showings().size());
        };
        auto db = jet::Connection::open(database(), TestDatabase::sharedOptions());
        db->execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('D1', 'Merkez')"));
        db->execute(QStringLiteral("INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi) VALUES ('U1', 'Vida')"));
        // The inserts change the file's time, so it is set back to 00:00:01 today, the same as the
        // backup's.
        setWritten(database(), todayEarly());
    }
    // Puts the openers back and closes the main window while runner and printers still exist,
    // since members are destroyed only after this body. The deferred deletions are delivered here
    // so that the window does not outlive the test.
    ~StartupBranches() override
    {
        GirişŞifresiSorFormunuGöster() = std::move(realPrompt);
        KomutPenceresiAçıcısı(KomutPenceresi::KritikStokListesiFormu) = nullptr;
        if (AnaForm* window = AçıkAnaForm()) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Sets a limit of 5 for product 1 in warehouse 1, the rows the constructor inserts. Nothing is
    // brought into stock here, so the product falls below its limit. Must run before Main.
    void makeCritical()
    {
        auto db = jet::Connection::open(database(), TestDatabase::sharedOptions());
        db->execute(QStringLiteral("INSERT INTO KritikStokBilgileriTablosu (DepoNo, UrunNo, KritikStokMiktari) VALUES (1, 1, 5)"));
        setWritten(database(), todayEarly());
    }

    printing::ScopedPrinterService printers{std::make_unique<printing::PrinterService>(QList<printing::Printer>{})};
    ScriptedModalRunner runner;
    // Member initialisers run before the constructor's body, so this copy is taken before the
    // recorder replaces the prompt.
    std::function<void(QWidget*)> realPrompt = GirişŞifresiSorFormunuGöster();
    std::vector<QWidget*> pinOwners;
    const AçılışİşiKaydı kritikListeİşi = kritikStokListesininİşi();
    std::vector<QWidget*> listOwners;
    // Stays -1 as long as the list has not been opened.
    int showingsBeforeList = -1;
};

TEST_F(StartupBranches, WithAPinTheStartUpHandsOverToThePromptAndShowsNoCriticalListItself)
{
    // The row and the warning setting alone would bring up the list, as the test of job 33 shows;
    // here only the PIN setting keeps it away.
    makeCritical();
    AyarYaz(GirişŞifresiSorAnahtarı, QStringLiteral("-1"));
    AyarYaz(KritikStokUyarısıAnahtarı, QStringLiteral("1"));

    Main();

    ASSERT_EQ(pinOwners.size(), 1u);
    ASSERT_NE(AçıkAnaForm(), nullptr);
    EXPECT_EQ(pinOwners[0], AçıkAnaForm());
    EXPECT_TRUE(AçıkAnaForm()->isVisible()) << "the prompt comes over the main window";
    EXPECT_TRUE(listOwners.empty());
    EXPECT_TRUE(runner.showings().empty());
    // 0 means that no job was started; building the list would leave 33.
    EXPECT_EQ(İlerlemeİşKodu, 0);
    EXPECT_TRUE(GirişŞifresiSorulsun);
    EXPECT_TRUE(boxes.asked().isEmpty());
}

// Runs once, as the main window comes up.
class MainWindowShowing : public QObject {
public:
    // Installed on the application, the filter sees the events of every object in it, so no
    // pointer to the main window is needed beforehand.
    explicit MainWindowShowing(std::function<void(QWindow*)> step) : step_(std::move(step)) { qApp->installEventFilter(this); }
    ~MainWindowShowing() override { qApp->removeEventFilter(this); }
    MainWindowShowing(const MainWindowShowing&) = delete;
    MainWindowShowing& operator=(const MainWindowShowing&) = delete;

protected:
    // The step is moved out before it is called, so a further Show event, even one during the
    // step, finds it empty and does nothing. Returning false lets the event go on to its receiver.
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Show && step_ && dynamic_cast<AnaForm*>(receiver))
            std::exchange(step_, {})(static_cast<QWidget*>(receiver)->windowHandle());
        return false;
    }

private:
    std::function<void(QWindow*)> step_;
};

TEST_F(StartupBranches, ThePinTypedWhileTheProgramStartsReachesThePromptsBox)
{
    AyarYaz(GirişŞifresiSorAnahtarı, QStringLiteral("-1"));
    // Takes the constructor's recorder out again, as this test needs the real dialog. It is a
    // copy, so the destructor still has the original to put back.
    GirişŞifresiSorFormunuGöster() = realPrompt;
    // Typed as the main window comes up, before the prompt over it: the window system queues the
    // keys for the main window, which has the focus.
    const MainWindowShowing typing([](QWindow* window) { sürme::kuyruğaYaz(window, QStringLiteral("1234")); });
    QString typed;
    // Runs while the prompt is open. The keys come through the event queue, so it waits up to 2000
    // ms for all four, then copies the text for the checks made after the dialog has closed. The
    // cast relies on the prompt being the first dialog shown; the title is checked below.
    runner.then([&](QDialog& dialog) {
        const QLineEdit* box = static_cast<GirişŞifresiSorFormu&>(dialog).ŞifreKutusu;
        sürme::bekle([&] { return box->text().size() == 4; }, 2000);
        typed = box->text();
    });

    Main();

    ASSERT_EQ(runner.showings().size(), 1u);
    EXPECT_EQ(runner.showings()[0].title, QStringLiteral("Giriş Şifresi"));
    EXPECT_EQ(typed, QStringLiteral("1234"));
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(StartupBranches, WithoutAPinTheWarningBuildsTheCriticalListThroughJob33ThenShowsIt)
{
    // The same row and warning setting as in the PIN test, but without the PIN setting, so the
    // start-up goes on to the list itself.
    makeCritical();
    AyarYaz(KritikStokUyarısıAnahtarı, QStringLiteral("1"));

    Main();

    EXPECT_TRUE(pinOwners.empty());
    EXPECT_EQ(İlerlemeİşKodu, 33);
    ASSERT_EQ(runner.showings().size(), 1u);
    EXPECT_EQ(runner.showings()[0].title, QStringLiteral("Listeler Yükleniyor"));
    ASSERT_NE(AçıkAnaForm(), nullptr);
    EXPECT_EQ(runner.showings()[0].owner, AçıkAnaForm());
    ASSERT_EQ(listOwners.size(), 1u);
    EXPECT_EQ(listOwners[0], AçıkAnaForm());
    // One dialog, the progress window, had been shown when the list opened; 0 would mean that the
    // list came first.
    EXPECT_EQ(showingsBeforeList, 1);
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(StartupBranches, TheStartUpSetsTheStateEveryWindowReads)
{
    // No setting is written beforehand, so this is the path with neither prompt nor list.
    Main();

    EXPECT_TRUE(pinOwners.empty());
    EXPECT_TRUE(listOwners.empty());
    EXPECT_TRUE(runner.showings().empty()) << "warning setting missing: nothing is built";
    EXPECT_EQ(PencereBaşlığı, QStringLiteral("Tamrek - Zelvora 1.24 (Sunucu)"));
    EXPECT_EQ(ProgramKlasörü, programFolder());
    EXPECT_EQ(AyarUygulamaAdı, QStringLiteral("Tamrek\\Zelvora"));
    EXPECT_EQ(OdakRengi, QColor(10, 80, 220));
    EXPECT_TRUE(NTPlatformu);
    // Follows from the fixture's empty printer list, not from the machine the test runs on.
    EXPECT_FALSE(YazıcıVar);
    ASSERT_TRUE(Veritabanı);
    EXPECT_EQ(Veritabanı->relationCount(), 6);
    EXPECT_TRUE(boxes.asked().isEmpty());
    ASSERT_NE(AçıkAnaForm(), nullptr);
    EXPECT_TRUE(AçıkAnaForm()->isVisible());
    EXPECT_EQ(AçıkAnaForm()->windowTitle(), PencereBaşlığı);
    EXPECT_EQ(Formlar::Açık<KarşılamaFormu>(), nullptr) << "the main window's load unloads the splash";
}

TEST_F(StartupBranches, TheRegionalChecksWarnBehindTheSplashAndTheStartUpGoesOn)
{
    // Two mismatches give two boxes, the decimal symbol and the character set. Unlike a refused
    // Windows version, they do not end the start-up.
    locale.decimal = QStringLiteral(".");
    locale.turkishLetters = false;
    Main();
    EXPECT_EQ(boxes.asked().size(), 2);
    ASSERT_NE(AçıkAnaForm(), nullptr);
    EXPECT_TRUE(AçıkAnaForm()->isVisible());
}

TEST_F(StartupBranches, WithTheWarningOnButNoCriticalRowNothingIsShown)
{
    AyarYaz(KritikStokUyarısıAnahtarı, QStringLiteral("1"));
    Main();
    EXPECT_TRUE(runner.showings().empty());
    EXPECT_TRUE(listOwners.empty());
    // Shows that the setting was read as on, so the silence above comes from the missing row and
    // not from a warning left off.
    EXPECT_EQ(KritikStokUyarısıAyarı, 1);
}

}  // namespace
