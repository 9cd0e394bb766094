#include "platform/controls/ProgressBar.h"

namespace controls {

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {}

void ProgressBar::setValue(int value)
{
    if (value > maximum()) setMaximum(value);
    QProgressBar::setValue(std::max(value, minimum()));
}

}  // namespace controls
