/*
 * Extends QProgressBar by raising the maximum before a larger value is set, as the base class
 * ignores values out of range.
 */
#include "platform/controls/ProgressBar.h"

namespace controls {

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {}

void ProgressBar::setValue(int value)
{
    if (value > maximum()) setMaximum(value);
    QProgressBar::setValue(std::max(value, minimum()));
}

bool ProgressBar::showsChange(int value) const
{
    if (value == this->value()) return false;
    if (value <= minimum() || value >= maximum() || this->value() < minimum()) return true;
    const qint64 span = qint64(maximum()) - minimum();
    const qint64 pixels = std::max(contentsRect().width(), 1);
    // Range 0 to 1000 on 200 pixels: 50 and 54 both fill 10, 55 fills 11. The early returns leave
    // only a span above 0.
    const auto filled = [&](int v) { return (qint64(v) - minimum()) * pixels / span; };
    return filled(value) != filled(this->value());
}

}  // namespace controls
