#pragma once
// A canvas that draws nothing and records everything:
//  - a text is as wide as the PDF printer prints it, in the face a printer uses for the face asked
//    (printableFace), so that a test sees where texts end and whether they meet as paper shows it;
//  - a line is size / 2 mm high (8 pt: 4 mm, 9 pt: 4.5 mm, 14 pt: 7 mm), a round figure that
//    keeps the rows' places and the page breaks countable by hand;
//  - the face is kept as asked ("Arial Tur" stays "Arial Tur"); it starts as the fallback face;
//  - the page is the printable part of an A4 sheet (200 x 287 mm) unless given.
#include "platform/printing/Canvas.h"

#include <QFontMetricsF>
#include <QString>
#include <utility>
#include <vector>

namespace printing {

struct RecordedText {
    int document;  // 1 for the first document, counting every endDocument()
    int page;
    double x;
    double y;
    QString text;
    Font font;
};

// The room a recorded text takes on its page, in millimetres.
struct TextBox {
    double left;
    double top;
    double right;
    double bottom;
};

struct RecordedLine {
    int document;
    int page;
    double x1;
    double y1;
    double x2;
    double y2;
};

class RecordingCanvas : public Canvas {
public:
    RecordingCanvas(double pageWidth = kSheetWidth - 2 * kSheetBorder,
                    double pageHeight = kSheetHeight - 2 * kSheetBorder);

    double pageWidth() const override { return pageWidth_; }
    double pageHeight() const override { return pageHeight_; }

    const std::vector<RecordedText>& texts() const { return texts_; }
    const std::vector<RecordedLine>& lines() const { return lines_; }
    int newPageCount() const { return newPages_; }
    int endedDocuments() const { return endedDocuments_; }
    int abandonedDocuments() const { return abandonedDocuments_; }
    // The first text printed with exactly this content, or nullptr.
    const RecordedText* find(const QString& text) const;
    // From the text's place, as wide as it printed and one line of its font high.
    TextBox box(const RecordedText& text) const;

protected:
    QString availableFace(const QString& asked) const override { return asked; }
    double measureWidth(const Font& font, const QString& text) const override;
    double measureLineHeight(const Font& font) const override;
    void drawText(double x, double y, const Font& font, const QString& text) override;
    void drawSegment(double x1, double y1, double x2, double y2) override;
    void startPage() override { ++newPages_; }
    void finishDocument() override { ++endedDocuments_; }
    void discardDocument() override { ++abandonedDocuments_; }

private:
    // The metrics of a font as the PDF printer measures it, made once for each font asked.
    const QFontMetricsF& metrics(const Font& font) const;

    mutable std::vector<std::pair<Font, QFontMetricsF>> metrics_;
    double pageWidth_;
    double pageHeight_;
    std::vector<RecordedText> texts_;
    std::vector<RecordedLine> lines_;
    int newPages_ = 0;
    int endedDocuments_ = 0;
    int abandonedDocuments_ = 0;
};

}  // namespace printing
