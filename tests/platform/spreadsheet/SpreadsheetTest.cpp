/*
 * Checks a workbook model that follows a spreadsheet application: how assigned texts become
 * numbers, dates or plain text, how row and cell settings combine, and which calls are refused.
 * The file tests then fill an Application, call setVisible(true), which writes an .xlsx file to
 * the cache folder and hands it to the desktop shell, and read that file back. Their fixture
 * supplies a temporary folder and a shell that records what it is asked to open.
 */
#include "platform/spreadsheet/Spreadsheet.h"
#include "platform/system/RunTimeError.h"
#include "tests/support/SystemDoubles.h"
#include "tests/support/XlsxReadBack.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using spreadsheet::Application;
using spreadsheet::CellKind;
using spreadsheet::xlCenter;

namespace {

// One text with the kind it should be read as. number counts only for the Number kind and date
// only for the Date kind; elsewhere they are 0 and an invalid date.
struct ReadCase {
    const char* text;
    CellKind kind;
    double number;
    QDate date;
};

TEST(SpreadsheetValues, AreReadAsTheApplicationReadsAnAssignedText)
{
    // A number needs a comma and exactly two decimals. Dots are optional but have to part groups
    // of three, so 1234567,89 and 12.345.678,01 are numbers while 1.23,45 is text. A date needs
    // two digits for day and month, which 5.3.2026 lacks. 0012 stays text and so keeps its leading
    // zeros.
    const ReadCase cases[] = {
        {"1.234,50", CellKind::Number, 1234.5, {}},
        {"-5,00", CellKind::Number, -5, {}},
        {"0,00", CellKind::Number, 0, {}},
        {"1234567,89", CellKind::Number, 1234567.89, {}},
        {"12.345.678,01", CellKind::Number, 12345678.01, {}},
        {"05.03.2026", CellKind::Date, 0, QDate(2026, 3, 5)},
        // Only the two-decimal regional form is a number, and only real days are dates.
        {"12,5", CellKind::Text, 0, {}},
        {"1.23,45", CellKind::Text, 0, {}},
        {"1,234.50", CellKind::Text, 0, {}},
        {"0012", CellKind::Text, 0, {}},
        {"31.02.2026", CellKind::Text, 0, {}},
        {"5.3.2026", CellKind::Text, 0, {}},
        {"Çivi 5,00 mm", CellKind::Text, 0, {}},
        {"", CellKind::Text, 0, {}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        const spreadsheet::Cell cell = spreadsheet::readValue(QString::fromUtf8(c.text));
        EXPECT_EQ(cell.kind, c.kind);
        // The text as typed is kept for every kind, also when a number or a date was read from it.
        EXPECT_EQ(cell.text, QString::fromUtf8(c.text));
        if (c.kind == CellKind::Number) {
            EXPECT_DOUBLE_EQ(cell.number, c.number);
        }
        if (c.kind == CellKind::Date) {
            EXPECT_EQ(cell.date, c.date);
        }
    }
}

// A text put in as text stays the text, whatever it looks like, in the cell's own format.
TEST(SpreadsheetValues, ATextPutInAsTextIsNeverReadAsANumberOrADate)
{
    // Both texts would be read as something else: setValue does so in column 2 as the control,
    // while setText in column 1 must not.
    for (const ReadCase& c : {ReadCase{"1.234,50", CellKind::Number, 1234.5, {}}, ReadCase{"05.03.2026", CellKind::Date, 0, QDate(2026, 3, 5)}}) {
        spreadsheet::Worksheet sheet;
        // Set before the text, to show that putting in a text leaves the cell's format alone.
        sheet.setCellBold(1, 1, true);
        sheet.setText(1, 1, QString::fromUtf8(c.text));
        sheet.setValue(1, 2, QString::fromUtf8(c.text));
        // A cell may be absent, so this guards the dereferences below.
        ASSERT_TRUE(sheet.cell(1, 1) && sheet.cell(1, 2));
        EXPECT_EQ(sheet.cell(1, 1)->kind, CellKind::Text) << c.text;
        EXPECT_EQ(sheet.cell(1, 1)->text, QString::fromUtf8(c.text));
        EXPECT_TRUE(sheet.cell(1, 1)->format.bold);
        EXPECT_EQ(sheet.cell(1, 2)->kind, c.kind) << c.text;
    }
}

TEST(SpreadsheetModel, RowSettingsReachTheRowsCellsWrittenBeforeAndAfterButNoOtherRow)
{
    spreadsheet::Worksheet sheet;
    sheet.setValue(1, 1, QStringLiteral("Başlık"));
    sheet.setRowBold(1, true);
    sheet.setRowFontSize(1, 14);
    sheet.setRowHorizontalAlignment(1, xlCenter);
    sheet.setValue(1, 3, QStringLiteral("sonra"));
    sheet.setValue(2, 1, QStringLiteral("öbür satır"));
    sheet.setCellBold(2, 2, true);

    // Column 1 was written before the row settings and column 3 after them; both have to show the
    // same format.
    for (int column : {1, 3}) {
        const spreadsheet::CellFormat f = sheet.format(1, column);
        EXPECT_TRUE(f.bold);
        EXPECT_EQ(f.fontSize, 14.0);
        EXPECT_EQ(f.horizontalAlignment, xlCenter);
    }
    // Row 2 still has the default format, so nothing spilled over from row 1.
    EXPECT_EQ(sheet.format(2, 1), spreadsheet::CellFormat{});
    EXPECT_TRUE(sheet.format(2, 2).bold);
    // Bold set on cell (2, 2) must not spread to its neighbour.
    EXPECT_FALSE(sheet.format(2, 3).bold);
}

TEST(SpreadsheetModel, DeletingEveryCellLeavesAnEmptySheetWithItsColumnWidths)
{
    spreadsheet::Worksheet sheet;
    sheet.setValue(3, 2, QStringLiteral("x"));
    sheet.setRowHeight(1, 30);
    sheet.setRowBold(1, true);
    sheet.mergeCells(QStringLiteral("A1:G1"));
    // The arguments are row, column and width: this sets the width of column 1 through its cell in
    // row 2.
    sheet.setColumnWidth(2, 1, 12);
    sheet.deleteAllCells(spreadsheet::xlUp);
    sheet.select(QStringLiteral("A1"));

    EXPECT_TRUE(sheet.cells().empty());
    EXPECT_TRUE(sheet.mergedRanges().empty());
    // A row without a height of its own tests as false, so the 30 set above is gone. The same goes
    // for the bold of row 1, which would otherwise show up in new values.
    EXPECT_FALSE(sheet.rowHeight(1));
    EXPECT_FALSE(sheet.format(1, 1).bold);
    EXPECT_EQ(sheet.columnWidth(1), 12.0);
    EXPECT_EQ(sheet.selection(), (spreadsheet::CellRange{1, 1, 1, 1}));
}

TEST(SpreadsheetModel, RefusesWhatTheApplicationRefusesWithItsError)
{
    // Each call builds its own object, so no case depends on what an earlier one left behind.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a sheet before a workbook", [] { Application().activeSheet(); }},
        {"row 0", [] { spreadsheet::Worksheet().setValue(0, 1, QStringLiteral("x")); }},
        {"a row past the last", [] { spreadsheet::Worksheet().setRowHeight(spreadsheet::kMaxRow + 1, 20); }},
        {"a column past the last", [] { spreadsheet::Worksheet().setCellBold(1, spreadsheet::kMaxColumn + 1, true); }},
        {"a malformed range", [] { spreadsheet::Worksheet().mergeCells(QStringLiteral("A1-G1")); }},
        {"overlapping merges",
         [] {
             spreadsheet::Worksheet sheet;
             sheet.mergeCells(QStringLiteral("A1:G1"));
             // Both ranges contain G1, and one shared cell is enough for a refusal.
             sheet.mergeCells(QStringLiteral("G1:H1"));
         }},
        {"a sheet name of 32 letters", [] { spreadsheet::Worksheet().setName(QString(32, u'a')); }},
        {"a sheet name with a slash", [] { spreadsheet::Worksheet().setName(QStringLiteral("Giriş/Çıkış")); }},
    };
    for (const auto& [what, call] : cases) {
        SCOPED_TRACE(what);
        // Written as try and catch instead of EXPECT_THROW so that the error's number can be
        // looked at: 0 would mean no error.
        try {
            call();
            ADD_FAILURE() << "not refused";
        } catch (const sys::RunTimeError& e) {
            EXPECT_NE(e.number(), 0);
        }
    }
}

// A shell whose answer the test chooses, so that a desktop unable to open the file can be played.
class OpeningShell : public RecordingShell {
public:
    bool openFile(const QString& path, const QString& contentType) override
    {
        // Recorded before answering, so a refused file still appears in opened.
        RecordingShell::openFile(path, contentType);
        return opens;
    }
    bool opens = true;
};

// Gives each test a fresh folder and shell. The members depend on their order: folders_ takes its
// paths from root_, which therefore has to be constructed first and removed last.
class SpreadsheetFile : public ::testing::Test {
protected:
    QString cacheFolder() const { return root_.filePath(QStringLiteral("cache")); }
    // Hidden files are listed too, so that a leftover temporary file would be counted.
    QStringList files() const { return QDir(cacheFolder()).entryList(QDir::Files | QDir::Hidden); }

