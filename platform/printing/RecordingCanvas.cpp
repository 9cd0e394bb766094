/*
 * Stores each text and line with its document and page number instead of drawing it. Text widths
 * come from Qt font metrics taken on a tiny image that has the PDF printer's resolution, then
 * converted from dots to millimetres.
 */
#include "platform/printing/RecordingCanvas.h"

#include "platform/printing/PrinterFont.h"

#include <QImage>

namespace printing {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kPdfDotsPerInch = 1200;  // QPrinter::HighResolution, as the PDF printer is made

}  // namespace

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

TextBox RecordingCanvas::box(const RecordedText& text) const
{
    return {text.x, text.y, text.x + measureWidth(text.font, text.text), text.y + measureLineHeight(text.font)};
}

double RecordingCanvas::measureWidth(const Font& font, const QString& text) const
{
    // At 1200 dots per inch, an advance of 600 dots is 600 * 25.4 / 1200 = 12.7 mm.
    return metrics(font).horizontalAdvance(text) * kMillimetresPerInch / kPdfDotsPerInch;
}

// The reference is good only until another font is added, since the vector may then move its
// elements.
const QFontMetricsF& RecordingCanvas::metrics(const Font& font) const
{
    for (const auto& [known, m] : metrics_)
        if (known == font) return m;
    // A device of the PDF printer's resolution, which is all the measuring takes of it.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        // QImage takes dots per metre: 1200 / 25.4 * 1000 rounds to 47244.
        image.setDotsPerMeterX(qRound(kPdfDotsPerInch / kMillimetresPerInch * 1000));
        image.setDotsPerMeterY(image.dotsPerMeterX());
        return image;
    }();
    // The cache key is the font as asked, while the metrics come from the installed face that
    // stands in for it.
    Font printed = font;
    printed.name = printableFace(font.name);
    return metrics_.emplace_back(font, QFontMetricsF(toQFont(printed), &device)).second;
}

double RecordingCanvas::measureLineHeight(const Font& font) const
{
    return font.size / 2.0;
}

void RecordingCanvas::drawText(double x, double y, const Font& font, const QString& text)
{
    // Only finished documents advance the number, so what an abandoned document recorded shares
    // its number with the document after it.
    texts_.push_back({endedDocuments_ + 1, page(), x, y, text, font});
}

void RecordingCanvas::drawSegment(double x1, double y1, double x2, double y2)
{
    lines_.push_back({endedDocuments_ + 1, page(), x1, y1, x2, y2});
}

}  // namespace printing
