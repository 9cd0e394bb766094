#pragma once
// The desktop's default application for a content type, as the desktop's own library (GIO) finds
// it in the mimeapps.list and .desktop files of the user's and the system's XDG folders, and its
// start on a file. The look-up is made in the program itself, so it always gives an answer: the
// application, or none when the desktop names none for the type.
#include <QLatin1StringView>
#include <QString>

namespace sys {

// The content type of the workbooks the program writes (.xlsx).
inline constexpr QLatin1StringView kWorkbookContentType("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");

// The desktop id of the type's default application ("libreoffice-calc.desktop"); empty for none.
QString defaultApplication(const QString& contentType);

// Starts the type's default application on the file; false when there is none or it cannot be
// started.
bool openWithDefaultApplication(const QString& path, const QString& contentType);

}  // namespace sys
