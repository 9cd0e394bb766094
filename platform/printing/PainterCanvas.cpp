#include "platform/printing/PainterCanvas.h"

#include "platform/printing/PrintError.h"
#include "platform/printing/PrinterFont.h"
#include "platform/system/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace printing {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kLineWidth = 0.1;  // mm: the thin rule of the report layouts

// A printer writing PDF documents to `path`, on A4 with the printable area of the sheet constants.
std::unique_ptr<QPrinter> pdfWriter(const QString& path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(kSheetBorder, kSheetBorder, kSheetBorder, kSheetBorder),
                                       QPageLayout::Millimeter));
    return printer;
}

// A PDF file is whole when its last line is the end-of-file marker: the PDF writer stops at its
// first failed write, so a file cut short by a full disk ends anywhere before it.
bool endsWithTrailer(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(std::max<qint64>(0, file.size() - 64))) return false;
    return file.readAll().trimmed().endsWith("%%EOF");
}

}  // namespace

PainterCanvas::PainterCanvas(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer))
{
    setFontName(QString());
}

PainterCanvas::~PainterCanvas()
{
    if (!painter_.isActive()) return;
    try {
        finishDocument();
    } catch (const PrintError&) {
        // Nobody is left to tell; a PDF file that is not whole has been removed.
    }
}

std::unique_ptr<PainterCanvas> PainterCanvas::toPdfFile(const QString& path)
{
    auto canvas = std::make_unique<PainterCanvas>(pdfWriter(path + QStringLiteral(".part")));
    canvas->pdfFile_ = path;
    return canvas;
}

std::unique_ptr<PainterCanvas> PainterCanvas::forPrinter(const Printer& printer)
{
    if (printer.toPdfFile()) return toPdfFile(printer.outputFile);
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer.deviceName);
    if (info.isNull())
        throw PrintError(QStringLiteral("\"%1\" yazıcısı bulunamadı!").arg(printer.deviceName));
    return std::make_unique<PainterCanvas>(std::make_unique<QPrinter>(info, QPrinter::HighResolution));
}

double PainterCanvas::pageWidth() const
{
    return printer_->pageLayout().paintRect(QPageLayout::Millimeter).width();
}

double PainterCanvas::pageHeight() const
{
    return printer_->pageLayout().paintRect(QPageLayout::Millimeter).height();
}

QString PainterCanvas::availableFace(const QString& asked) const
{
    return printableFace(asked);
}

double PainterCanvas::toDots(double mm) const
{
    return mm * printer_->resolution() / kMillimetresPerInch;
}

double PainterCanvas::toMillimetres(double dots) const
{
    return dots * kMillimetresPerInch / printer_->resolution();
}

double PainterCanvas::measureWidth(const Font& font, const QString& text) const
{
    return toMillimetres(QFontMetricsF(toQFont(font), printer_.get()).horizontalAdvance(text));
}

double PainterCanvas::measureLineHeight(const Font& font) const
{
    return toMillimetres(QFontMetricsF(toQFont(font), printer_.get()).lineSpacing());
}

QString PainterCanvas::printerLabel() const
{
    return toPdf() ? pdfFile_ : printer_->printerName();
}

QPainter& PainterCanvas::painter()
{
    if (painter_.isActive()) return painter_;
    if (toPdf()) {
        QDir().mkpath(QFileInfo(pdfFile_).absolutePath());
        // A PDF writer whose write once failed writes nothing more: each document gets its own.
        printer_ = pdfWriter(printer_->outputFileName());
    }
    if (!painter_.begin(printer_.get()))
        throw PrintError(QStringLiteral("\"%1\" yazıcısına yazdırılamıyor!").arg(printerLabel()));
    painter_.setPen(QPen(Qt::black, toDots(kLineWidth)));
    return painter_;
}

void PainterCanvas::drawText(double x, double y, const Font& font, const QString& text)
{
    QPainter& p = painter();
    const QFont f = toQFont(font);
    p.setFont(f);
    const double ascent = QFontMetricsF(f, printer_.get()).ascent();
    p.drawText(QPointF(toDots(x), toDots(y) + ascent), text);
}

void PainterCanvas::drawSegment(double x1, double y1, double x2, double y2)
{
    painter().drawLine(QPointF(toDots(x1), toDots(y1)), QPointF(toDots(x2), toDots(y2)));
}

PrintError PainterCanvas::pdfNotWritten() const
{
    return PrintError(QStringLiteral("\"%1\" dosyası yazılamadı! Klasörde yeterli boş alan olmayabilir.").arg(pdfFile_));
}

void PainterCanvas::startPage()
{
    painter();
    if (printer_->newPage()) return;
    // The PDF writer refuses a new page once a write of its file has failed.
    if (toPdf()) throw pdfNotWritten();
    throw PrintError(QStringLiteral("\"%1\" yazıcısında yeni sayfaya geçilemedi!").arg(printerLabel()));
}

void PainterCanvas::finishDocument()
{
    if (!painter_.isActive()) return;
    const bool ended = painter_.end();
    if (!toPdf()) {
        if (!ended) throw PrintError(QStringLiteral("\"%1\" yazıcısına belge gönderilemedi!").arg(printerLabel()));
        return;
    }
    const QString partial = printer_->outputFileName();
    if (ended && endsWithTrailer(partial) && sys::moveDurably(partial, pdfFile_)) return;
    QFile::remove(partial);
    throw pdfNotWritten();
}

void PainterCanvas::discardDocument()
{
    if (!painter_.isActive()) return;
    printer_->abort();
    if (painter_.isActive()) painter_.end();
    if (toPdf()) QFile::remove(printer_->outputFileName());
}

}  // namespace printing
