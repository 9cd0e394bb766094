#include "platform/system/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>
#include <utility>

namespace sys {

namespace {

class LocalFiles : public Files {
public:
    bool exists(const QString& path) const override { return !path.isEmpty() && QFileInfo::exists(path); }

    std::optional<QDateTime> lastWriteTime(const QString& path) const override
    {
        const QFileInfo info(path);
        if (!info.exists()) return std::nullopt;
        return info.lastModified();
    }

    bool copyFile(const QString& source, const QString& target) override
    {
        const auto written = lastWriteTime(source);
        if (!written) return false;
        // Copy beside the target first and rename over it, so a failure never leaves half a file.
        QTemporaryFile partial(QFileInfo(target).absolutePath() + QStringLiteral("/.copy-XXXXXX"));
        if (!partial.open()) return false;
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly)) return false;
        while (!in.atEnd()) {
            const QByteArray block = in.read(1 << 20);
            if (block.isEmpty() && in.error() != QFileDevice::NoError) return false;
            if (partial.write(block) != block.size()) return false;
        }
        if (!partial.flush()) return false;
        partial.setFileTime(*written, QFileDevice::FileModificationTime);
        partial.close();
        std::error_code error;
        std::filesystem::rename(partial.fileName().toStdString(), target.toStdString(), error);
        if (error) return false;
        partial.setAutoRemove(false);
        QFile::setPermissions(target, in.permissions());
        return true;
    }

    bool createFolder(const QString& path) override { return QDir().mkdir(path); }

    bool removeFile(const QString& path) override { return QFile::remove(path); }
};

Files* installed = nullptr;

}  // namespace

Files& files()
{
    static LocalFiles real;
    return installed ? *installed : real;
}

Files* installFiles(Files* files)
{
    return std::exchange(installed, files);
}

}  // namespace sys
