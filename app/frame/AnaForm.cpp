/*
 * Runs the program's main window: menu choices, shortcuts and toolbar clicks become command
 * numbers for KomutuÇalıştır. MDIForm_Load has to follow the constructor, since it fills
 * komutlar_, reads the stored placement and shows the window. The placement is stored in twips for
 * the outer frame, and istenenDış_ holds it until the frame's margins are known. Closing goes
 * through closeEvent, which saves the placement before the open windows are unloaded.
 */
#include "app/frame/AnaForm.h"

#include "app/frame/KarsilamaFormu.h"
#include "app/frame/KomutDagitici.h"
#include "app/shared/Ayarlar.h"
#include "app/shared/HataMesaji.h"
#include "app/shared/Mesajlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/shared/Pencere.h"
#include "app/shared/Resimler.h"
#include "platform/system/Clock.h"
#include "platform/system/ImmediateEnd.h"
#include "platform/system/Regional.h"
#include "platform/system/SingleInstance.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QWindow>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Turns null by itself when the window is destroyed, so AçıkAnaForm never returns a dangling
// pointer.
QPointer<AnaForm> açıkAnaForm;

// The normal size a window opened maximised takes when the user restores it: 9480 x 6690 twips.
const QSize kİlkBoyut(632, 446);
// The strip the default placement leaves free at the bottom of the screen.
constexpr double kAltŞerit = 400;

struct MenüÖğesi {
    int komutNo;
    QString başlık;
    // Puts a separator above the item: 105 starts a new group below 104.
    bool ayraç = false;
    std::vector<MenüÖğesi> alt = {};  // the items of a submenu entry
};

struct Menü {
    QString başlık;
    std::vector<MenüÖğesi> öğeler;
};

// The numbers are the keys of komutlar_, shared with the toolbar's 400 to 403, so a number used
// twice would hide the earlier action from Komut.
const std::vector<Menü>& menüler()
{
    static const std::vector<Menü> tablo = {
        {QStringLiteral("&Program"),
         {{300, QStringLiteral("Giriş Şifresi Belirle/Değiştir...")}, {304, QStringLiteral("Çıkış"), true}}},
        {QStringLiteral("&Stok İşlemleri"),
         {{101, QStringLiteral("Ürün İşlemleri...")},
          {102, QStringLiteral("Depo İşlemleri...")},
          {103, QStringLiteral("Satıcı Firma İşlemleri...")},
          {104, QStringLiteral("Alıcı Firma (Müşteri) İşlemleri...")},
          {105, QStringLiteral("Stoğa (Depoya) Giriş..."), true},
          {106, QStringLiteral("Stoktan (Depodan) Çıkış...")},
          {107, QStringLiteral("Depodan Depoya Transfer...")},
          {108,
           QStringLiteral("Stok Hareketleri"),
           true,
           {{109, QStringLiteral("Ürünlere Göre Stok Hareketleri")},
            {110, QStringLiteral("Giriş-Çıkış Yapanlara Göre Stok Hareketleri")}}},
          {111, QStringLiteral("Kritik Stok Belirleme..."), true}}},
        {QStringLiteral("&Listeler"),
         {{201, QStringLiteral("Güncel Stok Listesi...")},
          {202, QStringLiteral("Çıkış Nedenine Göre Stok Listesi..."), true},
          {203, QStringLiteral("Satıcı Firmalara Göre Stok Listesi")},
          {204, QStringLiteral("Alıcı Firmalara Göre Stok Listesi")},
          {205, QStringLiteral("Kritik Stok Listesi"), true},
          {206, QStringLiteral("Giriş İşlemleri Listesi..."), true},
          {207, QStringLiteral("Çıkış İşlemleri Listesi...")},
          {208, QStringLiteral("İade Edilen Ürünler Listesi"), true}}},
        {QStringLiteral("&Yardım"), {{302, QStringLiteral("Hata Bildirme...")}, {303, QStringLiteral("Hakkında")}}},
    };
    return tablo;
}

