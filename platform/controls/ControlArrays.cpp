/*
 * Merges the buttons' separate clicked signals into one carrying the index.
 */
#include "platform/controls/ControlArrays.h"

namespace controls {

OptionArray::OptionArray(int count, QWidget* parent) : QObject(parent), buttons_(count, parent)
{
    for (int i = 0; i < count; ++i)
        connect(buttons_[i], &QRadioButton::clicked, this, [this, i] { emit clicked(i); });
}

void OptionArray::select(int index)
{
    if (buttons_[index]->isChecked()) return;
    buttons_[index]->setChecked(true);
    // setChecked() does not emit the button's clicked, so it is sent here.
    emit clicked(index);
}

}  // namespace controls
