/*
 * Shows the start-up picture in a borderless window and checks the host's number symbols and
 * Turkish letters. Göster drives the whole sequence: it loads the picture, centres and shows the
 * window, lets pending events run so that the picture is painted, and only then starts the checks,
 * whose messages may wait for the user.
 */
#include "app/frame/KarsilamaFormu.h"

#include "app/shared/HataMesaji.h"
#include "app/shared/Mesajlar.h"
#include "app/shared/Resimler.h"
#include "platform/system/LocaleFacts.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>

namespace {

constexpr int kGenişlik = 540;  // 8100 x 5400 twips
constexpr int kYükseklik = 360;

// One symbol to check: the LocaleFacts function that reads it, the value the program needs, and
// the name used for it in the warning.
struct BölgeselDeğer {
    QString (sys::LocaleFacts::*oku)() const;
    QString beklenen;
    QString ad;
};

}  // namespace

void BölgeselAyarlarıDenetle()
{
    const QString virgül = QStringLiteral(",");
    const QString nokta = QStringLiteral(".");
    const BölgeselDeğer değerler[] = {
        {&sys::LocaleFacts::decimalSymbol, virgül, QStringLiteral("Ondalık Simgesi")},
        {&sys::LocaleFacts::groupingSymbol, nokta, QStringLiteral("Basamak Simgesi")},
        {&sys::LocaleFacts::currencyDecimalSymbol, virgül, QStringLiteral("Para Birimi Ondalık Simgesi")},
        {&sys::LocaleFacts::currencyGroupingSymbol, nokta, QStringLiteral("Para Birimi Basamak Simgesi")},
    };
    const sys::LocaleFacts& yerel = sys::localeFacts();
    for (const BölgeselDeğer& d : değerler) {
        const QString değer = (yerel.*d.oku)();
        // A host with "." for decimals and "," for grouping, in numbers and in currency, fails all
        // four rows and gets four messages, each naming the symbol that is needed.
        if (değer.isEmpty() || değer == d.beklenen) continue;
        const QString ne = d.beklenen == virgül ? QStringLiteral("virgül (,)") : QStringLiteral("nokta (.)");
        MesajGöster(QStringLiteral("Programın doğru çalışabilmesi için \"") + d.ad + QStringLiteral("\"nin ") + ne +
                        QStringLiteral(" olması gereklidir!"),
                    controls::Icon::Exclamation);
    }
    if (!yerel.supportsTurkishLetters())
        MesajGöster(QStringLiteral("İşletim sisteminiz \"Türkçe\" karakterleri desteklemediği için program doğru çalışmayabilir!"),
                    controls::Icon::Exclamation);
}

KarşılamaFormu::KarşılamaFormu() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    // Closing deletes the object, so it has to be created with new, and a pointer kept to it is no
    // longer valid after a click has closed it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kGenişlik, kYükseklik);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    setCursor(Qt::WaitCursor);
    Resim = new QLabel(this);
    Resim->setGeometry(0, 0, kGenişlik, kYükseklik);
}

void KarşılamaFormu::Göster()
{
    Form_Load();
    // Without a primary screen the window is shown where the system puts it.
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->geometry().center() - QPoint(kGenişlik / 2, kYükseklik / 2));
    show();
    raise();
    activateWindow();
    QCoreApplication::processEvents();
    Form_Activate();
}

void KarşılamaFormu::Form_Load()
{
    Resim->setPixmap(KarşılamaResmi());
    // The hourglass over the whole screen until the main window has loaded.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void KarşılamaFormu::Form_Activate()
{
    // Run through HatasızAdım so that a check that fails does not stop the start-up.
    HatasızAdım(BölgeselAyarlarıDenetle);
}

void KarşılamaFormu::Form_Click()
{
    // Only the splash goes: the override cursor set in Form_Load is not taken back here.
    close();
}

void KarşılamaFormu::mousePressEvent(QMouseEvent*)
{
    Form_Click();
}
