/*
 * Checks the canvas that records texts and lines instead of printing them, which other tests rely
 * on to see where things land on a page. Its text widths are compared with those of the real PDF
 * canvas, and the rest follows the current position through texts, line ends, drawn lines, new
 * pages and new documents. Position and font are state carried from call to call, so the order of
 * the calls in each test matters.
 */
#include "platform/printing/RecordingCanvas.h"

#include "platform/printing/PainterCanvas.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using printing::Canvas;
using printing::Font;
using printing::PainterCanvas;
using printing::RecordingCanvas;

// Widths are the PDF printer's in the face it prints the asked one with, so that a test sees on the
// recording canvas where texts end on paper; line heights are round figures.
TEST(RecordingCanvas, MeasuresTextsAsThePdfPrinterPrintsThem)
{
    // Declared before paper, so the folder is removed only after the canvas writing into it is
    // gone.
    QTemporaryDir dir;
    const auto paper = PainterCanvas::toPdfFile(dir.filePath("olcu.pdf"));
    // The height expected is half the font size: 8 gives 4, 9 gives 4.5 and 14 gives 7. It depends
    // on neither the face nor the text, so the empty text still has a height of 5 at size 10.
    const struct { const char* face; double size; bool bold; const char* text; double height; } cases[] = {
        {"Arial Tur", 8, false, "Ürün Kodu", 4},
        {"Arial Tur", 8, true, "Ürün Kodu", 4},
        {"Arial Tur", 9, true, "Toplam Ağırlık:", 4.5},
        {"Liberation Sans", 9, true, "92.233.720.368.547.758,07", 4.5},
        {"Arial Tur", 9, false, "İĞÜŞÖÇ ığüşöç", 4.5},
        {"", 14, true, "KRİTİK STOK LİSTESİ", 7},
        {"DejaVu Sans", 14, true, "KRİTİK STOK LİSTESİ", 7},
        {"Arial Tur", 10, false, "", 5},
    };
    for (const auto& c : cases) {
        RecordingCanvas canvas;
        // paper is shared by all cases, so every font property is set again each time, bold false
        // included; otherwise the bold of one case would leak into the next.
        for (Canvas* each : {static_cast<Canvas*>(&canvas), static_cast<Canvas*>(paper.get())}) {
            each->setFontName(QString::fromUtf8(c.face));
            each->setFontSize(c.size);
            each->setFontBold(c.bold);
            each->setFontUnderline(true);
        }
        const QString text = QString::fromUtf8(c.text);
        // The widths are computed on two different canvases, so a tiny rounding difference is
        // allowed. Heights are checked on the recording canvas alone.
        EXPECT_NEAR(canvas.textWidth(text), paper->textWidth(text), 1e-9) << c.face << ' ' << c.text;
        EXPECT_DOUBLE_EQ(canvas.textHeight(), c.height) << c.text;
    }
}

