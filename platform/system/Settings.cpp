/*
 * Keeps text settings in per-user INI files through QSettings. Each read or write opens its own
 * store from the application name, enters the section as a group and lets the store go on return.
 * The one thing shared between calls is the folder set by setSettingsFolder, which affects only
 * stores opened afterwards.
 */
#include "platform/system/Settings.h"

#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <memory>

namespace sys {

namespace {

std::unique_ptr<QSettings> openStore(const QString& application)
{
    // Only the first backslash splits: "Maker\Product" gives Maker/Product.ini, while a name
    // without one gives Maker.ini.
    const qsizetype split = application.indexOf(u'\\');
    const QString maker = split < 0 ? application : application.left(split);
    const QString product = split < 0 ? QString() : application.mid(split + 1);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, maker, product);
}

QString group(const QString& section)
{
    // QSettings nests groups at '/', so "Lists\Entries" has to become "Lists/Entries".
    QString name = section;
    return name.replace(u'\\', u'/');
}

// "Sira-10" -> {"Sira-", 10}; a key without a trailing number has the number -1.
std::pair<QString, qint64> splitTrailingNumber(const QString& key)
{
    qsizetype start = key.size();
    while (start > 0 && key.at(start - 1).isDigit() && key.at(start - 1).unicode() < 0x80) --start;
    // Up to 18 digits surely fit in a qint64; a longer run stays part of the name.
    if (start == key.size() || key.size() - start > 18) return {key, -1};
    return {key.left(start), key.mid(start).toLongLong()};
}

bool numericKeyOrder(const QString& a, const QString& b)
{
    const auto [prefixA, numberA] = splitTrailingNumber(a);
    const auto [prefixB, numberB] = splitTrailingNumber(b);
    const int byPrefix = prefixA.compare(prefixB, Qt::CaseInsensitive);
    if (byPrefix != 0) return byPrefix < 0;
    if (numberA != numberB) return numberA < numberB;
    // "Sira-02" and "Sira-2" tie on prefix and number; the plain comparison keeps their order
    // definite.
    return a < b;
}

}  // namespace

void setSettingsFolder(const QString& folder)
{
    // Worked out once, before the first setPath, because afterwards the probe would report the
    // replaced folder.
    static const QString userFolder =
        QFileInfo(QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("probe")).fileName()).absolutePath();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.isEmpty() ? userFolder : folder);
}

QString readSetting(const QString& application, const QString& section, const QString& key,
                    const QString& defaultValue)
{
    const auto store = openStore(application);
    store->beginGroup(group(section));
    return store->contains(key) ? store->value(key).toString() : defaultValue;
}

bool writeSetting(const QString& application, const QString& section, const QString& key, const QString& value)
{
    const auto store = openStore(application);
    store->beginGroup(group(section));
    store->setValue(key, value);
    store->endGroup();
    // Writes the file now, so that status() reflects the outcome of this write.
    store->sync();
    return store->status() == QSettings::NoError;
}

QList<std::pair<QString, QString>> readSection(const QString& application, const QString& section)
{
    const auto store = openStore(application);
    store->beginGroup(group(section));
    QStringList keys = store->childKeys();
    std::sort(keys.begin(), keys.end(), numericKeyOrder);
    QList<std::pair<QString, QString>> pairs;
    for (const QString& key : keys) pairs.append({key, store->value(key).toString()});
    return pairs;
}

}  // namespace sys