    // A small sheet with every kind of value and every setting of the exports.
    static void fill(Application& application, bool pageSetUp)
    {
        application.addWorkbook();
        spreadsheet::Worksheet& sheet = application.sheet(1);
        sheet.setName(QStringLiteral("Çıkış Fişi"));
        sheet.setValue(3, 1, QStringLiteral("1.234,50"));
        sheet.setValue(3, 2, QStringLiteral("05.03.2026"));
        sheet.setValue(3, 3, QStringLiteral("0012"));
        // Row 40000 is above 32767, the most a signed 16-bit number holds, so a row number cut to
        // that size would show.
        sheet.setValue(40000, 1, QStringLiteral("son"));
        if (pageSetUp) {
            spreadsheet::PageSetup& page = application.activeSheet().pageSetup();
            // Margins are set in points: 0.6 inch is 43.2 points. The file stores inches, which is
            // why 0.6 is read back.
            page.leftMargin = page.rightMargin = page.topMargin = page.bottomMargin = application.inchesToPoints(0.6);
            page.centerHorizontally = true;
            page.printGridlines = true;
        }
        sheet.mergeCells(QStringLiteral("A1:C1"));
        sheet.setRowBold(1, true);
        sheet.setRowFontSize(1, 14);
        // Comes after the row's bold and size but before its alignment, so the title needs
        // settings from both sides of the write.
        sheet.setValue(1, 1, QStringLiteral("Başlık"));
        sheet.setRowHorizontalAlignment(1, xlCenter);
        sheet.setRowVerticalAlignment(1, xlCenter);
        sheet.setRowHeight(1, 30);
        sheet.setRowHeight(2, 20);
        sheet.setValue(2, 2, QStringLiteral("Tarihi"));
        // A width close to zero all but hides column 1, while column 2 gets a normal one.
        sheet.setColumnWidth(2, 1, 0.01);
        sheet.setColumnWidth(2, 2, 12);
        sheet.setCellWrapText(2, 2, true);
        sheet.setCellBold(2, 2, true);
    }

