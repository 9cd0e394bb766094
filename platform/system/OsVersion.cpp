#include "platform/system/OsVersion.h"

#include <QStringList>
#include <QSysInfo>
#include <utility>

namespace sys {

namespace {

// A Linux host belongs to the NT line of the version test; its kernel gives the numbers.
class HostOsFacts : public OsFacts {
public:
    OsVersion version() const override
    {
        OsVersion v;
        v.platformId = OsVersion::kPlatformNt;
        const QStringList parts = QSysInfo::kernelVersion().split(u'.');
        v.major = parts.value(0).toInt();
        v.minor = parts.value(1).toInt();
        v.buildNumber = parts.value(2).section(u'-', 0, 0).toInt();
        return v;
    }
};

OsFacts* installed = nullptr;

}  // namespace

OsFacts& osFacts()
{
    static HostOsFacts real;
    return installed ? *installed : real;
}

OsFacts* installOsFacts(OsFacts* facts)
{
    return std::exchange(installed, facts);
}

}  // namespace sys
