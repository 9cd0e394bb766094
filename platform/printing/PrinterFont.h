#pragma once
// Printer faces that exist on this machine. The program asks for Windows faces such as
// "Arial Tur" that Linux does not have; a missing face falls back to one that carries every
// Turkish letter, so no report loses its ğ, ş or İ.
#include <QString>

namespace printing {

inline constexpr char kFallbackFace[] = "DejaVu Sans";

// `asked` when it is installed; otherwise the fallback face, or the system's general face when
// even that is missing.
QString printableFace(const QString& asked);

}  // namespace printing
