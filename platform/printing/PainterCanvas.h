#pragma once
// The canvas over a real printer or a PDF file. The document starts with the first output and
// goes to the printer (or is written to the file) at endDocument(); a canvas can print one
// document after another.
#include "platform/printing/Canvas.h"
#include "platform/printing/PrintError.h"
#include "platform/printing/Printer.h"

#include <QPainter>
#include <memory>

class QPrinter;

namespace printing {

class PainterCanvas : public Canvas {
public:
    // Prints on `printer` as it is set up (device, paper, margins); the printable area is its page.
    explicit PainterCanvas(std::unique_ptr<QPrinter> printer);
    // A document not yet ended when the canvas goes away is still handed to the printer.
    ~PainterCanvas() override;

    // An A4 PDF file at `path` with the printable area of the sheet constants; the folder is made
    // when missing. Each document is written beside the file, under the file's name followed by
    // ".part", and takes the file's name only once it is whole: a print that fails leaves no file
    // behind, and a file of that name that it was to replace stays as it was.
    static std::unique_ptr<PainterCanvas> toPdfFile(const QString& path);
    // The canvas of `printer`: its PDF file, or the device of that name in the print service.
    // Throws PrintError when the device is no longer there.
    static std::unique_ptr<PainterCanvas> forPrinter(const Printer& printer);

    double pageWidth() const override;
    double pageHeight() const override;

protected:
    QString availableFace(const QString& asked) const override;
    double measureWidth(const Font& font, const QString& text) const override;
    double measureLineHeight(const Font& font) const override;
    void drawText(double x, double y, const Font& font, const QString& text) override;
    void drawSegment(double x1, double y1, double x2, double y2) override;
    void startPage() override;
    // A PDF document that did not reach the disk whole (the folder full, say) is removed and
    // throws PrintError.
    void finishDocument() override;
    // A device's job is cancelled; a PDF document begun is removed.
    void discardDocument() override;

private:
    double toDots(double mm) const;
    double toMillimetres(double dots) const;
    // The painter of the document in progress; the first call starts the document.
    QPainter& painter();
    QString printerLabel() const;
    bool toPdf() const { return !pdfFile_.isEmpty(); }
    // The error of a PDF document that could not be written whole.
    PrintError pdfNotWritten() const;

    std::unique_ptr<QPrinter> printer_;
    QString pdfFile_;  // the PDF file the documents go to; empty for a device
    QPainter painter_;
};

}  // namespace printing
