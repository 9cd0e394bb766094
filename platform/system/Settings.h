#pragma once
// The per-user settings store: text values addressed by application name, section and key.
// An application name "Maker\Product" and a section "Lists\Entries" form nested levels.
#include <QList>
#include <QString>
#include <utility>

namespace sys {

// The folder under which the store's files live; empty for the user's own configuration
// folder. Tests give a temporary folder before the first read.
void setSettingsFolder(const QString& folder);

// The stored text, or the default when the application, section or key is missing.
QString readSetting(const QString& application, const QString& section, const QString& key,
                    const QString& defaultValue);

// Creates the section when needed; false when the store could not be written.
bool writeSetting(const QString& application, const QString& section, const QString& key, const QString& value);

// Every key and value of the section, keys ending in a number in numeric order ("Sira-2" before
// "Sira-10"); nothing when the section is missing.
QList<std::pair<QString, QString>> readSection(const QString& application, const QString& section);

}  // namespace sys
