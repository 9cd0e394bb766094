#pragma once
// Sizes the windows keep in twips: 15 twips to the pixel (1440 to the inch at 96 dots per inch).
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

}  // namespace controls
