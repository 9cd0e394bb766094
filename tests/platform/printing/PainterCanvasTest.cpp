/*
 * Prints small documents through PainterCanvas into PDF files and reads them back, so that pages,
 * texts, fonts and positions are checked on the finished file. A document begins with the first
 * print, goes on through newPage() and ends with endDocument(), which puts the file under its
 * name, or with abandonDocument(), which leaves the folder as it was. The same canvas can then
 * print another document. Failures arrive as PrintError, either at the first print or, when the
 * folder runs full, at a later page or at the end. Each test works in a temporary folder of its
 * own.
 */
#include "PdfReadBack.h"
#include "platform/printing/PainterCanvas.h"
#include "platform/printing/PrintError.h"
#include "tests/support/SmallFileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using printing::PainterCanvas;

const QString kTurkishLetters = QString::fromUtf8("ğüşıöçİĞÜŞÖÇ");

// A missing file and an empty one both give an empty array. The tests use that: where no earlier
// file existed, comparing with an empty array also holds when there is no file.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE returns from the function it stands in, so this has to be void, and a failure here
// does not stop the calling test.
void writeContent(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Pages of lines, each page about 2 KB of the PDF.
void printPages(PainterCanvas& canvas, int pages)
{
    // newPage() comes before each page but the first, so the document has exactly the given number
    // of pages and no blank one at its end. The document is left open for the caller to end.
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) canvas.newPage();
        for (int line = 1; line <= 50; ++line) canvas.printLine(QStringLiteral("Sayfa %1, satır %2: PAMUK İPLİĞİ").arg(page).arg(line));
    }
}

// Gives the first word that matches exactly. The pointer leads into the caller's vector, so the
// vector must be kept in a variable for as long as the word is used.
const pdf::Word* findWord(const std::vector<pdf::Word>& words, const QString& text)
{
    for (const auto& w : words)
        if (w.text == text) return &w;
    return nullptr;
}

TEST(PainterCanvas, PrintsAPdfWithTurkishLettersAndThePageNumberOfTheSecondPage)
{
    QTemporaryDir dir;
    // The folder does not exist yet and has a space and a letter outside ASCII in its name; the
    // canvas has to create it.
    const QString path = dir.filePath(QString::fromUtf8("yeni klasör/rapor.pdf"));
    auto canvas = PainterCanvas::toPdfFile(path);
    // An A4 sheet of 210 by 297 mm less 5 mm on each side. Canvas positions count from this area,
    // so 5 is added to them wherever the finished page is checked.
    EXPECT_NEAR(canvas->pageWidth(), 200, 1e-6);
    EXPECT_NEAR(canvas->pageHeight(), 287, 1e-6);
    canvas->setFontName("Arial Tur");
    EXPECT_EQ(canvas->fontName(), "Liberation Sans");

    canvas->setFontSize(14);
    canvas->setFontBold(true);
    canvas->setFontUnderline(true);
    canvas->setCurrentY(15);
    // Centred with the width measured in the font already set. Changing size or weight between
    // measuring and printing would move the text off centre.
    canvas->setCurrentX((canvas->pageWidth() - canvas->textWidth(kTurkishLetters)) / 2);
    canvas->printLine(kTurkishLetters);
    // printLine() has moved the position down by the height of a 14 pt line. rowY is kept because
    // the row's place on paper is checked against it further down.
    const double rowY = canvas->currentY() + 2;
    EXPECT_GT(rowY, 15 + 4);

    canvas->setFontSize(8);
    canvas->setFontBold(false);
    canvas->setFontUnderline(false);
    canvas->setCurrentY(rowY);
    canvas->setCurrentX(15);
    // printText() stays on the line, so the amount can follow at the same height; printLine() then
    // ends the row. The amount starts at 160 less its own width and so ends at 160.
    canvas->printText("K-1");
    canvas->setCurrentX(160 - canvas->textWidth("1.234,50"));
    canvas->printLine("1.234,50");
    canvas->drawLine(15, canvas->currentY(), 190, canvas->currentY());

    canvas->newPage();
    EXPECT_EQ(canvas->page(), 2);
    canvas->setCurrentY(5);
    canvas->setCurrentX(15);
    canvas->printText(QString::fromUtf8("Başlık"));
    const QString pageNumber = "Sayfa - " + QString::number(canvas->page());
    canvas->setCurrentX(190 - canvas->textWidth(pageNumber));
    canvas->printLine(pageNumber);
    canvas->endDocument();
    // Ending the document sets the page number back to 1 for the next one.
    EXPECT_EQ(canvas->page(), 1);

    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(pdf::pageCount(path), 2);
    const QString first = pdf::pageText(path, 1);
    EXPECT_TRUE(first.contains(kTurkishLetters)) << first.toStdString();
    EXPECT_FALSE(first.contains("Sayfa"));
    EXPECT_TRUE(pdf::pageText(path, 2).contains("Sayfa - 2"));

    // Positions on paper: the printable area starts 5 mm into the sheet; right-aligned texts end
    // at their edge because widths are measured as they are printed.
    const auto words = pdf::pageWords(path, 1);
    const auto* title = findWord(words, kTurkishLetters);
    const auto* code = findWord(words, "K-1");
    const auto* amount = findWord(words, "1.234,50");
    // The pointers are null for words that were not found, so this must stop the test before they
    // are used.
    ASSERT_TRUE(title && code && amount);
    // The middle of the 200 mm printable area is 100, and with the 5 mm margin 105 on the sheet.
    EXPECT_NEAR((title->left + title->right) / 2, 105, 0.5);
    EXPECT_NEAR(title->top, 5 + 15, 1.0);
    EXPECT_NEAR(code->left, 5 + 15, 0.5);
    EXPECT_NEAR(code->top, 5 + rowY, 1.0);
    EXPECT_NEAR(amount->right, 5 + 160, 0.5);
    EXPECT_NEAR(amount->top, code->top, 0.1);
    const auto secondPageWords = pdf::pageWords(path, 2);
    // The reader splits at blanks, so "Sayfa - 2" gives its number as a word of its own, and the
    // right edge of that word is the edge of the whole text.
    const auto* number = findWord(secondPageWords, "2");
    ASSERT_TRUE(number);
    EXPECT_NEAR(number->right, 5 + 190, 0.5);

    const QStringList fonts = pdf::embeddedFonts(path);
    EXPECT_TRUE(fonts.contains("LiberationSans")) << fonts.join(' ').toStdString();
    EXPECT_TRUE(fonts.contains("LiberationSans-Bold")) << fonts.join(' ').toStdString();
}

