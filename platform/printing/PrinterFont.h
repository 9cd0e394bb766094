#pragma once
// Printer faces that exist on this machine. The program asks for Windows faces such as
// "Arial Tur" that Linux does not have, and its report layouts place their texts for Arial's
// widths; a missing face falls back to one with Arial's metrics that carries every Turkish letter,
// so that no report loses its ğ, ş or İ and no text runs into the next at the layouts' places.
#include "platform/printing/Canvas.h"

#include <QFont>
#include <QString>

namespace printing {

inline constexpr char kFallbackFace[] = "Liberation Sans";

// `asked` when it is installed; otherwise the fallback face, or the system's general face when
// even that is missing.
QString printableFace(const QString& asked);

// The font a canvas prints `font` with, in its face as named. Unhinted outlines measure the same at
// every resolution, so widths add up across a line.
QFont toQFont(const Font& font);

}  // namespace printing
