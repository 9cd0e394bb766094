#pragma once
// Test doubles of the system seams. Each one replaces the real service while it lives and puts
// back whatever was installed before it.
#include "platform/system/Clock.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "platform/system/ImmediateEnd.h"
#include "platform/system/LocaleFacts.h"
#include "platform/system/OsVersion.h"
#include "platform/system/Registry.h"
#include "platform/system/Shell.h"

#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <map>
#include <tuple>

template <class Interface, Interface* (*install)(Interface*)>
class InstalledDouble : public Interface {
public:
    ~InstalledDouble() override { install(previous_); }
    InstalledDouble(const InstalledDouble&) = delete;
    InstalledDouble& operator=(const InstalledDouble&) = delete;

protected:
    InstalledDouble() : previous_(install(this)) {}

private:
    Interface* previous_;
};

// Thrown where the program would have ended at once; not a std::exception, so no error handler
// of the program catches it.
struct ProgramEnded {};

class EndCatcher : public InstalledDouble<sys::ImmediateEnd, sys::installImmediateEnd> {
public:
    void endNow() override { throw ProgramEnded{}; }
};

class FixedClock : public InstalledDouble<sys::Clock, sys::installClock> {
public:
    explicit FixedClock(QDate today) : today_(today) {}
    QDate today() const override { return today_; }
    // The last moment of the fixed day: whatever a test wrote on that day was written before it.
    QDateTime now() const override { return QDateTime(today_, QTime(23, 59, 59, 999)); }
    void set(QDate today) { today_ = today; }

private:
    QDate today_;
};

// The file system installed before it, the real one as a rule, with what a test changes of it: a
// double derived from it overrides only the calls it changes, each of which may go on to next().
class ForwardingFiles : public sys::Files {
public:
    ForwardingFiles() : next_(sys::files()), previous_(sys::installFiles(this)) {}
    ~ForwardingFiles() override { sys::installFiles(previous_); }
    ForwardingFiles(const ForwardingFiles&) = delete;
    ForwardingFiles& operator=(const ForwardingFiles&) = delete;

    bool exists(const QString& path) const override { return next_.exists(path); }
    std::optional<QDateTime> lastWriteTime(const QString& path) const override { return next_.lastWriteTime(path); }
    bool copyFile(const QString& source, const QString& target) override { return next_.copyFile(source, target); }
    bool moveFile(const QString& source, const QString& target) override { return next_.moveFile(source, target); }
    bool linkFile(const QString& existing, const QString& newName) override { return next_.linkFile(existing, newName); }
    QStringList fileNames(const QString& folder, const QStringList& patterns) const override { return next_.fileNames(folder, patterns); }
    bool createFolder(const QString& path) override { return next_.createFolder(path); }
    bool removeFile(const QString& path) override { return next_.removeFile(path); }

protected:
    sys::Files& next() const { return next_; }

private:
    sys::Files& next_;
    sys::Files* previous_;
};

// An in-memory file system: files with their last-write times, and folders.
class FakeFiles : public InstalledDouble<sys::Files, sys::installFiles> {
public:
    void addFile(const QString& path, const QDateTime& written) { files_[path] = written; }
    void addFolder(const QString& path) { folders_.insert(sys::withTrailingSeparator(path)); }
    bool hasFile(const QString& path) const { return files_.contains(path); }
    bool hasFolder(const QString& path) const { return folders_.contains(sys::withTrailingSeparator(path)); }
    // Every later copy fails, leaving the target as it was.
    void failCopies() { failCopies_ = true; }

