#pragma once
// The printers the program can print on: those installed in the system's print service, and a
// PDF file printer that is always offered so that a report can be kept as a file.
#include <QList>
#include <QString>

namespace printing {

struct Printer {
    QString deviceName;
    // Where the printer is reached, as the choice dialog shows it: the print service's location
    // or, when it names none, the make and model; for the PDF printer the file written.
    QString port;
    bool isDefault = false;  // the system's default printer
    QString outputFile;      // the PDF printer's file; empty for a device
    bool toPdfFile() const { return !outputFile.isEmpty(); }
};

// The printers of the system's print service, in its order, the default one marked.
QList<Printer> installedPrinters();

// The PDF file printer, "PDF dosyası", writing to `path`.
Printer pdfPrinter(const QString& path);

// `baseName` followed by ".pdf" in the user's documents folder; each character that a file name
// cannot hold ("/", "\\", ":", "*", "?", "\"", "<", ">", "|") becomes "-".
QString pdfPathInDocuments(QString baseName);

}  // namespace printing
