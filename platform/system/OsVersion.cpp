#include "platform/system/OsVersion.h"

#include <QStringList>
#include <QSysInfo>
#include <algorithm>
#include <utility>

namespace sys {

namespace {

// A kernel numbered below the NT line's first current release is no older a system for the
// version test.
constexpr int kFirstCurrentMajor = 5;

class HostOsFacts : public OsFacts {
public:
    OsVersion version() const override { return linuxOsVersion(QSysInfo::kernelVersion()); }
};

OsFacts* installed = nullptr;

}  // namespace

OsVersion linuxOsVersion(const QString& kernelVersion)
{
    OsVersion v;
    v.platformId = OsVersion::kPlatformNt;
    const QStringList parts = kernelVersion.split(u'.');
    v.major = std::max(kFirstCurrentMajor, parts.value(0).toInt());
    v.minor = parts.value(1).toInt();
    v.buildNumber = parts.value(2).section(u'-', 0, 0).toInt();
    return v;
}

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