    bool exists(const QString& path) const override { return files_.contains(path) || hasFolder(path); }
    std::optional<QDateTime> lastWriteTime(const QString& path) const override
    {
        if (!files_.contains(path)) return std::nullopt;
        return files_.value(path);
    }
    bool copyFile(const QString& source, const QString& target) override
    {
        if (failCopies_ || !files_.contains(source)) return false;
        files_[target] = files_.value(source);
        return true;
    }
    bool createFolder(const QString& path) override
    {
        if (hasFolder(path)) return false;
        folders_.insert(sys::withTrailingSeparator(path));
        return true;
    }
    bool removeFile(const QString& path) override { return files_.remove(path) > 0; }
    bool moveFile(const QString& source, const QString& target) override
    {
        if (failCopies_ || !files_.contains(source)) return false;
        files_[target] = files_.take(source);
        return true;
    }
    bool linkFile(const QString& existing, const QString& newName) override
    {
        if (!files_.contains(existing)) return false;
        files_[newName] = files_.value(existing);
        return true;
    }
    QStringList fileNames(const QString& folder, const QStringList& patterns) const override
    {
        QStringList names;
        const QString prefix = sys::withTrailingSeparator(folder);
        for (const QString& path : files_.keys()) {
            const QString name = path.mid(prefix.size());
            if (!path.startsWith(prefix) || name.contains(u'/')) continue;
            for (const QString& pattern : patterns)
                if (QRegularExpression::fromWildcard(pattern, Qt::CaseSensitive).match(name).hasMatch()) {
                    names.append(name);
                    break;
                }
        }
        return names;
    }

private:
    QMap<QString, QDateTime> files_;
    QSet<QString> folders_;
    bool failCopies_ = false;
};

class FakeOsFacts : public InstalledDouble<sys::OsFacts, sys::installOsFacts> {
public:
    explicit FakeOsFacts(sys::OsVersion version) : version_(std::move(version)) {}
    sys::OsVersion version() const override { return version_; }

private:
    sys::OsVersion version_;
};

// Turkish regional settings until a test changes a field.
class FakeLocaleFacts : public InstalledDouble<sys::LocaleFacts, sys::installLocaleFacts> {
public:
    QString decimal = QStringLiteral(",");
    QString grouping = QStringLiteral(".");
    QString currencyDecimal = QStringLiteral(",");
    QString currencyGrouping = QStringLiteral(".");
    bool turkishLetters = true;

    QString decimalSymbol() const override { return decimal; }
    QString groupingSymbol() const override { return grouping; }
    QString currencyDecimalSymbol() const override { return currencyDecimal; }
    QString currencyGroupingSymbol() const override { return currencyGrouping; }
    bool supportsTurkishLetters() const override { return turkishLetters; }
};

class FakeFolders : public InstalledDouble<sys::Folders, sys::installFolders> {
public:
    FakeFolders(const QString& programFolder, const QString& userDataFolder, const QString& userCacheFolder = {})
        : program_(sys::withTrailingSeparator(programFolder)),
          userData_(sys::withTrailingSeparator(userDataFolder)),
          userCache_(sys::withTrailingSeparator(userCacheFolder))
    {
    }
    QString programFolder() const override { return program_; }
    QString userDataFolder() const override { return userData_; }
    QString userCacheFolder() const override { return userCache_; }

private:
    QString program_;
    QString userData_;
    QString userCache_;
};

// Holds only the values a test sets; keys and value names compare without regard to case.
class FakeRegistry : public InstalledDouble<sys::Registry, sys::installRegistry> {
public:
    void set(sys::RegistryRoot root, const QString& key, const QString& valueName, const QVariant& value)
    {
        values_[{root, key.toLower(), valueName.toLower()}] = value;
    }
    QVariant read(sys::RegistryRoot root, const QString& key, const QString& valueName) const override
    {
        const auto found = values_.find({root, key.toLower(), valueName.toLower()});
        return found == values_.end() ? QVariant() : found->second;
    }

private:
    std::map<std::tuple<sys::RegistryRoot, QString, QString>, QVariant> values_;
};

// Records what the program asked the shell to open: links, and files (as file addresses) with
// their content types.
class RecordingShell : public InstalledDouble<sys::Shell, sys::installShell> {
public:
    bool open(const QUrl& target) override
    {
        opened.append(target);
        return true;
    }
    bool openFile(const QString& path, const QString& contentType) override
    {
        opened.append(QUrl::fromLocalFile(path));
        contentTypes.append(contentType);
        return true;
    }
    QList<QUrl> opened;
    QStringList contentTypes;
};
