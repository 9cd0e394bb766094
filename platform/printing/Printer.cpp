/*
 * Builds Printer entries, from Qt's list of the system's printers or for a PDF file, and turns a
 * report's base name into a path in the documents folder.
 */
#include "platform/printing/Printer.h"

#include <QDir>
#include <QPrinterInfo>
#include <QStandardPaths>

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

QString pdfPathInDocuments(QString baseName)
{
    // Only the base name is cleaned, before the folder is joined: "a/b:c" gives "a-b-c.pdf".
    for (const QChar c : QStringLiteral("/\\:*?\"<>|")) baseName.replace(c, u'-');
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(baseName + QStringLiteral(".pdf"));
}

}  // namespace printing
