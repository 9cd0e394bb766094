/*
 * Checks how a PrinterService picks its current printer, makes a canvas for it and keeps that
 * canvas until the printer or the output file changes. Most tests pass in a made-up printer list,
 * so they don't depend on the machine; two look at the system's own list. RecordingService
 * replaces the canvas factory to count the canvases made, and the last test prints a real PDF and
 * reads its text back with pdftotext.
 */
#include "PdfReadBack.h"
#include "platform/printing/PrintError.h"
#include "platform/printing/PrinterService.h"
#include "platform/printing/RecordingCanvas.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using printing::Printer;
using printing::PrinterService;
using printing::Canvas;
using printing::RecordingCanvas;

Printer device(const char* name, bool isDefault = false)
{
    return {QString::fromUtf8(name), QString::fromUtf8("Depo katı"), isDefault, QString()};
}

// A service whose canvases are recording canvases; `made` lists the printer of each canvas made.
struct RecordingService {
    // The factory captures this, so a copy of the struct would still append to the made list of
    // the object it was copied from.
    explicit RecordingService(QList<Printer> printers)
        : service(std::move(printers), [this](const Printer& p) {
              made << p.deviceName;
              return std::make_unique<RecordingCanvas>();
          })
    {
    }
    // Declared before service, so it is constructed first and destroyed last: the factory held by
    // service writes to it.
    QStringList made;
    PrinterService service;
};

TEST(PrinterService, TheSystemListAlwaysEndsWithThePdfPrinter)
{
    const auto service = PrinterService::fromSystem("/tmp/rapor.pdf");
    ASSERT_TRUE(service->hasPrinter());
    const Printer& pdf = service->printers().back();
    EXPECT_EQ(pdf.deviceName, QString::fromUtf8("PDF dosyası"));
    EXPECT_EQ(pdf.port, "/tmp/rapor.pdf");
    EXPECT_TRUE(pdf.toPdfFile());
    EXPECT_FALSE(pdf.isDefault);
    // Whatever the print service holds: its default printer is current, else the first one.
    const auto& printers = service->printers();
    // The PDF printer is last and unmarked, so it starts as current only when it is the sole
    // printer.
    const auto marked = std::find_if(printers.begin(), printers.end(), [](const Printer& p) { return p.isDefault; });
    EXPECT_EQ(service->currentIndex(), marked == printers.end() ? 0 : int(marked - printers.begin()));
    EXPECT_TRUE(PrinterService::defaultPdfPath().endsWith("/Rapor.pdf"));
}

TEST(PrinterService, StartsOnTheDefaultPrinterOrTheFirst)
{
    // The marked printer wins even in second place (index 1), an unmarked list starts at 0, and an
    // empty list has no current printer, which reads as -1.
    const struct { QList<Printer> printers; int current; } cases[] = {
        {{device("Lazer"), device("Nokta vuruşlu", true), printing::pdfPrinter("/tmp/a.pdf")}, 1},
        {{device("Lazer"), device("Nokta vuruşlu")}, 0},
        {{printing::pdfPrinter("/tmp/a.pdf")}, 0},
        {{}, -1},
    };
    for (const auto& c : cases) {
        PrinterService service(c.printers);
        EXPECT_EQ(service.hasPrinter(), !c.printers.isEmpty());
        EXPECT_EQ(service.currentIndex(), c.current) << c.printers.size();
    }
}

TEST(PrinterService, AChosenPrinterStaysCurrentAndAWrongChoiceChangesNothing)
{
    PrinterService service({device("Lazer", true), device("Nokta vuruşlu"), printing::pdfPrinter("/tmp/a.pdf")});
    EXPECT_EQ(service.indexOf(QString::fromUtf8("PDF dosyası")), 2);
    EXPECT_EQ(service.indexOf(QString::fromUtf8("Nokta vuruşlu")), 1);
    EXPECT_EQ(service.indexOf("Yok"), -1);

    EXPECT_TRUE(service.setCurrent(2));
    EXPECT_EQ(service.current().deviceName, QString::fromUtf8("PDF dosyası"));
    // The valid indexes are 0 to 2, so these are the nearest wrong ones on either side. The choice
    // of 2 made above has to survive both.
    for (int wrong : {-1, 3})
        EXPECT_FALSE(service.setCurrent(wrong)) << wrong;
    EXPECT_EQ(service.currentIndex(), 2);
    EXPECT_TRUE(service.setCurrent(1));
    EXPECT_EQ(service.current().deviceName, QString::fromUtf8("Nokta vuruşlu"));
}

TEST(PrinterService, TheCanvasFollowsTheCurrentPrinterAndKeepsItsFace)
{
    RecordingService r({device("Lazer", true), device("Nokta vuruşlu")});
    Canvas& first = r.service.canvas();
    first.setFontName("Arial Tur");
    first.setFontSize(8);
    EXPECT_EQ(&r.service.canvas(), &first);  // one canvas from print to print
    EXPECT_TRUE(r.service.setCurrent(0));    // choosing the same printer again keeps it
    EXPECT_EQ(&r.service.canvas(), &first);
    // Two more calls of canvas and a repeated choice of printer 0 have run the factory just once.
    EXPECT_EQ(r.made, QStringList{"Lazer"});

    EXPECT_TRUE(r.service.setCurrent(1));
    Canvas& second = r.service.canvas();
    EXPECT_EQ(r.made, (QStringList{"Lazer", QString::fromUtf8("Nokta vuruşlu")}));
    // The name was set on the first canvas alone; the service has to carry it over to the one made
    // for the new printer.
    EXPECT_EQ(second.fontName(), "Arial Tur");
}

