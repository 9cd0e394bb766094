#include "platform/system/Shell.h"

#include <QDesktopServices>
#include <utility>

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

Shell* installShell(Shell* shell)
{
    return std::exchange(installed, shell);
}

}  // namespace sys
