/*
 * Turns a Worksheet into an .xlsx file through libxlsxwriter. writeXlsx opens a workbook under a
 * passing name, lets fill copy the model into its one sheet, closes it, which is when the library
 * assembles the file, and then renames the result. Formats supplies the cell looks along the way
 * and serves a single workbook. The model counts rows and columns from 1 and the library from 0,
 * so indexes drop by one at each call. Library errors travel back as lxw_error and become an
 * exception in writeXlsx.
 */
#include "platform/spreadsheet/XlsxFile.h"

#include "platform/spreadsheet/Spreadsheet.h"
#include "platform/system/CNumbers.h"
#include "platform/system/RunTimeError.h"

#include <QFile>
#include <QFileInfo>
#include <xlsxwriter.h>

#include <map>
#include <tuple>

namespace spreadsheet {

namespace {

[[noreturn]] void fail(const QString& path, const QString& why)
{
    // Both values go in with one arg call, so a "%2" inside the path is not taken for the second
    // place marker.
    throw sys::RunTimeError(sys::runtime::kPathFileAccess,
                            QStringLiteral("Yol/dosya erişim hatası: %1 yazılamadı (%2).").arg(path, why));
}

// Number and date cells are shown with two decimals and grouping, or day.month.year.
enum class Shown { Plain, Number, Date };

// Two cells share a library format only if their keys are equal. Shown belongs to the key because
// the same bold look needs one format for a number and another for a date.
struct FormatKey {
    CellFormat format;
    Shown shown;
    bool operator<(const FormatKey& other) const
    {
        // A missing font size compares as 0. A CellFormat field that Formats::of starts to use
        // must join this tuple too, or cells differing only in it would share whichever format was
        // made first.
        const auto tie = [](const FormatKey& k) {
            return std::tuple(k.format.bold, k.format.fontSize.value_or(0), k.format.horizontalAlignment,
                              k.format.verticalAlignment, k.format.wrapText, static_cast<int>(k.shown));
        };
        return tie(*this) < tie(other);
    }
};

Shown shownAs(CellKind kind)
{
    switch (kind) {
    case CellKind::Number: return Shown::Number;
    case CellKind::Date: return Shown::Date;
    case CellKind::Text: break;
    }
    return Shown::Plain;
}

// Makes each distinct look once and hands out the same pointer again. The workbook owns the
// formats and frees them when it closes, so nothing is freed here and no pointer may be used after
// workbook_close.
class Formats {
public:
    explicit Formats(lxw_workbook* book) : book_(book) {}