TEST(PrinterService, ThePdfPrinterWritesWhereItIsToldAndADeviceIgnoresIt)
{
    RecordingService r({device("Lazer", true), printing::pdfPrinter("/tmp/a.pdf")});
    r.service.canvas().setFontName("Arial Tur");
    r.service.setOutputFile("/tmp/b.pdf");  // the device is current: nothing changes
    EXPECT_EQ(r.made, QStringList{"Lazer"});
    // Index 1 is the PDF printer: a path given while another printer is current must not reach it.
    EXPECT_EQ(r.service.printers()[1].outputFile, "/tmp/a.pdf");

    ASSERT_TRUE(r.service.setCurrent(1));
    // Makes the canvas for a.pdf, so that the change of file below has one to replace. It is the
    // second entry in made; the canvas for giriş.pdf is the third.
    r.service.canvas();
    r.service.setOutputFile(QString::fromUtf8("/tmp/giriş.pdf"));
    EXPECT_EQ(r.service.current().outputFile, QString::fromUtf8("/tmp/giriş.pdf"));
    // The port shows the path too, so both fields have to change together.
    EXPECT_EQ(r.service.current().port, QString::fromUtf8("/tmp/giriş.pdf"));
    // A new canvas for the new file, in the face set before.
    EXPECT_EQ(r.service.canvas().fontName(), "Arial Tur");
    EXPECT_EQ(r.made, (QStringList{"Lazer", QString::fromUtf8("PDF dosyası"), QString::fromUtf8("PDF dosyası")}));
    r.service.setOutputFile(QString::fromUtf8("/tmp/giriş.pdf"));  // the same file keeps the canvas
    r.service.canvas();
    // Still Lazer and two PDF canvases: setting an unchanged path must not throw away the canvas
    // in use.
    EXPECT_EQ(r.made.size(), 3);
}

TEST(PrinterService, AProposedPdfFileStandsInTheDocumentsFolderWithoutCharactersAFileNameCannotHold)
{
    const QString path = printing::pdfPathInDocuments(QString::fromUtf8("Depo/Stok Giriş Fişi a\\b:c*d?e\"f<g>h|i 05.03.2026"));
    EXPECT_TRUE(path.endsWith(QString::fromUtf8("/Depo-Stok Giriş Fişi a-b-c-d-e-f-g-h-i 05.03.2026.pdf"))) << path.toStdString();
    EXPECT_EQ(QFileInfo(path).dir(), QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
    EXPECT_EQ(PrinterService::defaultPdfPath(), printing::pdfPathInDocuments("Rapor"));
}

TEST(PrinterService, NoPrinterGivesNoCanvas)
{
    PrinterService service({});
    // With an empty list the current index is -1, so there is no printer to make a canvas for and
    // the call has to throw.
    EXPECT_THROW(service.canvas(), printing::PrintError);
}

TEST(PrinterService, TheProgramServiceCanBeReplacedForAScope)
{
    PrinterService* outer = nullptr;
    {
        // The scope owns the service it is given, so outer may be used only inside this block.
        printing::ScopedPrinterService scope(std::make_unique<PrinterService>(QList<Printer>{device("Lazer")}));
        outer = &printing::printerService();
        EXPECT_EQ(outer->current().deviceName, "Lazer");
        {
            printing::ScopedPrinterService inner(std::make_unique<PrinterService>(QList<Printer>{}));
            EXPECT_FALSE(printing::printerService().hasPrinter());
        }
        // Comparing addresses shows that the end of the inner scope brings back the very same
        // service, not an equal one.
        EXPECT_EQ(&printing::printerService(), outer);
    }
    // Outside every scope the program's own service is back: the system's printers and the PDF one.
    EXPECT_EQ(printing::printerService().printers().back().deviceName, QString::fromUtf8("PDF dosyası"));
}

TEST(PrinterService, ThePdfPrinterWritesTheFileItWasGiven)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("liste.pdf");
    PrinterService service({device("Lazer", true), printing::pdfPrinter(path)});
    // The service starts on Lazer, its marked default, so the PDF printer has to be chosen before
    // canvas is called.
    ASSERT_TRUE(service.setCurrent(service.indexOf(QString::fromUtf8("PDF dosyası"))));
    Canvas& canvas = service.canvas();
    canvas.setFontName("Arial Tur");
    canvas.setCurrentX(15);
    canvas.setCurrentY(15);
    const QString line = QString::fromUtf8("Kritik Stok Listesi: ğüşıöç İĞÜŞÖÇ");
    canvas.printLine(line);
    // The document is ended before the file is read, since a PDF is complete only once its writer
    // has finished.
    canvas.endDocument();
    const QString text = pdf::pageText(path, 1);
    // The page text is laid out with padding around the line, hence contains and not equality. The
    // line holds the Turkish letters in both cases to show they can be read back from the PDF.
    EXPECT_TRUE(text.contains(line)) << text.toStdString();
}

}  // namespace
