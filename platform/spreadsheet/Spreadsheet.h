#pragma once
// The spreadsheet application as the program drives it by automation: an application object with
// one new workbook, its first sheet named, cell values, fonts, alignments, row heights, column
// widths, merged ranges and the page set-up. The workbook is held here as a model; making the
// application visible writes it as a new .xlsx file in the user's cache folder and opens that file
// with the desktop's program for workbooks. Releasing the application leaves that file to the
// user.
//
// Rows and columns count from 1 as the automation calls do. A call the application would refuse
// (no workbook yet, a cell outside the sheet, a malformed range, a sheet name it does not allow)
// throws a sys::RunTimeError with the application's error number.
#include <QDate>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace spreadsheet {

// The application's constants the program passes.
inline constexpr int xlCenter = -4108;
inline constexpr int xlUp = -4162;
inline constexpr int xlGeneral = 1;
// The error the application raises for a call it refuses.
inline constexpr int kApplicationError = 1004;

inline constexpr int kMaxRow = 1048576;
inline constexpr int kMaxColumn = 16384;

// How the application reads a value assigned as text, under the program's regional convention:
// "1.234,50" and "-5,00" (two decimals, grouping optional) are numbers, shown with two decimals and
// grouping; "05.03.2026" is a date, shown the same way; everything else ("0012", names, "12,5")
// stays text exactly.
enum class CellKind { Text, Number, Date };

struct CellFormat {
    bool bold = false;
    std::optional<double> fontSize;  // none: the sheet's default size
    int horizontalAlignment = xlGeneral;
    int verticalAlignment = xlGeneral;
    bool wrapText = false;
    bool operator==(const CellFormat&) const = default;
};

struct Cell {
    CellKind kind = CellKind::Text;
    QString text;  // the text assigned
    double number = 0;
    QDate date;
    CellFormat format;
};

// A cell's value read the application's way.
Cell readValue(const QString& text);

struct CellRange {
    int firstRow, firstColumn, lastRow, lastColumn;
    bool operator==(const CellRange&) const = default;
};
// "A1" or "A1:H1"; throws kApplicationError for anything else.
CellRange parseRange(const QString& text);

// Margins in points; none keeps the application's default.
struct PageSetup {
    std::optional<double> leftMargin, rightMargin, topMargin, bottomMargin;
    bool centerHorizontally = false;
    bool printGridlines = false;
};

class Worksheet {
public:
    QString name() const { return name_; }
    void setName(const QString& name);

    // Cells(row, column).Value = text
    void setValue(int row, int column, const QString& text);
    // Cells(row, column).Value = number: a number cell, shown as the numbers read from a text are.
    void setNumber(int row, int column, double number);
    // Cells(row, column).Value = "'" & text: a text cell whatever the text looks like ("1.234,50",
    // "05.03.2026"), holding the text exactly.
    void setText(int row, int column, const QString& text);
    const Cell* cell(int row, int column) const;
    const std::map<std::pair<int, int>, Cell>& cells() const { return cells_; }

    // Rows(row): a setting applies to every cell of the row, those written later too.
    void setRowBold(int row, bool bold);
    void setRowFontSize(int row, double size);
    void setRowHorizontalAlignment(int row, int alignment);
    void setRowVerticalAlignment(int row, int alignment);
    void setRowHeight(int row, double points);
    std::optional<double> rowHeight(int row) const;
    CellFormat rowFormat(int row) const;
    const std::map<int, double>& rowHeights() const { return rowHeights_; }
    const std::map<int, CellFormat>& rowFormats() const { return rowFormats_; }

    // Cells(row, column): ColumnWidth sets the width of the whole column, in characters of the
    // standard font.
    void setColumnWidth(int row, int column, double width);
    void setCellHorizontalAlignment(int row, int column, int alignment);
    void setCellVerticalAlignment(int row, int column, int alignment);
    void setCellWrapText(int row, int column, bool wrap);
    void setCellBold(int row, int column, bool bold);
    std::optional<double> columnWidth(int column) const;
    const std::map<int, double>& columnWidths() const { return columnWidths_; }
    // The format a cell shows, written or not.
    CellFormat format(int row, int column) const;

    // Range(text).MergeCells = True
    void mergeCells(const QString& range);
    const std::vector<CellRange>& mergedRanges() const { return merged_; }

    PageSetup& pageSetup() { return pageSetup_; }
    const PageSetup& pageSetup() const { return pageSetup_; }

    // Cells.Delete Shift: deleting every cell empties the sheet of values, formats, row heights
    // and merges; the column widths stay.
    void deleteAllCells(int shift);
    // Range(text).Select
    void select(const QString& cell);
    CellRange selection() const { return selection_; }

private:
    Cell& cellAt(int row, int column);
    void assign(int row, int column, Cell value);

    QString name_ = QStringLiteral("Sayfa1");
    std::map<std::pair<int, int>, Cell> cells_;
    std::map<int, CellFormat> rowFormats_;
    std::map<int, double> rowHeights_;
    std::map<int, double> columnWidths_;
    std::vector<CellRange> merged_;
    PageSetup pageSetup_;
    CellRange selection_{1, 1, 1, 1};
};

class Application {
public:
    // CreateObject: a running application without a workbook, not visible.
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Workbooks.Add: a new workbook with one sheet, which becomes the active one.
    void addWorkbook();
    // Sheets(index) of the active workbook.
    Worksheet& sheet(int index);
    Worksheet& activeSheet();
    double inchesToPoints(double inches) const { return inches * 72.0; }

    // Visible = True writes the active workbook as a new file and opens it with the desktop's
    // program; a failure to write or to open throws, and no half-written file is left behind.
    void setVisible(bool visible);
    bool visible() const { return visible_; }
    // The file the last showing wrote; empty before.
    QString writtenFile() const { return writtenFile_; }

private:
    std::unique_ptr<Worksheet> sheet_;
    bool visible_ = false;
    QString writtenFile_;
};

}  // namespace spreadsheet
