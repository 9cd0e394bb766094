#include "platform/printing/Printer.h"

#include <QPrinterInfo>

namespace printing {

QList<Printer> installedPrinters()
{
    QList<Printer> printers;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
        const QString port = info.location().isEmpty() ? info.makeAndModel() : info.location();
        printers.append({info.printerName(), port, info.isDefault(), QString()});
    }
    return printers;
}

Printer pdfPrinter(const QString& path)
{
    return {QStringLiteral("PDF dosyası"), path, false, path};
}

}  // namespace printing