// Ctrl+K runs "Kritik Stok Belirleme..."; "Çıkış" keeps the window's own close keys.
const std::vector<std::pair<QKeySequence, int>>& tuşlar()
{
    // Every number here must belong to a menu entry, because menüleriKur uses the action it looks
    // up without testing it for null.
    static const std::vector<std::pair<QKeySequence, int>> tablo = {
        {QKeySequence(Qt::CTRL | Qt::Key_U), 101}, {QKeySequence(Qt::CTRL | Qt::Key_D), 102},
        {QKeySequence(Qt::Key_F2), 105},           {QKeySequence(Qt::Key_F3), 106},
        {QKeySequence(Qt::Key_F4), 107},           {QKeySequence(Qt::CTRL | Qt::Key_H), 109},
        {QKeySequence(Qt::CTRL | Qt::Key_K), 111}, {QKeySequence(Qt::Key_F5), 201},
        {QKeySequence(Qt::Key_F6), 202},           {QKeySequence(Qt::Key_F7), 205},
        {QKeySequence(Qt::Key_F8), 206},           {QKeySequence(Qt::Key_F9), 207},
        {QKeySequence(Qt::CTRL | Qt::Key_G), 300},
    };
    return tablo;
}

const std::vector<std::pair<int, QString>>& araÇubuğuDüğmeleri()
{
    static const std::vector<std::pair<int, QString>> tablo = {
        {400, QStringLiteral("Tanımlamalar")},
        {401, QStringLiteral("Giriş İşlemleri")},
        {402, QStringLiteral("Çıkış İşlemleri")},
        {403, QStringLiteral("Hareketler")},
    };
    return tablo;
}

bool normalDurumda(Qt::WindowStates durum)
{
    // Only these three bits count; Qt::WindowActive may be set as well, and an active window of
    // ordinary size is still normal.
    return !(durum & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

// A failed save never keeps the program from closing.
void hataGözetmedenYaz(const QString& anahtar, double twips)
{
    HatasızAdım([&] { AyarYaz(AyarlarBölümü, anahtar, OndalıkMetin(twips)); });
}

}  // namespace

EkranÖlçüleri BirincilEkran()
{
    const QScreen* ekran = QGuiApplication::primaryScreen();
    if (!ekran) return {};
    return {ekran->geometry().size(), ekran->logicalDotsPerInchY()};
}

void EkranıDenetle(const EkranÖlçüleri& ekran)
{
    // Fifteen twips make a pixel at 96 dpi: 9000 twips give 600 and pass, 8985 give 599 and end
    // the program.
    if (static_cast<float>(ekran.yükseklikTwips() / 15) >= 600) return;
    MesajGöster(QStringLiteral("Bu programın çalışması için ekran çözünürlüğünüzün en az\n800 x 600 piksel olması gerekiyor!"),
                controls::Icon::Exclamation);
    sys::endProgramNow();
}

AnaForm* AçıkAnaForm()
{
    return açıkAnaForm.data();
}

AnaForm::AnaForm() : ekran_(BirincilEkran())
{
    // The screen is checked before anything is built, since a screen that is too small ends the
    // program here.
    DenetimliAdım([&] { EkranıDenetle(ekran_); });
    // The window deletes itself once closed, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(AnaFormSimgesi());
    setCentralWidget(new QMdiArea(this));
    resize(kİlkBoyut);
    açıkAnaForm = this;
    // The end of the user's session and the application's quit close the program as closing this
    // window does, whatever window is open over it.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { close(); }, Qt::DirectConnection);
    qApp->installEventFilter(this);
}

AnaForm::~AnaForm() = default;

// Gives null for an unknown number, and for every number until MDIForm_Load has built the menus
// and the toolbar.
QAction* AnaForm::Komut(int komutNo) const
{
    const auto bulunan = komutlar_.find(komutNo);
    return bulunan == komutlar_.end() ? nullptr : bulunan->second;
}

QAction* AnaForm::öğeEkle(QMenu* menü, int komutNo, const QString& başlık)
{
    QAction* öğe = menü->addAction(KomutSimgesi(komutNo), başlık);
    connect(öğe, &QAction::triggered, this, [this, komutNo] { MenüDüğmeDurumÇubuğu_Execute(komutNo); });
    komutlar_[komutNo] = öğe;
    return öğe;
}

void AnaForm::menüleriKur()
{
    for (const Menü& tanım : menüler()) {
        QMenu* menü = menuBar()->addMenu(tanım.başlık);
        for (const MenüÖğesi& öğe : tanım.öğeler) {
            if (öğe.ayraç) menü->addSeparator();
            if (öğe.alt.empty()) {
                öğeEkle(menü, öğe.komutNo, öğe.başlık);
                continue;
            }
            // A submenu entry only opens its submenu; it raises no command.
            QMenu* altMenü = menü->addMenu(öğe.başlık);
            // The submenu's own action is recorded too, so Komut(108) finds the entry.
            komutlar_[öğe.komutNo] = altMenü->menuAction();
            for (const MenüÖğesi& altÖğe : öğe.alt) öğeEkle(altMenü, altÖğe.komutNo, altÖğe.başlık);
        }
    }
    // Shortcuts come last, when the actions they are set on exist.
    for (const auto& [tuş, komutNo] : tuşlar()) Komut(komutNo)->setShortcut(tuş);
}

void AnaForm::araÇubuğunuKur()
{
    Standart = addToolBar(QStringLiteral("Standart"));
    Standart->setObjectName(QStringLiteral("Standart"));
    Standart->setMovable(false);
    Standart->setIconSize(QSize(48, 48));
    Standart->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const auto& [komutNo, başlık] : araÇubuğuDüğmeleri()) {
        QAction* düğme = Standart->addAction(KomutSimgesi(komutNo), başlık);
        // The lambda copies the number into a variable of its own, because a structured binding
        // cannot be captured by name before C++20.
        connect(düğme, &QAction::triggered, this, [this, komutNo = komutNo] { MenüDüğmeDurumÇubuğu_Execute(komutNo); });
        komutlar_[komutNo] = düğme;
    }
}

