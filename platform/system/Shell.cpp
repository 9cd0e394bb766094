#include "platform/system/Shell.h"

#include <QDesktopServices>

namespace sys {

namespace {

class DesktopShell : public Shell {
public:
    bool open(const QUrl& target) override { return QDesktopServices::openUrl(target); }
};

Shell* installed = nullptr;

}  // namespace

Shell& shell()
{
    static DesktopShell real;
    return installed ? *installed : real;
}

void installShell(Shell* shell)
{
    installed = shell;
}

}  // namespace sys
