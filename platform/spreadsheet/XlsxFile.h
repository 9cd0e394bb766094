#pragma once
// Writes one sheet as a workbook file. The file appears whole or not at all: it is written under
// a passing name beside the target and renamed into place. A failure throws a sys::RunTimeError
// (path/file access) and leaves nothing behind.
#include <QString>

namespace spreadsheet {

class Worksheet;

void writeXlsx(const Worksheet& sheet, const QString& path);

}  // namespace spreadsheet