    QTemporaryDir root_;
    FakeFolders folders_{root_.path(), root_.path(), root_.filePath(QStringLiteral("cache"))};
    OpeningShell shell_;

    // The temporary folder starts out empty, so the cache folder inside it has to be made before
    // each test.
    void SetUp() override { QDir().mkpath(cacheFolder()); }
};

TEST_F(SpreadsheetFile, ShowingWritesTheWorkbookAsANewFileAndOpensIt)
{
    Application application;
    fill(application, true);
    // Showing is what writes the file and opens it; up to here the workbook exists only in memory.
    application.setVisible(true);

    ASSERT_EQ(files().size(), 1);
    const QString path = application.writtenFile();
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(cacheFolder()).absolutePath());
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("Çıkış Fişi 20")));
    EXPECT_TRUE(path.endsWith(QStringLiteral(".xlsx")));
    ASSERT_EQ(shell_.opened.size(), 1);
    EXPECT_EQ(shell_.opened[0], QUrl::fromLocalFile(path));
    EXPECT_EQ(shell_.contentTypes, QStringList{QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")});

    const xlsx::ReadBack book(path);
    // Without a readable workbook the checks below would say nothing, so the test stops here.
    ASSERT_TRUE(book.ok());
    EXPECT_EQ(book.sheetName(), QStringLiteral("Çıkış Fişi"));
    xlsx::expectTitleRow(book, QStringLiteral("A1:C1"), QStringLiteral("Başlık"), 14);

    ASSERT_TRUE(book.cell(3, 1) && book.cell(3, 1)->isNumber);
    EXPECT_DOUBLE_EQ(book.cell(3, 1)->number, 1234.5);
    EXPECT_EQ(book.format(3, 1).numberFormat, QStringLiteral("#,##0.00"));
    ASSERT_TRUE(book.cell(3, 2) && book.cell(3, 2)->isNumber);
    // A date is stored as the number of days since 30 December 1899; 5 March 2026 is day 46086.
    // The number format alone makes it appear as a date.
    EXPECT_EQ(QDate(1899, 12, 30).addDays(static_cast<qint64>(book.cell(3, 2)->number)), QDate(2026, 3, 5));
    EXPECT_EQ(book.format(3, 2).numberFormat, QStringLiteral("dd.mm.yyyy"));
    // Still text in the file, since as a number it would be shown as 12.
    EXPECT_EQ(book.text(3, 3), QStringLiteral("0012"));
    EXPECT_EQ(book.text(40000, 1), QStringLiteral("son"));

    EXPECT_EQ(book.columnWidth(2), 12);
    ASSERT_TRUE(book.columnWidth(1));
    // Only an upper bound is checked: the width must be tiny but need not be exactly 0.01.
    EXPECT_LT(*book.columnWidth(1), 0.1);
    EXPECT_TRUE(book.format(2, 2).bold);
    EXPECT_TRUE(book.format(2, 2).wrap);

    EXPECT_EQ(book.page().left, 0.6);
    EXPECT_EQ(book.page().bottom, 0.6);
    EXPECT_TRUE(book.page().centredHorizontally);
    EXPECT_TRUE(book.page().printGridlines);
}

TEST_F(SpreadsheetFile, WithoutAPageSetUpTheSheetKeepsTheApplicationsDefaults)
{
    Application application;
    fill(application, false);
    application.setVisible(true);

    const xlsx::ReadBack book(application.writtenFile());
    // The defaults themselves are not pinned down, only that the values of the page setup don't
    // appear when none was made.
    EXPECT_NE(book.page().left, 0.6);
    EXPECT_NE(book.page().top, 0.6);
    EXPECT_FALSE(book.page().centredHorizontally);
    EXPECT_FALSE(book.page().printGridlines);
}

TEST_F(SpreadsheetFile, EveryShowingWritesAFileOfItsOwnAndLeavesTheEarlierOneWhole)
{
    Application first;
    fill(first, false);
    first.setVisible(true);
    QFile earlier(first.writtenFile());
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    const QByteArray before = earlier.readAll();
    earlier.close();

    Application second;
    second.addWorkbook();
    // The same sheet name as in the first workbook: file names start with it, so this is where the
    // two could collide.
    second.sheet(1).setName(QStringLiteral("Çıkış Fişi"));
    second.sheet(1).setValue(1, 1, QStringLiteral("ikinci"));
    second.setVisible(true);

    EXPECT_EQ(files().size(), 2);
    EXPECT_NE(second.writtenFile(), first.writtenFile());
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    // The file is opened anew and compared byte for byte, which shows that the second showing
    // didn't touch it.
    EXPECT_EQ(earlier.readAll(), before);
    EXPECT_EQ(xlsx::ReadBack(second.writtenFile()).text(1, 1), QStringLiteral("ikinci"));
}

TEST_F(SpreadsheetFile, AFileThatCannotBeWrittenIsAnErrorAndLeavesNothingBehind)
{
    // The cache folder's place is taken by a file.
    QDir(cacheFolder()).removeRecursively();
    // With a plain file called cache in its place, the folder can't be created, so writing into it
    // has to fail.
    QFile blocker(cacheFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    Application application;
    fill(application, true);
    try {
        application.setVisible(true);
        ADD_FAILURE() << "no error";
    } catch (const sys::RunTimeError& e) {
        EXPECT_EQ(e.number(), sys::runtime::kPathFileAccess);
    }
    // The shell must not be asked to open a file that was never written.
    EXPECT_TRUE(shell_.opened.isEmpty());
    // The blocker is the one file left in the root: no partial or hidden file may stand beside it.
    EXPECT_EQ(QDir(root_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("cache")});
}

TEST_F(SpreadsheetFile, AFileTheDesktopCannotOpenIsAnError)
{
    shell_.opens = false;
    Application application;
    fill(application, false);
    EXPECT_THROW(application.setVisible(true), sys::RunTimeError);
    // The shell was asked once, so the error comes from the refused opening and not from the
    // writing before it.
    EXPECT_EQ(shell_.opened.size(), 1);
}

}  // namespace
