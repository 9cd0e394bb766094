#include "platform/system/OsVersion.h"

#include <QStringList>
#include <QSysInfo>
#include <algorithm>
#include <utility>

namespace sys {

namespace {

// A Linux host belongs to the NT line of the version test; its kernel gives the numbers. A kernel
// numbered below that line's first current release (5.0) is no older a system for it, so the
// host reports at least that release.
constexpr int kFirstCurrentMajor = 5;

class HostOsFacts : public OsFacts {
public:
    OsVersion version() const override
    {
        OsVersion v;
        v.platformId = OsVersion::kPlatformNt;
        const QStringList parts = QSysInfo::kernelVersion().split(u'.');
        v.major = std::max(kFirstCurrentMajor, parts.value(0).toInt());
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
