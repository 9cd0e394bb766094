#include "app/shared/Pencere.h"

#include "platform/controls/ModalRunner.h"

#include <QCloseEvent>
#include <map>
#include <vector>

Pencere::Pencere(QWidget* sahip) : QDialog(sahip)
{
    // Closing unloads: the next use of the window creates and loads it afresh.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void Pencere::YükleGerekirse()
{
    if (yüklendi_) return;
    yüklendi_ = true;
    Form_Load();
}

namespace Formlar {

namespace {
std::map<std::type_index, QPointer<QWidget>>& CanlıPencereler()
{
    static std::map<std::type_index, QPointer<QWidget>> pencereler;
    return pencereler;
}
}  // namespace

namespace ayrıntı {
QPointer<QWidget>& Yuva(std::type_index tür)
{
    return CanlıPencereler()[tür];
}

void Kaydet(std::type_index tür, QWidget* pencere)
{
    CanlıPencereler()[tür] = pencere;
}
}  // namespace ayrıntı

void Kaldır(QWidget* pencere)
{
    QPointer<QWidget> canlı(pencere);
    // Deleted at once rather than later, so that a use right after the closing creates the
    // window afresh; a window whose closing handler refused to close stays.
    if (canlı && canlı->close() && canlı) delete canlı.data();
}

void HepsiniKaldır()
{
    std::vector<QPointer<QWidget>> canlılar;
    for (auto& [tür, pencere] : CanlıPencereler())
        if (pencere) canlılar.push_back(pencere);
    for (auto& pencere : canlılar) Kaldır(pencere);
    CanlıPencereler().clear();
}

}  // namespace Formlar

int FormuGöster(Pencere& pencere, QWidget* sahip)
{
    QPointer<Pencere> canlı(&pencere);
    pencere.YükleGerekirse();
    if (!canlı) return QDialog::Rejected;
    const int sonuç = controls::showModal(pencere, sahip);
    // Closed means unloaded: the next use must not find this instance.
    if (canlı && !canlı->isVisible()) delete canlı.data();
    return sonuç;
}

void SekmeSırası(std::initializer_list<QWidget*> denetimler)
{
    QWidget* önceki = nullptr;
    for (QWidget* denetim : denetimler) {
        if (önceki) QWidget::setTabOrder(önceki, denetim);
        önceki = denetim;
    }
    // The window opens on it, not on whatever control its creation put first.
    if (denetimler.size() > 0) (*denetimler.begin())->setFocus(Qt::OtherFocusReason);
}
