/*
 * Keeps the current position and page number in step with what a derived canvas draws. The drawing
 * and page hooks run before the position or page changes, so a hook that throws leaves both as
 * they were.
 */
#include "platform/printing/Canvas.h"

#include "platform/system/EnteredText.h"

namespace printing {

void Canvas::setFontName(const QString& name)
{
    font_.name = availableFace(name);
}

double Canvas::textWidth(const QString& text) const
{
    return measureWidth(font_, entered::oneLine(text));
}

void Canvas::printText(const QString& text)
{
    if (!text.isEmpty()) drawText(x_, y_, font_, entered::oneLine(text));
    x_ += textWidth(text);
}

void Canvas::printLine(const QString& text)
{
    // An empty line draws nothing, so it does not make a canvas such as PainterCanvas begin its
    // document.
    if (!text.isEmpty()) drawText(x_, y_, font_, entered::oneLine(text));
    x_ = 0;
    y_ += measureLineHeight(font_);
}

void Canvas::drawLine(double x1, double y1, double x2, double y2)
{
    drawSegment(x1, y1, x2, y2);
    x_ = x2;
    y_ = y2;
}

void Canvas::newPage()
{
    startPage();
    ++page_;
    x_ = 0;
    y_ = 0;
}

void Canvas::endDocument()
{
    finishDocument();
    page_ = 1;
    x_ = 0;
    y_ = 0;
}

void Canvas::abandonDocument()
{
    discardDocument();
    page_ = 1;
    x_ = 0;
    y_ = 0;
}

}  // namespace printing