TEST(RecordingCanvas, PrintsOnTheLineAndWithALineEnd)
{
    RecordingCanvas canvas;
    EXPECT_DOUBLE_EQ(canvas.pageWidth(), 200);
    EXPECT_DOUBLE_EQ(canvas.pageHeight(), 287);

    // A centred title ending its line, then two cells on one line and a third ending it.
    canvas.setFontSize(14);
    canvas.setFontBold(true);
    canvas.setFontUnderline(true);
    const QString title = QString::fromUtf8("Depo/Stok Giriş Fişi");
    canvas.setCurrentY(15);
    // The width is measured in the current font, so size and bold have to be set before the title
    // is centred.
    canvas.setCurrentX((canvas.pageWidth() - canvas.textWidth(title)) / 2);
    canvas.printLine(title);
    EXPECT_DOUBLE_EQ(canvas.currentX(), 0);
    // The line end adds the line height of the 14 point font: 15 + 7 = 22.
    EXPECT_DOUBLE_EQ(canvas.currentY(), 22);

    canvas.setFontSize(8);
    canvas.setFontBold(false);
    canvas.setFontUnderline(false);
    canvas.setCurrentX(15);
    canvas.printText("A12");
    // Measured while the 8 point font is still set, the same one "A12" was printed in.
    const double afterCode = 15 + canvas.textWidth("A12");
    EXPECT_DOUBLE_EQ(canvas.currentX(), afterCode);
    EXPECT_DOUBLE_EQ(canvas.currentY(), 22);
    canvas.printText("B");  // continues right after the previous text
    // Starting one text width before 160 puts the right edge of the number at 160, whatever its
    // digits.
    canvas.setCurrentX(160 - canvas.textWidth("1.234,50"));
    canvas.printLine("1.234,50");
    EXPECT_DOUBLE_EQ(canvas.currentX(), 0);
    // The height is now that of the 8 point font: 22 + 4 = 26.
    EXPECT_DOUBLE_EQ(canvas.currentY(), 26);

    const auto& t = canvas.texts();
    // Stops the test here if the count is wrong, because the checks below index into the list.
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].text, title);
    EXPECT_DOUBLE_EQ(t[0].y, 15);
    // No face has been set on this canvas, so Liberation Sans is its default. The entry keeps the
    // font it was printed in, although the font was changed afterwards.
    EXPECT_EQ(t[0].font, (Font{"Liberation Sans", 14, true, true}));
    EXPECT_DOUBLE_EQ(t[1].x, 15);
    EXPECT_EQ(t[1].font, (Font{"Liberation Sans", 8, false, false}));
    EXPECT_DOUBLE_EQ(t[2].x, afterCode);
    EXPECT_DOUBLE_EQ(t[2].y, 22);
    EXPECT_DOUBLE_EQ(t[3].x + canvas.textWidth(t[3].text), 160);  // right-aligned to the edge
    // find returns a pointer to the recorded entry itself, or null when no text matches.
    EXPECT_EQ(canvas.find("B"), &t[2]);
    EXPECT_EQ(canvas.find("C"), nullptr);
}

TEST(RecordingCanvas, EmptyTextsMoveWithoutRecording)
{
    RecordingCanvas canvas;
    canvas.setFontSize(8);
    canvas.setCurrentX(40);
    canvas.setCurrentY(10);
    canvas.printText("");
    EXPECT_DOUBLE_EQ(canvas.currentX(), 40);
    canvas.printLine();
    EXPECT_DOUBLE_EQ(canvas.currentX(), 0);
    // The empty line still moves down by the line height: 10 + 4 = 14.
    EXPECT_DOUBLE_EQ(canvas.currentY(), 14);
    EXPECT_TRUE(canvas.texts().empty());
}

TEST(RecordingCanvas, LinesLeaveThePositionAtTheirEnd)
{
    RecordingCanvas canvas;
    canvas.setCurrentY(40.5);
    canvas.drawLine(15, canvas.currentY(), 190, canvas.currentY());
    EXPECT_DOUBLE_EQ(canvas.currentX(), 190);
    EXPECT_DOUBLE_EQ(canvas.currentY(), 40.5);
    // A slanted line tells the two ends apart: the position must be (20, 30), not the start (10,
    // 10).
    canvas.drawLine(10, 10, 20, 30);
    EXPECT_DOUBLE_EQ(canvas.currentX(), 20);
    EXPECT_DOUBLE_EQ(canvas.currentY(), 30);
    ASSERT_EQ(canvas.lines().size(), 2u);
    const auto& l = canvas.lines()[0];
    EXPECT_EQ(l.page, 1);
    EXPECT_DOUBLE_EQ(l.x1, 15);
    EXPECT_DOUBLE_EQ(l.y1, 40.5);
    EXPECT_DOUBLE_EQ(l.x2, 190);
    EXPECT_DOUBLE_EQ(l.y2, 40.5);
}

