#pragma once
// Reads a written .xlsx back the way a spreadsheet program would see it: the first sheet's name,
// its cells (kind, text or number, the format they show), row heights, column widths in
// characters, merged ranges and the page set-up. The zip container is opened here with zlib, so
// the tests need no outside program.
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <utility>

namespace xlsx {

struct ReadFormat {
    bool bold = false;
    double fontSize = 11;
    QString horizontal;  // "center" or empty
    QString vertical;    // "center" or empty
    bool wrap = false;
    QString numberFormat;  // empty for the general format
};

struct ReadCell {
    bool isNumber = false;  // numbers and dates
    QString text;           // the string of a text cell
    double number = 0;
    ReadFormat format;
};

struct ReadPage {
    std::optional<double> left, right, top, bottom;  // inches, as written
    bool centredHorizontally = false;
    bool printGridlines = false;
};

class ReadBack {
public:
    // Fails the running test when the file cannot be read as a workbook.
    explicit ReadBack(const QString& path);

    bool ok() const { return ok_; }
    QString sheetName() const { return sheetName_; }
    QStringList sheetNames() const { return sheetNames_; }
    const ReadCell* cell(int row, int column) const;
    // The text of a text cell, empty for none; the numbers of other cells as "#number".
    QString text(int row, int column) const;
    ReadFormat format(int row, int column) const;
    std::optional<double> rowHeight(int row) const;
    // The width the program set, in characters of the standard font, from the stored width; 0 for
    // a hidden column.
    std::optional<double> columnWidth(int column) const;
    QStringList mergedRanges() const { return merged_; }
    ReadPage page() const { return page_; }
    int lastRow() const;
    int lastColumn() const;

private:
    bool ok_ = false;
    QString sheetName_;
    QStringList sheetNames_;
    std::map<std::pair<int, int>, ReadCell> cells_;
    std::map<int, double> rowHeights_;
    std::map<int, ReadFormat> rowFormats_;
    std::map<int, double> columnWidths_;
    QStringList merged_;
    ReadPage page_;
};

// A cell as the list showed it: a number cell back in the regional two-decimal form, a date cell
// in the regional date form, a text as it is; empty for no cell.
QString shownText(const ReadBack& book, int row, int column);

// The title row of an export: the merged range, the title in A1, bold at the size, centred both
// ways, 30 points high, and row 2 20 points high.
void expectTitleRow(const ReadBack& book, const QString& range, const QString& title, double size);

}  // namespace xlsx