    // nullptr for the sheet's default look.
    lxw_format* of(const CellFormat& format, Shown shown)
    {
        // A default-looking number or date still gets a format: without its number format a date
        // would show as a bare serial number.
        if (format == CellFormat{} && shown == Shown::Plain) return nullptr;
        const FormatKey key{format, shown};
        if (const auto found = made_.find(key); found != made_.end()) return found->second;
        lxw_format* made = workbook_add_format(book_);
        if (format.bold) format_set_bold(made);
        if (format.fontSize) format_set_font_size(made, *format.fontSize);
        // Only xlCenter is carried over; any other alignment leaves the library's default in
        // place.
        if (format.horizontalAlignment == xlCenter) format_set_align(made, LXW_ALIGN_CENTER);
        if (format.verticalAlignment == xlCenter) format_set_align(made, LXW_ALIGN_VERTICAL_CENTER);
        if (format.wrapText) format_set_text_wrap(made);
        // The code is in the file format's fixed notation, whatever the locale: 1234.5 appears as
        // 1,234.50 or 1.234,50, as the reader's settings have it.
        if (shown == Shown::Number) format_set_num_format(made, "#,##0.00");
        if (shown == Shown::Date) format_set_num_format(made, "dd.mm.yyyy");
        made_.emplace(key, made);
        return made;
    }

private:
    lxw_workbook* book_;
    std::map<FormatKey, lxw_format*> made_;
};

lxw_error writeCell(lxw_worksheet* sheet, int row, int column, const Cell& cell, lxw_format* format)
{
    // Row 1 becomes 0. A row of 0 would wrap to the largest unsigned value, which the library
    // refuses as out of range.
    const auto r = static_cast<lxw_row_t>(row - 1);
    const auto c = static_cast<lxw_col_t>(column - 1);
    switch (cell.kind) {
    case CellKind::Number: return worksheet_write_number(sheet, r, c, cell.number, format);
    case CellKind::Date: {
        lxw_datetime day{cell.date.year(), cell.date.month(), cell.date.day(), 0, 0, 0};
        return worksheet_write_datetime(sheet, r, c, &day, format);
    }
    case CellKind::Text: break;
    }
    // An empty text with a format becomes a blank formatted cell; without a format the library
    // writes nothing.
    return worksheet_write_string(sheet, r, c, cell.text.toUtf8().constData(), format);
}

// Fills the workbook; the first refusal of the writer ends it.
lxw_error fill(lxw_workbook* book, lxw_worksheet* sheet, const Worksheet& model)
{
    Formats formats(book);
    lxw_error result = LXW_NO_ERROR;
    // Keeps the first error. Later steps still run, but their results no longer change what fill
    // returns.
    const auto keep = [&](lxw_error step) {
        if (result == LXW_NO_ERROR) result = step;
    };
    // A width below half a pixel (0.01, say) shows nothing of the column: the file says so
    // outright, since a stored width of 0 alone reads as "no width given" in some programs.
    for (const auto& [column, width] : model.columnWidths()) {
        lxw_row_col_options options{};
        // A width of 0.04 gives 0.48 and is hidden; 0.05 gives 0.6 and stays visible.
        options.hidden = width * 12.0 < 0.5 ? 1 : 0;
        keep(worksheet_set_column_opt(sheet, static_cast<lxw_col_t>(column - 1), static_cast<lxw_col_t>(column - 1), width,
                                      nullptr, &options));
    }
    // worksheet_set_row sets height and format together, and a second call for a row would replace
    // the first. Rows having either are therefore gathered here, each once, and a row with only a
    // format gets the default height.
    std::map<int, bool> rows;
    for (const auto& [row, height] : model.rowHeights()) rows[row] = true;
    for (const auto& [row, format] : model.rowFormats()) rows[row] = true;
    for (const auto& [row, unused] : rows) {
        const double height = model.rowHeight(row).value_or(LXW_DEF_ROW_HEIGHT);
        keep(worksheet_set_row(sheet, static_cast<lxw_row_t>(row - 1), height, formats.of(model.rowFormat(row), Shown::Plain)));
    }
    for (const CellRange& range : model.mergedRanges()) {
        // The library refuses to merge a single cell, and that error would fail the whole file.
        if (range.firstRow == range.lastRow && range.firstColumn == range.lastColumn) continue;
        keep(worksheet_merge_range(sheet, static_cast<lxw_row_t>(range.firstRow - 1), static_cast<lxw_col_t>(range.firstColumn - 1),
                                   static_cast<lxw_row_t>(range.lastRow - 1), static_cast<lxw_col_t>(range.lastColumn - 1), "",
                                   formats.of(model.format(range.firstRow, range.firstColumn), Shown::Plain)));
    }
    // Must follow the merges: each merge writes an empty text into its first cell, which the real
    // value then overwrites.
    for (const auto& [place, cell] : model.cells())
        keep(writeCell(sheet, place.first, place.second, cell, formats.of(cell.format, shownAs(cell.kind))));

    const PageSetup& page = model.pageSetup();
    // 36 points become 0.5 inch; -1 tells the library to keep its default for that margin.
    const auto inches = [](const std::optional<double>& points) { return points ? *points / 72.0 : -1.0; };
    if (page.leftMargin || page.rightMargin || page.topMargin || page.bottomMargin)
        worksheet_set_margins(sheet, inches(page.leftMargin), inches(page.rightMargin), inches(page.topMargin),
                              inches(page.bottomMargin));
    if (page.centerHorizontally) worksheet_center_horizontally(sheet);
    if (page.printGridlines) worksheet_gridlines(sheet, LXW_SHOW_ALL_GRIDLINES);
    const CellRange selected = model.selection();
    worksheet_set_selection(sheet, static_cast<lxw_row_t>(selected.firstRow - 1), static_cast<lxw_col_t>(selected.firstColumn - 1),
                            static_cast<lxw_row_t>(selected.lastRow - 1), static_cast<lxw_col_t>(selected.lastColumn - 1));
    return result;
}

}  // namespace

void writeXlsx(const Worksheet& model, const QString& path)
{
    const QFileInfo target(path);
    // For /a/b.xlsx this is /a/.b.xlsx.yaziliyor. Staying in one folder keeps the final rename
    // within one file system.
    const QString passing = target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".yaziliyor");
    const QByteArray passingName = QFile::encodeName(passing);

    // The writer prints numbers, column widths and margins with the C library: in the user's
    // numeric locale a spreadsheet program would read "6556,03" as 6556.
    const sys::CNumbers cNumbers;
    lxw_workbook* book = workbook_new(passingName.constData());
    if (!book) fail(path, QStringLiteral("dosya oluşturulamadı"));
    lxw_worksheet* sheet = workbook_add_worksheet(book, model.name().toUtf8().constData());
    // The sheet is null when the library refuses its name, for instance one over 31 characters.
    // That counts as an error rather than an early exit, so the workbook is still closed.
    const lxw_error filled = sheet ? fill(book, sheet, model) : LXW_ERROR_PARAMETER_VALIDATION;
    // Runs even after a failed fill, because it also frees the workbook; book and sheet are
    // invalid from here on.
    const lxw_error closed = workbook_close(book);
    // The filling error comes first, being the earlier cause.
    const lxw_error error = filled != LXW_NO_ERROR ? filled : closed;
    if (error != LXW_NO_ERROR) {
        QFile::remove(passing);
        fail(path, QString::fromUtf8(lxw_strerror(error)));
    }
    if (!QFile::rename(passing, path)) {
        QFile::remove(passing);
        fail(path, QStringLiteral("dosya yerine konamadı"));
    }
}

}  // namespace spreadsheet
