/*
 * Turns plain controls into links by way of event filters: a FareOlayları object watches one
 * control for one event type and runs a stored callback when it comes.
 */
#include "app/shared/BaglantiEtiketi.h"

#include "platform/system/Shell.h"

#include <QLabel>
#include <QMouseEvent>
#include <QUrl>

namespace {

class FareOlayları : public QObject {
public:
    FareOlayları(QWidget* denetim, QEvent::Type tür, std::function<void()> iş)
        : QObject(denetim), tür_(tür), iş_(std::move(iş))
    {
        denetim->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* izlenen, QEvent* olay) override
    {
        if (olay->type() != tür_) return false;
        // A pressed widget keeps receiving the mouse until the release, even outside its bounds,
        // so the position test lets the user drag off the label to cancel.
        if (tür_ == QEvent::MouseButtonRelease) {
            const auto* fare = static_cast<QMouseEvent*>(olay);
            // A click is a release of the left button over the control it was pressed on.
            if (fare->button() != Qt::LeftButton ||
                !static_cast<QWidget*>(izlenen)->rect().contains(fare->position().toPoint()))
                return false;
        }
        iş_();
        return true;
    }

private:
    QEvent::Type tür_;
    std::function<void()> iş_;
};

}  // namespace

void BağlantıEtiketiYap(QLabel* etiket, const std::function<void()>& tıklandı)
{
    etiket->setCursor(Qt::PointingHandCursor);
    // The filter is a child of the label and is deleted with it. A second call would add a second
    // filter, which sees the release first.
    new FareOlayları(etiket, QEvent::MouseButtonRelease, tıklandı);
}

void FareHareketinde(QWidget* denetim, const std::function<void()>& hareket)
{
    // Without tracking, moves arrive only while a button is held down.
    denetim->setMouseTracking(true);
    new FareOlayları(denetim, QEvent::MouseMove, hareket);
}

bool AltıÇizili(const QLabel* etiket)
{
    return etiket->font().underline();
}

void AltınıÇiz(QLabel* etiket, bool çizili)
{
    if (AltıÇizili(etiket) == çizili) return;
    QFont yazı = etiket->font();
    yazı.setUnderline(çizili);
    etiket->setFont(yazı);
}

void BağlantıyıAç(const QUrl& hedef)
{
    sys::shell().open(hedef);
}
