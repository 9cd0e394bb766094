#include "platform/jet/ConnectionImpl.h"
#include "platform/jet/JetErrors.h"
#include "platform/jet/Password.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <sqlite3.h>

namespace jet {

namespace {

// Removes the unfinished copy unless it was handed over.
struct TemporaryFile {
    QString path;
    ~TemporaryFile()
    {
        if (!path.isEmpty()) QFile::remove(path);
    }
};

QString temporaryBeside(const QFileInfo& target)
{
    for (;;) {
        const QString candidate = target.absoluteFilePath() +
                                  QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        if (!QFileInfo::exists(candidate)) return candidate;
    }
}

bool sameProtection(const QString& record, const QString& password)
{
    return password.isEmpty() ? record.isEmpty() : !record.isEmpty() && detail::passwordMatches(record, password);
}

// Gives the copy its password and checks it before it may stand as the destination.
void finishCopy(const QString& path, const QString& sourceRecord, const QString& password)
{
    sqlite3* db = nullptr;
    const QByteArray file = QFile::encodeName(path);
    int rc = sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> guard(db, sqlite3_close_v2);
    if (rc != SQLITE_OK) detail::failSqlite(db, rc);
    detail::configureConnection(db);
    if (!sameProtection(sourceRecord, password)) {
        const detail::StatementPtr statement =
            detail::prepare(db, QStringLiteral("UPDATE jet_properties SET value = ?1 WHERE name = 'password'"));
        detail::bind(statement.get(), 1, Value(detail::passwordRecord(password)));
        detail::step(db, statement.get());
    }
    if (detail::queryValue(db, QStringLiteral("PRAGMA quick_check")).toText() != QLatin1String("ok"))
        detail::fail(errors::kCannotOpenFile, path);
}

}  // namespace

void compactDatabase(const QString& source, const QString& destination, const QString& destinationLocale,
                     const QString& sourceConnect)
{
    const QFileInfo target(destination);
    if (target.exists()) detail::fail(errors::kDatabaseExists);
    if (destination.isEmpty() || !target.absoluteDir().exists()) detail::fail(errors::kPathNotValid, destination);

    OpenOptions options;
    options.connect = sourceConnect;
    const std::unique_ptr<Connection> connection = Connection::open(source, options);
    sqlite3* db = connection->impl().handle();
    const QString sourceRecord =
        detail::queryValue(db, QStringLiteral("SELECT value FROM jet_properties WHERE name = 'password'")).toText();

    TemporaryFile copy{temporaryBeside(target)};
    const detail::StatementPtr vacuum = detail::prepare(db, QStringLiteral("VACUUM INTO ?1"));
    detail::bind(vacuum.get(), 1, Value(copy.path));
    detail::step(db, vacuum.get());
    connection->close();

    finishCopy(copy.path, sourceRecord, detail::passwordOf(destinationLocale));
    if (QFileInfo::exists(destination)) detail::fail(errors::kDatabaseExists);
    if (!QFile::rename(copy.path, destination)) detail::fail(errors::kDiskOrNetwork);
    copy.path.clear();
}

}  // namespace jet
