#include "platform/system/Registry.h"

#include "platform/system/DesktopApplications.h"

#include <utility>

namespace sys {

namespace {

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Two values are known here: the Program Files folder (the environment variable "ProgramFiles")
// and the registration of a spreadsheet program (the desktop's default application for workbooks).
class HostRegistry : public Registry {
public:
    QVariant read(RegistryRoot root, const QString& key, const QString& valueName) const override
    {
        if (root == RegistryRoot::LocalMachine && sameName(key, QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion")) &&
            sameName(valueName, QStringLiteral("ProgramFilesDir"))) {
            const QString folder = qEnvironmentVariable("ProgramFiles");
            return folder.isEmpty() ? QVariant() : QVariant(folder);
        }
        if (root == RegistryRoot::ClassesRoot && sameName(key, QStringLiteral("Excel.Application")) && valueName.isEmpty()) {
            const QString handler = defaultApplication(kWorkbookContentType);
            return handler.isEmpty() ? QVariant() : QVariant(handler);
        }
        return {};
    }
};

Registry* installed = nullptr;

}  // namespace

Registry& registry()
{
    static HostRegistry real;
    return installed ? *installed : real;
}

Registry* installRegistry(Registry* registry)
{
    return std::exchange(installed, registry);
}

}  // namespace sys
