#pragma once
// The operating system's version facts, as the start-up's version test reads them.
#include <QString>

namespace sys {

struct OsVersion {
    static constexpr int kPlatform9x = 1;  // the consumer line
    static constexpr int kPlatformNt = 2;  // the NT line, which every current system belongs to

    int platformId = 0;
    int major = 0;
    int minor = 0;
    // The consumer line carries the version in the upper half and the build in the lower half.
    int buildNumber = 0;
    QString servicePack;  // e.g. "Service Pack 3"; empty when none
};

class OsFacts {
public:
    virtual ~OsFacts() = default;
    virtual OsVersion version() const = 0;
};

// The facts of a Linux host whose kernel reports this version text ("6.1.0-18-amd64"): the NT
// line, the kernel's major, minor and patch numbers, and never a major below 5, that line's first
// current release, so that an older kernel passes the version test as a current system.
OsVersion linuxOsVersion(const QString& kernelVersion);

// The host's facts, or the ones installed in their place.
OsFacts& osFacts();
// nullptr puts the real facts back; returns the one it replaces.
OsFacts* installOsFacts(OsFacts* facts);

}  // namespace sys
