/*
 * Holds one worksheet in memory as ordered maps of cells, row formats, row heights and column
 * widths, and writes it out when the application is made visible. Text values are classified as
 * number, date or text on entry, and ranges are parsed and checked before they are used. A new
 * cell starts with its row's format, and a later row setting is applied to the cells already
 * there, so a cell's own format is complete by itself. Calls outside the limits throw through
 * refuse() before the sheet is changed.
 */
#include "platform/spreadsheet/Spreadsheet.h"

#include "platform/spreadsheet/XlsxFile.h"
#include "platform/system/DesktopApplications.h"
#include "platform/system/Folders.h"
#include "platform/system/RunTimeError.h"
#include "platform/system/Shell.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

namespace spreadsheet {

namespace {

[[noreturn]] void refuse(const QString& what)
{
    throw sys::RunTimeError(kApplicationError, what);
}

void checkCell(int row, int column)
{
    if (row < 1 || row > kMaxRow || column < 1 || column > kMaxColumn)
        refuse(QStringLiteral("Uygulama tanımlı veya nesne tanımlı hata: %1. satır, %2. sütun sayfada yok.").arg(row).arg(column));
}

void checkRow(int row)
{
    // Column 1 exists in every row, so only the row can fail here.
    checkCell(row, 1);
}

// Column letters to a number: "A" 1, "H" 8, "AA" 27.
int columnNumber(const QString& letters)
{
    int number = 0;
    // Letters count from 1, with no zero digit: "XFD" goes 24, then 24 * 26 + 6 = 630, then 630 *
    // 26 + 4 = 16384, the last column allowed. The caller's pattern admits one to three Latin
    // letters, which keeps the result small.
    for (QChar letter : letters) number = number * 26 + (letter.toUpper().unicode() - u'A' + 1);
    return number;
}

// A file name may not hold what the desktop's file systems refuse.
QString fileNamePart(QString text)
{
    static const QRegularExpression refused(QStringLiteral("[\\\\/:*?\"<>|]"));
    text.replace(refused, QStringLiteral("_"));
    return text.trimmed().isEmpty() ? QStringLiteral("Sayfa") : text.trimmed();
}

// The sheet's name and the time; an earlier file of the same second is never replaced.
QString newFilePath(const QString& sheetName)
{
    const QString folder = sys::folders().userCacheFolder();
    // The folder is joined as it stands, so it must already end with a separator. The time uses
    // dots because a colon is among the characters refused in file names.
    const QString stem = folder + fileNamePart(sheetName) + u' ' +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    QString path = stem + QStringLiteral(".xlsx");
    // The first clash gives " (2)", the next " (3)", until a free name is found.
    for (int copy = 2; QFile::exists(path); ++copy) path = stem + QStringLiteral(" (%1).xlsx").arg(copy);
    return path;
}

}  // namespace

Cell readValue(const QString& text)
{
    // Grouping must be complete when present: "1.234,50" and "1234,50" match, while "1.23,00" and
    // "12,5" do not and stay text.
    static const QRegularExpression number(QStringLiteral("^-?(\\d{1,3}(\\.\\d{3})+|\\d+),\\d{2}$"));
    static const QRegularExpression date(QStringLiteral("^(\\d{2})\\.(\\d{2})\\.(\\d{4})$"));
    Cell cell;
    // The original text is kept for numbers and dates too.
    cell.text = text;
    if (number.match(text).hasMatch()) {
        QString plain = text;
        // The grouping dots must go before the comma becomes a dot, or the two could not be told
        // apart: "1.234,50" becomes "1234,50", then "1234.50".
        plain.remove(u'.').replace(u',', u'.');
        cell.kind = CellKind::Number;
        cell.number = plain.toDouble();
        return cell;
    }
    if (const auto found = date.match(text); found.hasMatch()) {
        const QDate day(found.captured(3).toInt(), found.captured(2).toInt(), found.captured(1).toInt());
        // The pattern checks only digits, so an impossible day such as "31.02.2026" is rejected
        // here and stays text.
        if (day.isValid()) {
            cell.kind = CellKind::Date;
            cell.date = day;
        }
    }
    return cell;
}

CellRange parseRange(const QString& text)
{
    // At most seven digits are accepted, so the row number always fits an int; the limits of the
    // sheet are checked further down.
    static const QRegularExpression form(QStringLiteral("^([A-Za-z]{1,3})(\\d{1,7})(?::([A-Za-z]{1,3})(\\d{1,7}))?$"));
    const auto found = form.match(text.trimmed());
    if (!found.hasMatch()) refuse(QStringLiteral("Uygulama tanımlı veya nesne tanımlı hata: \"%1\" bir alan değil.").arg(text));
    CellRange range{found.captured(2).toInt(), columnNumber(found.captured(1)), 0, 0};
    // Without a second corner the range is the single cell: "B3" gives row 3 and column 2 for both
    // corners.
    range.lastRow = found.hasCaptured(4) ? found.captured(4).toInt() : range.firstRow;
    range.lastColumn = found.hasCaptured(3) ? columnNumber(found.captured(3)) : range.firstColumn;
    checkCell(range.firstRow, range.firstColumn);
    checkCell(range.lastRow, range.lastColumn);
    // Corners may come in either order, and rows and columns are sorted separately: "C1:A5"
    // becomes rows 1 to 5, columns 1 to 3. Code that compares ranges relies on first never
    // exceeding last.
    if (range.lastRow < range.firstRow) std::swap(range.firstRow, range.lastRow);
    if (range.lastColumn < range.firstColumn) std::swap(range.firstColumn, range.lastColumn);
    return range;
}

// --- Worksheet ---------------------------------------------------------------------------------

void Worksheet::setName(const QString& name)
{
    static const QRegularExpression refused(QStringLiteral("[\\[\\]:*?/\\\\]"));
    // The rules are 1 to 31 characters, none of the refused ones, and no apostrophe at either end.
    // A refused name leaves the old one in place.
    if (name.isEmpty() || name.size() > 31 || name.contains(refused) || name.startsWith(u'\'') || name.endsWith(u'\''))
        refuse(QStringLiteral("Uygulama tanımlı veya nesne tanımlı hata: \"%1\" bir sayfa adı olamaz.").arg(name));
    name_ = name;
}

Cell& Worksheet::cellAt(int row, int column)
{
    checkCell(row, column);
    // try_emplace leaves an existing cell untouched and reports whether it added one. Only a new
    // cell takes the row's format, so settings made on an existing cell are not lost.
    const auto [place, added] = cells_.try_emplace({row, column});
    if (added) place->second.format = rowFormat(row);
    return place->second;
}

// A value put in a cell keeps the cell's format.
void Worksheet::assign(int row, int column, Cell value)
{
    Cell& target = cellAt(row, column);
    // The format is copied into the new value first, because the next line replaces the whole
    // cell.
    value.format = target.format;
    target = std::move(value);
}

void Worksheet::setValue(int row, int column, const QString& text)
{
    assign(row, column, readValue(text));
}

void Worksheet::setNumber(int row, int column, double number)
{
    // The text stays empty, unlike a number read by setValue, so readers must take the value from
    // the number field.
    assign(row, column, Cell{.kind = CellKind::Number, .text = {}, .number = number, .date = {}, .format = {}});
}

void Worksheet::setText(int row, int column, const QString& text)
{
    // readValue is bypassed, so "05.03.2026" stays text here and does not become a date.
    assign(row, column, Cell{.kind = CellKind::Text, .text = text, .number = 0, .date = {}, .format = {}});
}

const Cell* Worksheet::cell(int row, int column) const
{
    const auto found = cells_.find({row, column});
    return found == cells_.end() ? nullptr : &found->second;
}

CellFormat Worksheet::rowFormat(int row) const
{
    const auto found = rowFormats_.find(row);
    return found == rowFormats_.end() ? CellFormat{} : found->second;
}

CellFormat Worksheet::format(int row, int column) const
{
    const Cell* written = cell(row, column);
    // The row's format need not be merged in for an existing cell: it was copied at creation and
    // later row changes were applied to it.
    return written ? written->format : rowFormat(row);
}

namespace {

// A row setting reaches the row's default and every cell already in the row.
template <class Change>
void changeRow(std::map<int, CellFormat>& rows, std::map<std::pair<int, int>, Cell>& cells, int row, Change change)
{
    // The row is checked first because rows[row] creates an entry when there is none.
    checkRow(row);
    change(rows[row]);
    // Cells are ordered by row, then column, and columns start at 1, so {row, 0} lands just before
    // the row's first cell and the loop ends at the next row.
    for (auto place = cells.lower_bound({row, 0}); place != cells.end() && place->first.first == row; ++place)
        change(place->second.format);
}

}  // namespace

void Worksheet::setRowBold(int row, bool bold)
{
    changeRow(rowFormats_, cells_, row, [&](CellFormat& f) { f.bold = bold; });
}

void Worksheet::setRowFontSize(int row, double size)
{
    if (size < 1 || size > 409) refuse(QStringLiteral("Uygulama tanımlı veya nesne tanımlı hata: yazı boyutu %1 olamaz.").arg(size));
    changeRow(rowFormats_, cells_, row, [&](CellFormat& f) { f.fontSize = size; });
}

void Worksheet::setRowHorizontalAlignment(int row, int alignment)
{
    changeRow(rowFormats_, cells_, row, [&](CellFormat& f) { f.horizontalAlignment = alignment; });
}

void Worksheet::setRowVerticalAlignment(int row, int alignment)
{
    changeRow(rowFormats_, cells_, row, [&](CellFormat& f) { f.verticalAlignment = alignment; });
}

void Worksheet::setRowHeight(int row, double points)
{
    checkRow(row);
    if (points < 0 || points > 409) refuse(QStringLiteral("Uygulama tanımlı veya nesne tanımlı hata: satır yüksekliği %1 olamaz.").arg(points));
    // Zero is accepted and stored, which differs from having no entry, where rowHeight() returns
    // nothing.
    rowHeights_[row] = points;
}

std::optional<double> Worksheet::rowHeight(int row) const
{
    const auto found = rowHeights_.find(row);
    return found == rowHeights_.end() ? std::nullopt : std::optional<double>(found->second);
}

void Worksheet::setColumnWidth(int row, int column, double width)
{
    checkCell(row, column);
    if (width < 0 || width > 255) refuse(QStringLiteral("Uygulama tanımlı veya nesne tanımlı hata: sütun genişliği %1 olamaz.").arg(width));
    // The row serves only the check; the width is stored per column, and a later call for any row
    // of that column replaces it.
    columnWidths_[column] = width;
}

std::optional<double> Worksheet::columnWidth(int column) const
{
    const auto found = columnWidths_.find(column);
    return found == columnWidths_.end() ? std::nullopt : std::optional<double>(found->second);
}

void Worksheet::setCellHorizontalAlignment(int row, int column, int alignment)
{
    // Formatting a cell that was never written creates it as an empty text cell, which then
    // appears in cells(). A value assigned later keeps this alignment.
    cellAt(row, column).format.horizontalAlignment = alignment;
}

void Worksheet::setCellVerticalAlignment(int row, int column, int alignment)
{
    cellAt(row, column).format.verticalAlignment = alignment;
}

void Worksheet::setCellWrapText(int row, int column, bool wrap)
{
    cellAt(row, column).format.wrapText = wrap;
}

void Worksheet::setCellBold(int row, int column, bool bold)
{
    cellAt(row, column).format.bold = bold;
}

void Worksheet::mergeCells(const QString& range)
{
    const CellRange merged = parseRange(range);
    for (const CellRange& earlier : merged_) {
        // Two ranges are apart when one ends before the other starts, in rows or in columns.
        // "A1:B1" and "C1:D1" are apart because 2 < 3; "A1:C1" and "C1:D1" share column 3 and are
        // refused. Merging the same range twice is refused as well.
        const bool apart = merged.lastRow < earlier.firstRow || earlier.lastRow < merged.firstRow ||
                           merged.lastColumn < earlier.firstColumn || earlier.lastColumn < merged.firstColumn;
        if (!apart) refuse(QStringLiteral("Uygulama tanımlı veya nesne tanımlı hata: \"%1\" birleşik bir alanla çakışıyor.").arg(range));
    }
    merged_.push_back(merged);
}

void Worksheet::deleteAllCells(int)
{
    // The shift argument is ignored, as no cell remains to be moved. The sheet's name, page set-up
    // and selection are also kept.
    cells_.clear();
    rowFormats_.clear();
    rowHeights_.clear();
    merged_.clear();
}

void Worksheet::select(const QString& cell)
{
    selection_ = parseRange(cell);
}

// --- Application -------------------------------------------------------------------------------

Application::Application() = default;
Application::~Application() = default;

void Application::addWorkbook()
{
    // An earlier sheet is destroyed here, so references obtained from sheet() or activeSheet()
    // must be fetched again.
    sheet_ = std::make_unique<Worksheet>();
}

Worksheet& Application::sheet(int index)
{
    // The workbook has one sheet, so 1 is the only index accepted, and only after addWorkbook().
    if (!sheet_ || index != 1) refuse(QStringLiteral("Alt simge aralık dışında: %1. sayfa yok.").arg(index));
    return *sheet_;
}

Worksheet& Application::activeSheet()
{
    return sheet(1);
}

void Application::setVisible(bool visible)
{
    visible_ = visible;
    // Hiding, or showing without a workbook, only records the flag.
    if (!visible || !sheet_) return;
    // Each call with true writes another file, even when the application is already visible.
    const QString path = newFilePath(sheet_->name());
    writeXlsx(*sheet_, path);
    // The path is recorded once writing has succeeded and before opening, so writtenFile() still
    // names the file when no program could open it.
    writtenFile_ = path;
    if (!sys::shell().openFile(path, sys::kWorkbookContentType))
        throw sys::RunTimeError(sys::runtime::kPathFileAccess,
                                QStringLiteral("Çalışma kitabı hesap tablosu programıyla açılamadı: %1").arg(path));
}

}  // namespace spreadsheet
