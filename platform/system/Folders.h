#pragma once
// The folders the program places its files in, each ending in the separator.
#include <QString>

namespace sys {

class Folders {
public:
    virtual ~Folders() = default;
    // The folder of the running program file.
    virtual QString programFolder() const = 0;
    // The user's own data folder, made when it is missing.
    virtual QString userDataFolder() const = 0;
    // The user's cache folder of this program, made when it is missing: the spreadsheet workbooks
    // the program hands to the user's spreadsheet program are written there.
    virtual QString userCacheFolder() const = 0;
};

Folders& folders();
// nullptr puts the real folders back; returns the one it replaces.
Folders* installFolders(Folders* folders);

// The text with the separator added unless it already ends in one.
QString withTrailingSeparator(const QString& folder);

}  // namespace sys
