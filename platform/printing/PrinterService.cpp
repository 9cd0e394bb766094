/*
 * Keeps the list of printers, the index of the current one and a canvas that is made only when
 * first asked for. Changing the printer or its PDF path drops that canvas after saving its font
 * face, and the next canvas() builds another from the current entry and restores the face. One
 * instance serves the whole program and is reached through printerService().
 */
#include "platform/printing/PrinterService.h"

#include "platform/printing/PainterCanvas.h"
#include "platform/printing/PrintError.h"

#include <QCoreApplication>

namespace printing {

PrinterService::PrinterService(QList<Printer> printers, CanvasFactory factory)
    : printers_(std::move(printers)), factory_(std::move(factory))
{
    if (!factory_) factory_ = [](const Printer& p) -> std::unique_ptr<Canvas> { return PainterCanvas::forPrinter(p); };
    if (printers_.isEmpty()) return;
    current_ = 0;
    // The first entry marked default wins; with none marked, index 0 stays.
    for (int i = 0; i < printers_.size(); ++i)
        if (printers_[i].isDefault) {
            current_ = i;
            break;
        }
}

std::unique_ptr<PrinterService> PrinterService::fromSystem(const QString& pdfPath)
{
    QList<Printer> printers = installedPrinters();
    printers.append(pdfPrinter(pdfPath));
    return std::make_unique<PrinterService>(std::move(printers));
}

QString PrinterService::defaultPdfPath()
{
    return pdfPathInDocuments(QStringLiteral("Rapor"));
}

int PrinterService::indexOf(const QString& deviceName) const
{
    for (int i = 0; i < printers_.size(); ++i)
        if (printers_[i].deviceName == deviceName) return i;
    return -1;
}

bool PrinterService::setCurrent(int index)
{
    if (index < 0 || index >= printers_.size()) return false;
    if (index == current_) return true;
    // The face has to be read before the reset, because the canvas is what holds it. A reference
    // obtained earlier from canvas() is dead after this.
    if (canvas_) face_ = canvas_->fontName();
    canvas_.reset();
    current_ = index;
    return true;
}

void PrinterService::setOutputFile(const QString& path)
{
    if (!hasPrinter() || !current().toPdfFile() || current().outputFile == path) return;
    printers_[current_].outputFile = path;
    printers_[current_].port = path;
    // The existing canvas was made for the old path, so it is dropped and the next one is built
    // from the changed entry.
    if (canvas_) face_ = canvas_->fontName();
    canvas_.reset();
}

Canvas& PrinterService::canvas()
{
    if (canvas_) return *canvas_;
    if (!hasPrinter()) throw PrintError(QStringLiteral("Bilgisayarınızda yüklü bir yazıcı yok!"));
    canvas_ = factory_(current());
    if (!face_.isEmpty()) canvas_->setFontName(face_);
    return *canvas_;
}

namespace {

void releaseProgramService();

std::unique_ptr<PrinterService>& programService()
{
    static std::unique_ptr<PrinterService> service;
    // The printers go before the application does, while their fonts and devices still exist.
    static const bool releasedWithTheApplication = (qAddPostRoutine(releaseProgramService), true);
    Q_UNUSED(releasedWithTheApplication);
    return service;
}

void releaseProgramService()
{
    programService().reset();
}

}  // namespace

PrinterService& printerService()
{
    auto& service = programService();
    if (!service) service = PrinterService::fromSystem();
    return *service;
}

std::unique_ptr<PrinterService> replacePrinterService(std::unique_ptr<PrinterService> service)
{
    // After the swap the parameter holds the former service, which goes back to the caller.
    // Passing null leaves the slot empty, so the next printerService() builds one from the system.
    std::swap(programService(), service);
    return service;
}

}  // namespace printing
