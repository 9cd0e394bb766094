#pragma once
// Points the settings store at an empty temporary folder while it lives.
#include "platform/system/Settings.h"

#include <QTemporaryDir>

class TemporarySettings {
public:
    TemporarySettings() { sys::setSettingsFolder(folder_.path()); }
    ~TemporarySettings() { sys::setSettingsFolder(QString()); }
    TemporarySettings(const TemporarySettings&) = delete;
    TemporarySettings& operator=(const TemporarySettings&) = delete;
    QString folder() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
};