void AnaForm::durumÇubuğunuKur()
{
    statusBar()->setVisible(true);
    // The empty label has the stretch and takes the free width; the date is a permanent widget and
    // stays at the right end.
    statusBar()->addWidget(new QLabel(statusBar()), 1);
    TarihBölmesi = new QLabel(QStringLiteral("   ") + regional::formatDate(sys::clock().today()), statusBar());
    TarihBölmesi->setFixedWidth(80);
    statusBar()->addPermanentWidget(TarihBölmesi);
}

void AnaForm::yerleşimiYükle()
{
    std::int32_t konum = 1;
    DenetimliAdım([&] { konum = AyarSayıOku(BaşlamaKonumuAnahtarı); });
    // Only 2 opens maximised; a failed read leaves 1 and takes the path below. Returning here
    // leaves istenenDış_ unset, so no rectangle is applied later and restoring the window gives
    // kİlkBoyut.
    if (konum == 2) {
        setWindowState(Qt::WindowMaximized);
        return;
    }
    // The outer rectangle, caption and borders included, as the settings hold it; each value is
    // applied as read, whatever the screen.
    const double tp = ekran_.twipsPiksel();
    const auto piksel = [tp](double twips) { return static_cast<int>(std::lround(twips / tp)); };
    QRect dış = frameGeometry();
    const auto uygula = [&] { dışYerleşimiUygula(dış); };
    // Each edge is read in a guarded step of its own, so a bad value leaves that edge as it was
    // and the others are still read. Height and width come first because the defaults of top and
    // left are worked out from them.
    DenetimliAdım([&] {
        dış.setHeight(piksel(AyarOndalıkOku(AyarlarBölümü, YükseklikAnahtarı, ekran_.yükseklikTwips() - kAltŞerit)));
        uygula();
    });
    DenetimliAdım([&] {
        dış.setWidth(piksel(AyarOndalıkOku(AyarlarBölümü, GenişlikAnahtarı, ekran_.genişlikTwips())));
        uygula();
    });
    DenetimliAdım([&] {
        // Centres the window in the height left above the strip. On a screen of 11520 twips with
        // 15 to the pixel, a height of 446 pixels is 6690 twips, so the top is (11520 - 6690 -
        // 400) / 2 = 2215 twips, or 148 pixels.
        const double varsayılan = (ekran_.yükseklikTwips() - dış.height() * tp - kAltŞerit) / 2;
        dış.moveTop(piksel(AyarOndalıkOku(AyarlarBölümü, ÜstBoşlukAnahtarı, varsayılan)));
        uygula();
    });
    DenetimliAdım([&] {
        const double varsayılan = (ekran_.genişlikTwips() - dış.width() * tp) / 2;
        dış.moveLeft(piksel(AyarOndalıkOku(AyarlarBölümü, SolBoşlukAnahtarı, varsayılan)));
        uygula();
    });
    // Kept for çerçeveBilinceYerleştir, as the frame's margins may not be known yet and the size
    // set so far may lack them.
    istenenDış_ = dış;
}

// The three bars are built in separate guarded steps, so a failure in one does not stop the next.
// The placement is read before show, so the window comes up where it was left.
void AnaForm::MDIForm_Load()
{
    DenetimliAdım([&] { menüleriKur(); });
    DenetimliAdım([&] { araÇubuğunuKur(); });
    DenetimliAdım([&] { durumÇubuğunuKur(); });
    setWindowTitle(PencereBaşlığı);
    // From now on a second start finds this window by its title.
    new sys::InstanceListener(sys::instanceName(PencereBaşlığı), [this] { ÖneGetir(); }, this);
    yerleşimiYükle();

    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    QCoreApplication::processEvents();
    show();
    // Succeeds at once if the frame is already known; otherwise event tries again on the next
    // move, resize or activation.
    çerçeveBilinceYerleştir();
    // KarşılamaFormu is taken down only after this window has been shown.
    if (KarşılamaFormu* karşılama = Formlar::Açık<KarşılamaFormu>()) {
        karşılama->hide();
        Formlar::Kaldır(karşılama);
    }
}

