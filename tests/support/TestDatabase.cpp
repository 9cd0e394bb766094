/*
 * Copies a database fixture into a temporary folder and hands out one connection to the copy,
 * opened on first use. Queries made through value() go by way of connection(), so they open it
 * again after close(). Each connection opened there is marked as another desk's and loses that
 * mark before it is destroyed.
 */
#include "tests/support/TestDatabase.h"

#include "resources/DatabasePassword.h"
#include "tests/support/ProgramHold.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

TestDatabase::TestDatabase(File file)
{
    const QString source = file == File::Delivered ? deliveredFile() : olderFile();
    path_ = QDir(dir_.path()).filePath(QStringLiteral("Qlm.vtb"));
    if (!dir_.isValid() || !QFile::copy(source, path_))
        throw std::runtime_error("cannot copy the database fixture " + source.toStdString());
    // QFile::copy carries over the source's permissions, so a read-only fixture would give a copy
    // that cannot be written.
    QFile::setPermissions(path_, QFile::permissions(path_) | QFileDevice::WriteOwner);
}

TestDatabase::~TestDatabase()
{
    close();
}

jet::Connection& TestDatabase::connection()
{
    if (!connection_) {
        connection_ = jet::Connection::open(path_, sharedOptions());
        standsForAnotherDesk(*connection_);
    }
    return *connection_;
}

void TestDatabase::close()
{
    // The mark comes off first, while the connection still exists. With nothing open this does
    // nothing, so the destructor may follow an earlier close().
    if (connection_) noLongerAnotherDesk(*connection_);
    connection_.reset();
}

std::unique_ptr<jet::Connection> TestDatabase::openAnother(const jet::OpenOptions& options) const
{
    return jet::Connection::open(path_, options);
}

jet::Value TestDatabase::value(const QString& sql)
{
    jet::Recordset rows = connection().openRecordset(sql, jet::RecordsetType::Snapshot);
    if (rows.eof()) return jet::Value();
    return rows.field(rows.fieldName(0));
}

QString TestDatabase::connectText()
{
    return QStringLiteral(";Pwd=") + VeritabanıParolası();
}

jet::OpenOptions TestDatabase::sharedOptions()
{
    jet::OpenOptions options;
    options.connect = connectText();
    return options;
}

QString TestDatabase::deliveredFile()
{
    return QStringLiteral(ZELVORA_BUILD_DIR "/delivered/Qlm.vtb");
}

QString TestDatabase::olderFile()
{
    return QStringLiteral(ZELVORA_BUILD_DIR "/Qlm-old.vtb");
}
