#pragma once
// The desktop shell's open operation: a web address goes to the browser, a mail address to the
// mail program.
#include <QUrl>

namespace sys {

class Shell {
public:
    virtual ~Shell() = default;
    virtual bool open(const QUrl& target) = 0;
};

Shell& shell();
// nullptr puts the real shell back; returns the one it replaces.
Shell* installShell(Shell* shell);

}  // namespace sys