void AnaForm::dışYerleşimiUygula(const QRect& dış)
{
    // Moving a window places its frame; before the window manager has framed it the window is
    // created so that the frame, once it comes, stands where asked.
    const QMargins çerçeve = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    move(dış.topLeft());
    // resize sets the area inside the frame, so the margins are taken off first: with 8 left, 31
    // top, 8 right and 8 bottom, an outer 632 x 446 becomes 616 x 407.
    resize(dış.size().shrunkBy(çerçeve));
}

void AnaForm::çerçeveBilinceYerleştir()
{
    if (!istenenDış_.isValid() || !windowHandle() || windowHandle()->frameMargins().isNull()) return;
    // The request is emptied before it is applied, because the move and resize below raise events
    // that lead back here. This also makes it a single correction, so later moves by the user are
    // not undone. If the window is no longer in its normal state, the request is dropped.
    const QRect dış = std::exchange(istenenDış_, QRect());
    if (normalDurumda(windowState())) dışYerleşimiUygula(dış);
}

void AnaForm::ÖneGetir()
{
    showNormal();
    raise();
    activateWindow();
}

void AnaForm::MDIForm_Activate()
{
    // Renewed at each activation, so the caption is right after the PIN window has changed
    // GirişŞifresiSorulsun. The action is null while the menus are not built.
    if (QAction* şifre = Komut(300))
        şifre->setText(GirişŞifresiSorulsun ? QStringLiteral("Giriş Şifresi Değiştir...") : QStringLiteral("Giriş Şifresi Belirle..."));
}

void AnaForm::MDIForm_QueryUnload()
{
    const Qt::WindowStates durum = windowState();
    // A maximised or minimised window leaves the stored rectangle alone, so the last normal
    // placement survives. The outer frame is saved, matching what yerleşimiYükle reads: 632 pixels
    // at 15 twips are stored as 9480.
    if (normalDurumda(durum)) {
        const double tp = ekran_.twipsPiksel();
        const QRect dış = frameGeometry();
        hataGözetmedenYaz(YükseklikAnahtarı, dış.height() * tp);
        hataGözetmedenYaz(GenişlikAnahtarı, dış.width() * tp);
        hataGözetmedenYaz(SolBoşlukAnahtarı, dış.left() * tp);
        hataGözetmedenYaz(ÜstBoşlukAnahtarı, dış.top() * tp);
    }
    // Closing while minimised keeps the earlier start position; otherwise 2 stands for maximised
    // and 0 for the rest.
    if (!(durum & Qt::WindowMinimized))
        HatasızAdım([&] { AyarYaz(BaşlamaKonumuAnahtarı, durum & Qt::WindowMaximized ? QStringLiteral("2") : QStringLiteral("0")); });
    // Comes after the saves, which still need this window's state and frame.
    Formlar::HepsiniKaldır();
}

void AnaForm::MenüDüğmeDurumÇubuğu_Execute(int KomutNo)
{
    KomutuÇalıştır(KomutNo, this);
}

bool AnaForm::event(QEvent* olay)
{
    if (olay->type() == QEvent::WindowActivate) MDIForm_Activate();
    // The base class handles the event first, and its result is returned unchanged; the placement
    // below is only added to it.
    const bool işlendi = QMainWindow::event(olay);
    // The window manager's frame shows in a move or resize of the window.
    if (olay->type() == QEvent::Move || olay->type() == QEvent::Resize || olay->type() == QEvent::WindowActivate)
        çerçeveBilinceYerleştir();
    return işlendi;
}

bool AnaForm::eventFilter(QObject* nesne, QEvent* olay)
{
    // The filter sits on the application and sees the events of all its objects, hence the test
    // for qApp. The quit event is passed on after the close, not swallowed.
    if (nesne == qApp && olay->type() == QEvent::Quit) close();
    return QMainWindow::eventFilter(nesne, olay);
}

void AnaForm::closeEvent(QCloseEvent* olay)
{
    // Set before the unloading, so it already holds while the open windows are taken down.
    kapanıyor_ = true;
    MDIForm_QueryUnload();
    olay->accept();
}
