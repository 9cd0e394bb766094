#include "platform/system/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <utility>

namespace sys {

namespace {

class HostFolders : public Folders {
public:
    QString programFolder() const override { return withTrailingSeparator(QCoreApplication::applicationDirPath()); }
    QString userDataFolder() const override
    {
        return withTrailingSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    }
};

Folders* installed = nullptr;

}  // namespace

Folders& folders()
{
    static HostFolders real;
    return installed ? *installed : real;
}

Folders* installFolders(Folders* folders)
{
    return std::exchange(installed, folders);
}

QString withTrailingSeparator(const QString& folder)
{
    return folder.endsWith(QDir::separator()) ? folder : folder + QDir::separator();
}

}  // namespace sys
