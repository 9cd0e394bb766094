#include "platform/printing/RecordingCanvas.h"

#include "platform/printing/PrinterFont.h"

namespace printing {

RecordingCanvas::RecordingCanvas(double pageWidth, double pageHeight)
    : pageWidth_(pageWidth), pageHeight_(pageHeight)
{
    setFontName(QString::fromLatin1(kFallbackFace));
}

const RecordedText* RecordingCanvas::find(const QString& text) const
{
    for (const RecordedText& t : texts_)
        if (t.text == text) return &t;
    return nullptr;
}

double RecordingCanvas::measureWidth(const Font& font, const QString& text) const
{
    return text.size() * font.size / (font.bold ? 4.0 : 5.0);
}

double RecordingCanvas::measureLineHeight(const Font& font) const
{
    return font.size / 2.0;
}

void RecordingCanvas::drawText(double x, double y, const Font& font, const QString& text)
{
    texts_.push_back({endedDocuments_ + 1, page(), x, y, text, font});
}

void RecordingCanvas::drawSegment(double x1, double y1, double x2, double y2)
{
    lines_.push_back({endedDocuments_ + 1, page(), x1, y1, x2, y2});
}

}  // namespace printing