TEST(PainterCanvas, MeasuresInMillimetresThatScaleWithTheFontSize)
{
    QTemporaryDir dir;
    auto canvas = PainterCanvas::toPdfFile(dir.filePath("olcu.pdf"));
    const QString text = QString::fromUtf8("Toplam Ağırlık:");
    canvas->setFontSize(8);
    const double regular = canvas->textWidth(text);
    const double lineHeight = canvas->textHeight();
    canvas->setFontBold(true);
    EXPECT_GT(canvas->textWidth(text), regular);
    canvas->setFontBold(false);
    canvas->setFontSize(16);
    // Double the size gives double the width, within one hundredth of the smaller width. Bold is
    // switched off first, since it would widen the text as well.
    EXPECT_NEAR(canvas->textWidth(text), 2 * regular, 0.01 * regular);
    EXPECT_NEAR(canvas->textHeight(), 2 * lineHeight, 0.01 * lineHeight);
    // An 8 pt line is a little more than 8 points (2.82 mm) high.
    EXPECT_GT(lineHeight, 2.8);
    EXPECT_LT(lineHeight, 4.0);
    EXPECT_FALSE(QFile::exists(dir.filePath("olcu.pdf")));  // measuring starts no document
}

TEST(PainterCanvas, PrintsOneDocumentAfterAnother)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("rapor.pdf");
    auto canvas = PainterCanvas::toPdfFile(path);
    canvas->printLine("birinci");
    canvas->newPage();
    canvas->printLine("birinci");
    canvas->endDocument();
    EXPECT_EQ(pdf::pageCount(path), 2);

    canvas->printLine(QString::fromUtf8("ikinci belge"));
    canvas->endDocument();
    // Hidden files are listed too, so a working file left behind under a hidden name would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"rapor.pdf"});
    // The second document replaces the first and is not added to it: one page, not three.
    EXPECT_EQ(pdf::pageCount(path), 1);
    const QString text = pdf::pageText(path, 1);
    EXPECT_TRUE(text.contains(QString::fromUtf8("ikinci belge"))) << text.toStdString();
    EXPECT_FALSE(text.contains("birinci"));
}

