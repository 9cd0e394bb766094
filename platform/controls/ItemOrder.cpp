/*
 * Finds the place by halving the range, so the texts from textAt must already be in this order; an
 * empty list gives 0.
 */
#include "platform/controls/ItemOrder.h"

#include "platform/system/TurkishText.h"

namespace controls {

int sortedPosition(int count, const std::function<QString(int)>& textAt, const QString& text)
{
    int low = 0;
    int high = count;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (turkish::compare(textAt(middle), text) <= 0) low = middle + 1;
        else high = middle;
    }
    // Everything before low sorts before the text or alike, and everything from low on sorts after
    // it.
    return low;
}

}  // namespace controls
