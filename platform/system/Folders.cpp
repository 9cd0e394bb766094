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
    // Made when missing, as on a fresh account: the program keeps its backup folders under it as
    // under a Program Files folder, which is always there.
    QString userDataFolder() const override
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QDir().mkpath(folder);
        return withTrailingSeparator(folder);
    }
    QString userCacheFolder() const override
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        QDir().mkpath(folder);
        return withTrailingSeparator(folder);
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
