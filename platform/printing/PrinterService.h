#pragma once
// The program's printers for the whole run: the list the choice dialog offers, whether there is
// any printer at all, and the current printer that every print draws on. The current printer
// starts as the system's default and changes only when the user chooses another one.
#include "platform/printing/Canvas.h"
#include "platform/printing/Printer.h"

#include <QList>
#include <functional>
#include <memory>

namespace printing {

// Makes the canvas of a printer; the program's is PainterCanvas::forPrinter.
using CanvasFactory = std::function<std::unique_ptr<Canvas>(const Printer&)>;

class PrinterService {
public:
    // Offers exactly `printers`, in their order; the current printer starts as the one marked
    // default, else the first.
    explicit PrinterService(QList<Printer> printers, CanvasFactory factory = {});
    // The installed printers followed by the PDF file printer writing to `pdfPath`.
    static std::unique_ptr<PrinterService> fromSystem(const QString& pdfPath = defaultPdfPath());
    // "Rapor.pdf" in the user's documents folder.
    static QString defaultPdfPath();

    const QList<Printer>& printers() const { return printers_; }
    // Whether printing is possible at all (the program's service always offers the PDF printer).
    bool hasPrinter() const { return !printers_.isEmpty(); }
    // The position of the printer with this device name, or -1.
    int indexOf(const QString& deviceName) const;

    // -1 only when there is no printer at all.
    int currentIndex() const { return current_; }
    // Requires hasPrinter().
    const Printer& current() const { return printers_.at(current_); }
    // Makes printer `index` the current one for this and every later print. An index outside the
    // list changes nothing and gives false.
    bool setCurrent(int index);

    // When the current printer is a PDF file printer, it writes its next documents to `path` (the
    // choice dialog shows that path as its port); a device printer ignores it.
    void setOutputFile(const QString& path);

    // The current printer's canvas, made at its first use and kept, with its font and position,
    // from one print to the next. A newly chosen printer gets a new canvas that keeps the font
    // face set before. Throws PrintError when there is no printer or the device is gone.
    Canvas& canvas();

private:
    QList<Printer> printers_;
    int current_ = -1;
    CanvasFactory factory_;
    std::unique_ptr<Canvas> canvas_;
    QString face_;  // the face of the last canvas, carried to the next printer's canvas
};

// The service of the running program, built from the system on first use.
PrinterService& printerService();
// Puts `service` in place of the program's service and returns the one it replaces (null when
// none had been built yet).
std::unique_ptr<PrinterService> replacePrinterService(std::unique_ptr<PrinterService> service);

// Replaces the program's service for one scope, typically a test, and puts the old one back.
class ScopedPrinterService {
public:
    explicit ScopedPrinterService(std::unique_ptr<PrinterService> service)
        : previous_(replacePrinterService(std::move(service))) {}
    ~ScopedPrinterService() { replacePrinterService(std::move(previous_)); }
    ScopedPrinterService(const ScopedPrinterService&) = delete;
    ScopedPrinterService& operator=(const ScopedPrinterService&) = delete;

private:
    std::unique_ptr<PrinterService> previous_;
};

}  // namespace printing
