#include "app/frame/BeklemeFormu.h"

#include "app/shared/Kaynaklar.h"
#include "platform/controls/Twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QThread>

namespace {

// A wait shorter than this is not worth a window.
constexpr int kGösterilmedenÖnceMilisaniye = 500;
constexpr int kBakışArasıMilisaniye = 100;

}  // namespace

BeklemeFormu::BeklemeFormu() : Etiket(new QLabel(this)), VazgeçDüğmesi(new QPushButton(QStringLiteral("&Vazgeç"), this))
{
    // A caption without a close box: the button is the one way to give up.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(SürümBilgisi().ÜrünAdı);
    setWindowModality(Qt::ApplicationModal);
    controls::fixClientSizeInTwips(this, 6165, 1830);
    Etiket->setWordWrap(true);
    controls::placeInTwips(Etiket, 360, 240, 5445, 900);
    controls::placeInTwips(VazgeçDüğmesi, 4485, 1260, 1380, 375);
    connect(VazgeçDüğmesi, &QPushButton::clicked, this, &BeklemeFormu::VazgeçDüğmesi_Click);
}

void BeklemeFormu::VazgeçDüğmesi_Click()
{
    vazgeçildi_ = true;
}

void BeklemeFormu::closeEvent(QCloseEvent* event)
{
    // Closed by the window system (Alt+F4) it gives up, as its button does, and stays until the
    // wait has seen it; the program closes it as the wait ends.
    if (!event->spontaneous()) return Pencere::closeEvent(event);
    vazgeçildi_ = true;
    event->ignore();
}

DosyaBeklemesi::DosyaBeklemesi(QString metin) : metin_(std::move(metin)) {}

DosyaBeklemesi::~DosyaBeklemesi()
{
    Bitti();
}

bool DosyaBeklemesi::Sürsün()
{
    if (!süre_.isValid()) süre_.start();
    if (süre_.elapsed() < kGösterilmedenÖnceMilisaniye) return true;
    BeklemeFormu& pencere = Formlar::Al<BeklemeFormu>();
    if (!pencere.isVisible()) {
        pencere.Etiket->setText(metin_);
        pencere.show();
        pencere.VazgeçDüğmesi->setFocus();
    }
    QCoreApplication::processEvents();
    return !pencere.Vazgeçildi();
}

void DosyaBeklemesi::Bitti()
{
    süre_.invalidate();
    if (BeklemeFormu* pencere = Formlar::Açık<BeklemeFormu>()) Formlar::Kaldır(pencere);
}

bool SerbestKalıncayaKadarBekle(const QString& metin, const std::function<bool()>& tutuluyor)
{
    DosyaBeklemesi bekleme(metin);
    while (tutuluyor()) {
        if (!bekleme.Sürsün()) return false;
        QThread::msleep(kBakışArasıMilisaniye);
    }
    return true;
}
