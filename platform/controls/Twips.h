#pragma once
// Sizes the windows keep in twips: 15 twips to the pixel (1440 to the inch at 96 dots per inch).
#include <QWidget>
#include <algorithm>

namespace controls {

inline constexpr int kTwipsPerPixel = 15;

inline int twipsToPixels(int twips)
{
    return (std::max(twips, 0) + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

inline int pixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

// Places a control within its container as a window's design gives it: left, top, width and
// height in twips.
inline void placeInTwips(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// Gives a window its fixed client area, in twips.
inline void fixClientSizeInTwips(QWidget* window, int width, int height)
{
    window->setFixedSize(twipsToPixels(width), twipsToPixels(height));
}

}  // namespace controls
