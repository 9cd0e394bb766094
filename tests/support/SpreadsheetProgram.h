#pragma once
// Workbooks as a real spreadsheet program shows them: LibreOffice Calc, run headless with a home
// and a user profile of its own (parallel tests never share one) under the Turkish regional
// settings of the program's users, saves the first sheet of each workbook as text, every cell as
// the program shows it.
#include <QList>
#include <QString>
#include <QStringList>

namespace calc {

// The spreadsheet program's command; empty when it is not installed.
QString program();

// How the texts of the cells come back: as shown, or each text cell (a cell the program holds as
// text, not as a number or a date) with "'" before it, as the program marks a text typed to stay
// text.
enum class TextCells { AsShown, Marked };

// The first sheet of each workbook, in the order given, as the spreadsheet program shows it: its
// rows from row 1, each the texts of its cells from column A. One run of the program reads them
// all. A workbook it did not read fails the running test and gives no rows.
QList<QList<QStringList>> shownSheets(const QStringList& workbooks, TextCells textCells = TextCells::AsShown);

}  // namespace calc