TEST(PainterCanvas, AnAbandonedDocumentLeavesNoFileKeepsTheOneItWasToReplaceAndTheNextOneStartsAfresh)
{
    // Run once without an earlier file and once with one, because abandoning must leave no file in
    // the first case and the old content untouched in the second.
    for (const QByteArray& earlier : {QByteArray(), QByteArray("önceki rapor")}) {
        SCOPED_TRACE(earlier.isEmpty() ? "a new file" : "a file it replaces");
        QTemporaryDir dir;
        const QString path = dir.filePath("rapor.pdf");
        if (!earlier.isEmpty()) writeContent(path, earlier);
        auto canvas = PainterCanvas::toPdfFile(path);
        canvas->printLine("yarım");
        canvas->newPage();
        canvas->abandonDocument();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), earlier.isEmpty() ? QStringList() : QStringList{"rapor.pdf"});
        EXPECT_EQ(contentOf(path), earlier);
        EXPECT_EQ(canvas->page(), 1);
        // The page and the position both return to the start, or the next document would begin
        // partway down its first page.
        EXPECT_EQ(canvas->currentY(), 0);
        EXPECT_NO_THROW(canvas->abandonDocument());  // nothing begun: nothing to throw away

        canvas->printLine(QString::fromUtf8("bütün belge"));
        canvas->endDocument();
        EXPECT_EQ(pdf::pageCount(path), 1);
        EXPECT_TRUE(pdf::pageText(path, 1).contains(QString::fromUtf8("bütün belge")));
    }
}

// A folder with too little room: the PDF writer cuts the file short without a word, and the canvas
// finds it so at the next page or at the end of the document.
TEST(PainterCanvas, APdfThatDoesNotFitItsFolderIsAPrinterErrorAndLeavesTheFolderAsItWas)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("dar");
    const QString path = folder + "/rapor.pdf";
    const QString filler = dir.filePath("dar/dolgu");
    // Twenty pages of about 2 KB each are far more than the 16 KB of the folder. For the single
    // line, 12 KB of filler leave 4 KB; where an earlier file takes up room as well, the filler is
    // only 8 KB.
    const struct {
        const char* what;
        int pages;       // 0: one short line
        int fillerKb;    // taken from the folder's 16 KB before the print
        QByteArray earlier;  // the file the print replaces; empty: none
    } cases[] = {
        {"twenty pages, a new file", 20, 0, {}},
        {"twenty pages replacing a file", 20, 0, "önceki rapor"},
        {"one line into 4 KB, a new file", 0, 12, {}},
        {"one line into 4 KB replacing a file", 0, 8, "önceki rapor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so each starts with an empty folder. The canvas is declared
        // after it and is therefore destroyed before it.
        SmallFileSystem small(folder, 16 * 1024);
        if (!small.mounted()) {
            // GTEST_SKIP returns from the test, so the remaining cases are left out as well.
            GTEST_SKIP() << "a small file system needs the superuser to mount it";
        }
        if (!c.earlier.isEmpty()) writeContent(path, c.earlier);
        if (c.fillerKb > 0) writeContent(filler, QByteArray(c.fillerKb * 1024, 'x'));
        // Taken after the earlier file and the filler are written, so that the comparison after
        // the failure shows only what the print itself left behind.
        const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        auto canvas = PainterCanvas::toPdfFile(path);
        try {
            if (c.pages > 0)
                printPages(*canvas, c.pages);
            else
                canvas->printLine(QString::fromUtf8("kısa belge"));
            canvas->endDocument();
            // Either a later newPage() or endDocument() may throw, so both stand inside the try.
            // Getting here means that a shortened file was reported as finished.
            FAIL() << "a PDF cut short must not pass for a whole one";
        } catch (const printing::PrintError& e) {
            EXPECT_EQ(e.number(), printing::kPrinterErrorNumber);
            EXPECT_EQ(e.text(), QString::fromUtf8("\"%1\" dosyası yazılamadı! Klasörde yeterli boş alan olmayabilir.").arg(path));
        }
        canvas->abandonDocument();  // as the report engine does after a failure
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), before);
        EXPECT_EQ(contentOf(path), c.earlier);

        // The canvas goes on: a document that fits takes the name.
        QFile::remove(filler);
        canvas->printLine(QString::fromUtf8("kısa belge"));
        canvas->endDocument();
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"rapor.pdf"});
        EXPECT_TRUE(pdf::pageText(path, 1).contains(QString::fromUtf8("kısa belge")));
    }
}

TEST(PainterCanvas, AFileThatCannotBeWrittenIsAPrinterError)
{
    QTemporaryDir dir;
    // A plain file takes the name that the path below needs for a folder, so the folder can be
    // neither created nor opened, whatever rights the user has.
    QFile blocker(dir.filePath("engel"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Making the canvas stands outside the try: it must succeed even for a path that cannot be
    // written, and the error comes with the first print.
    auto canvas = PainterCanvas::toPdfFile(dir.filePath("engel/rapor.pdf"));
    try {
        canvas->printLine("metin");
        FAIL() << "printing into a file under a file must fail";
    } catch (const printing::PrintError& e) {
        EXPECT_EQ(e.number(), printing::kPrinterErrorNumber);
        EXPECT_TRUE(e.text().contains("engel/rapor.pdf")) << e.what();
    }
    EXPECT_NO_THROW(canvas->endDocument());  // nothing was started, so nothing is left to end
}

}  // namespace