TEST(RecordingCanvas, CountsPagesWithinADocumentAndStartsAgainAfterIt)
{
    RecordingCanvas canvas;
    canvas.setFontName("Arial Tur");
    canvas.setFontSize(8);
    canvas.setFontBold(true);
    EXPECT_EQ(canvas.page(), 1);
    canvas.printLine("bir");

    // Moved away from the origin first, so that the reset to 0, 0 by newPage can be seen.
    canvas.setCurrentX(50);
    canvas.setCurrentY(200);
    canvas.newPage();
    EXPECT_EQ(canvas.page(), 2);
    EXPECT_DOUBLE_EQ(canvas.currentX(), 0);
    EXPECT_DOUBLE_EQ(canvas.currentY(), 0);
    canvas.setCurrentY(5);
    // The page number is taken from the canvas as it prints, so this text becomes "Sayfa - 2".
    canvas.printText("Sayfa - " + QString::number(canvas.page()));
    canvas.drawLine(15, 9, 190, 9);
    canvas.newPage();
    EXPECT_EQ(canvas.page(), 3);
    canvas.printLine(QString::fromUtf8("üç"));

    // As before newPage, the position is moved so that endDocument has something to reset.
    canvas.setCurrentY(100);
    canvas.endDocument();
    EXPECT_EQ(canvas.page(), 1);
    EXPECT_DOUBLE_EQ(canvas.currentY(), 0);
    canvas.printLine("yeni");
    canvas.endDocument();

    // The font stays as set across pages and documents.
    EXPECT_EQ(canvas.font(), (Font{"Arial Tur", 8, true, false}));
    // Only the two calls of newPage count; starting the second document on page 1 adds none.
    EXPECT_EQ(canvas.newPageCount(), 2);
    EXPECT_EQ(canvas.endedDocuments(), 2);
    // Documents and pages both count from 1. "yeni" is on page 1 again but in document 2, and y is
    // where a text starts, before its line end moves the position.
    const struct { const char* text; int document; int page; double y; } expected[] = {
        {"bir", 1, 1, 0}, {"Sayfa - 2", 1, 2, 5}, {"üç", 1, 3, 0}, {"yeni", 2, 1, 0},
    };
    ASSERT_EQ(canvas.texts().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const auto& t = canvas.texts()[i];
        EXPECT_EQ(t.text, QString::fromUtf8(expected[i].text));
        EXPECT_EQ(t.document, expected[i].document) << expected[i].text;
        EXPECT_EQ(t.page, expected[i].page) << expected[i].text;
        EXPECT_DOUBLE_EQ(t.y, expected[i].y) << expected[i].text;
        EXPECT_EQ(t.font.name, "Arial Tur");
    }
    ASSERT_EQ(canvas.lines().size(), 1u);
    EXPECT_EQ(canvas.lines()[0].page, 2);
}

// A text prints on one line: each line break (CR LF, CR or LF), tab or no-break space in it prints
// and measures as the blank in its place, and the position moves on by that width.
TEST(RecordingCanvas, PrintsALineBreakOrATabAsABlank)
{
    RecordingCanvas canvas;
    canvas.setFontName(QStringLiteral("Arial Tur"));
    const double genişlik = canvas.textWidth(QStringLiteral("DEPO B"));
    for (const char* text : {"DEPO\nB", "DEPO\r\nB", "DEPO\rB", "DEPO\tB", "DEPO\u00A0B"}) {
        const QString metin = QString::fromUtf8(text);
        // Exact equality holds because the same text, "DEPO B", should be measured both times.
        EXPECT_EQ(canvas.textWidth(metin), genişlik) << text;
        canvas.setCurrentX(10);
        canvas.printText(metin);
        EXPECT_EQ(canvas.texts().back().text, QStringLiteral("DEPO B")) << text;
        EXPECT_EQ(canvas.currentX(), 10 + genişlik) << text;
    }
    // printLine has to replace the break just as printText does.
    canvas.printLine(QStringLiteral("FİRMA\r\nLTD"));
    EXPECT_EQ(canvas.texts().back().text, QStringLiteral("FİRMA LTD"));
}

}  // namespace
