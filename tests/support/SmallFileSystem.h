#pragma once
// A small file system of its own on a folder while it lives, so that the folder can be filled or
// made read-only; and a file made read-only in its place, in a folder that stays writable. Mounting
// needs the superuser: where mounted() is false, the test skips.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <sys/mount.h>

class SmallFileSystem {
public:
    SmallFileSystem(const QString& folder, qint64 bytes) : folder_(QFile::encodeName(folder))
    {
        QDir().mkpath(folder);
        options_ = "size=" + QByteArray::number(bytes);
        mounted_ = mount("tmpfs", folder_.constData(), "tmpfs", 0, options_.constData()) == 0;
    }
    ~SmallFileSystem()
    {
        if (mounted_) umount2(folder_.constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    bool mounted() const { return mounted_; }
    bool makeReadOnly() { return mount(nullptr, folder_.constData(), nullptr, MS_REMOUNT | MS_RDONLY, options_.constData()) == 0; }

private:
    QByteArray folder_;
    QByteArray options_;
    bool mounted_ = false;
};

class ReadOnlyFile {
public:
    // A read-only mount of the file over itself.
    explicit ReadOnlyFile(const QString& file) : file_(QFile::encodeName(file))
    {
        mounted_ = mount(file_.constData(), file_.constData(), nullptr, MS_BIND, nullptr) == 0;
        if (mounted_ && mount(nullptr, file_.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            umount2(file_.constData(), MNT_DETACH);
            mounted_ = false;
        }
    }
    ~ReadOnlyFile()
    {
        if (mounted_) umount2(file_.constData(), MNT_DETACH);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    bool mounted() const { return mounted_; }

private:
    QByteArray file_;
    bool mounted_ = false;
};
