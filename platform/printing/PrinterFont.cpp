/*
 * Chooses a font family that is installed and builds the QFont; toQFont takes the name as given,
 * so a substitute has to be resolved through printableFace first.
 */
#include "platform/printing/PrinterFont.h"

#include <QFontDatabase>

namespace printing {

QString printableFace(const QString& asked)
{
    // An empty name goes straight to the fallback.
    if (!asked.isEmpty() && QFontDatabase::hasFamily(asked)) return asked;
    const QString fallback = QString::fromLatin1(kFallbackFace);
    if (QFontDatabase::hasFamily(fallback)) return fallback;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QFont toQFont(const Font& font)
{
    QFont f(font.name);
    f.setPointSizeF(font.size);
    f.setBold(font.bold);
    f.setUnderline(font.underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

}  // namespace printing
