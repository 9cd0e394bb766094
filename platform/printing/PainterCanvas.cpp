#include "platform/printing/PainterCanvas.h"

#include "platform/printing/PrintError.h"
#include "platform/printing/PrinterFont.h"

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

namespace printing {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kLineWidth = 0.1;  // mm: the thin rule of the report layouts

}  // namespace

PainterCanvas::PainterCanvas(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer))
{
    setFontName(QString());
}

PainterCanvas::~PainterCanvas()
{
    if (painter_.isActive()) painter_.end();
}

std::unique_ptr<PainterCanvas> PainterCanvas::toPdfFile(const QString& path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(kSheetBorder, kSheetBorder, kSheetBorder, kSheetBorder),
                                       QPageLayout::Millimeter));
    return std::make_unique<PainterCanvas>(std::move(printer));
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

QFont PainterCanvas::toQFont(const Font& font) const
{
    QFont f(font.name);
    f.setPointSizeF(font.size);
    f.setBold(font.bold);
    f.setUnderline(font.underline);
    // Unhinted outlines measure the same at every resolution, so widths add up across a line.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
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
    return printer_->outputFormat() == QPrinter::PdfFormat ? printer_->outputFileName()
                                                           : printer_->printerName();
}

QPainter& PainterCanvas::painter()
{
    if (painter_.isActive()) return painter_;
    if (printer_->outputFormat() == QPrinter::PdfFormat)
        QDir().mkpath(QFileInfo(printer_->outputFileName()).absolutePath());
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

void PainterCanvas::startPage()
{
    painter();
    if (!printer_->newPage())
        throw PrintError(QStringLiteral("\"%1\" yazıcısında yeni sayfaya geçilemedi!").arg(printerLabel()));
}

void PainterCanvas::finishDocument()
{
    if (painter_.isActive() && !painter_.end())
        throw PrintError(QStringLiteral("\"%1\" yazıcısına belge gönderilemedi!").arg(printerLabel()));
}

void PainterCanvas::discardDocument()
{
    if (!painter_.isActive()) return;
    printer_->abort();
    if (painter_.isActive()) painter_.end();
    if (printer_->outputFormat() == QPrinter::PdfFormat) QFile::remove(printer_->outputFileName());
}

}  // namespace printing
