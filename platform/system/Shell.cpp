/*
 * Hands addresses to Qt's desktop services and files to their default application, unless another
 * Shell is installed.
 */
#include "platform/system/Shell.h"

#include "platform/system/DesktopApplications.h"

#include <QDesktopServices>
#include <utility>

namespace sys {

namespace {

class DesktopShell : public Shell {
public:
    bool open(const QUrl& target) override { return QDesktopServices::openUrl(target); }
    bool openFile(const QString& path, const QString& contentType) override { return openWithDefaultApplication(path, contentType); }
};

// Never deleted here: whoever installs a shell keeps it alive until it is replaced.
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
