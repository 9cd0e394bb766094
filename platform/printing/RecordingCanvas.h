#pragma once
// A canvas that draws nothing and records everything, with fixed metrics so that tests can work
// out every position by hand:
//  - a text is (number of characters) x (size / 5) mm wide in a regular font and
//    (number of characters) x (size / 4) mm wide in bold; underline does not change it
//    (8 pt: 1.6 mm a character, bold 2 mm; 9 pt: 1.8 and 2.25; 14 pt: 2.8 and 3.5);
//  - a line is size / 2 mm high (8 pt: 4 mm, 9 pt: 4.5 mm, 14 pt: 7 mm);
//  - the face is kept as asked ("Arial Tur" stays "Arial Tur"); it starts as the fallback face;
//  - the page is the printable part of an A4 sheet (200 x 287 mm) unless given.
#include "platform/printing/Canvas.h"

#include <QString>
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
    double pageWidth_;
    double pageHeight_;
    std::vector<RecordedText> texts_;
    std::vector<RecordedLine> lines_;
    int newPages_ = 0;
    int endedDocuments_ = 0;
    int abandonedDocuments_ = 0;
};

}  // namespace printing
