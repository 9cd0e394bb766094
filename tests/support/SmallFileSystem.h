#pragma once
// A small file system of its own on a folder while it lives, so that the folder can be filled or
// made read-only. Mounting needs the superuser: where mounted() is false, the test skips.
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
