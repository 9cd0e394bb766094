#pragma once
// The desktop shell's open operations: a web address goes to the browser, a mail address to the
// mail program, and a file to the desktop's default application for its content type.
#include <QString>
#include <QUrl>

namespace sys {

class Shell {
public:
    virtual ~Shell() = default;
    virtual bool open(const QUrl& target) = 0;
    // Opens the file with the application that defaultApplication (DesktopApplications.h) names for
    // the content type; false when there is none or it cannot be started.
    virtual bool openFile(const QString& path, const QString& contentType) = 0;
};

Shell& shell();
// nullptr puts the real shell back; returns the one it replaces.
Shell* installShell(Shell* shell);

}  // namespace sys
