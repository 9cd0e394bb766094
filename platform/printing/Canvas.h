#pragma once
// The printer canvas the report layouts draw on. Every position is in millimetres from the top
// left of the printable area. The canvas keeps a current position, a font and a page number, and
// moves the position the way the layouts count on:
//  - printText() puts the text's top left at the current position and leaves the position right
//    after the text on the same line (x grows by the text's width, y stays);
//  - printLine() does the same and then ends the line: x goes back to 0 and y moves down by the
//    line height of the current font (printLine() with no text only ends the line);
//  - drawLine() leaves the position at the line's end point;
//  - newPage() goes to the top left of a new sheet and counts it; endDocument() hands the pages
//    to the printer, after which the next output starts a new document on page 1;
//    abandonDocument() throws the pages drawn so far away instead, never failing, so that a
//    printer that refused an operation leaves no half document and the next one starts afresh.
// The font face, size, bold and underline stay as set across pages and documents. A text prints
// on one line: a line break, a tab or a no-break space in it (a name stored so) prints and
// measures as a blank.
#include <QString>

namespace printing {

// An A4 sheet less a 5 mm border that printers cannot reach: the page of the PDF printer and of
// the recording canvas, so that a report laid out in a test breaks its pages as on paper.
inline constexpr double kSheetWidth = 210;
inline constexpr double kSheetHeight = 297;
inline constexpr double kSheetBorder = 5;

struct Font {
    QString name;
    double size = 10;  // points
    bool bold = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    double currentX() const { return x_; }
    double currentY() const { return y_; }
    void setCurrentX(double mm) { x_ = mm; }
    void setCurrentY(double mm) { y_ = mm; }

    // The face asked for may be missing on this machine; fontName() then tells the face used.
    const QString& fontName() const { return font_.name; }
    void setFontName(const QString& name);
    double fontSize() const { return font_.size; }
    void setFontSize(double points) { font_.size = points; }
    bool fontBold() const { return font_.bold; }
    void setFontBold(bool bold) { font_.bold = bold; }
    bool fontUnderline() const { return font_.underline; }
    void setFontUnderline(bool underline) { font_.underline = underline; }
    const Font& font() const { return font_; }

    // Printed width of a text and line height, in the current font, in millimetres.
    double textWidth(const QString& text) const;
    double textHeight() const { return measureLineHeight(font_); }

    void printText(const QString& text);
    void printLine(const QString& text = {});
    void drawLine(double x1, double y1, double x2, double y2);
    void newPage();
    // The sheet being drawn, 1 for the first sheet of a document.
    int page() const { return page_; }
    void endDocument();
    void abandonDocument();

    // The printable area in millimetres.
    virtual double pageWidth() const = 0;
    virtual double pageHeight() const = 0;

protected:
    // A derived canvas sets its starting face with setFontName() once it is constructed.
    Canvas() = default;

    // The face this canvas prints with when `asked` is requested.
    virtual QString availableFace(const QString& asked) const = 0;
    virtual double measureWidth(const Font& font, const QString& text) const = 0;
    virtual double measureLineHeight(const Font& font) const = 0;
    virtual void drawText(double x, double y, const Font& font, const QString& text) = 0;
    virtual void drawSegment(double x1, double y1, double x2, double y2) = 0;
    virtual void startPage() = 0;
    virtual void finishDocument() = 0;
    virtual void discardDocument() = 0;

private:
    double x_ = 0;
    double y_ = 0;
    int page_ = 1;
    Font font_;
};

}  // namespace printing
