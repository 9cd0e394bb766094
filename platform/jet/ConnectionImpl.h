#pragma once
// The insides of a connection, shared by the layer's parts. Internal to the layer.
#include "platform/jet/FileLock.h"
#include "platform/jet/Jet.h"
#include "platform/jet/JetSql.h"
#include "platform/jet/Sqlite.h"

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <map>
#include <set>
#include <vector>

struct sqlite3;
struct sqlite3_file;

namespace jet {

namespace detail {
// The settings of every connection to a database file: the text rules, a wait of some seconds
// when another connection is writing (a second writer waits, it does not fail), no double-quoted
// strings, the rollback journal with full syncs.
void configureConnection(sqlite3* db, int busyTimeoutMilliseconds = kBusyTimeoutMilliseconds);
// The check of a compacted copy (Connection::Check::Compacted), and of a database in use
// (Connection::Check::InPlace), in Compact.cpp.
bool compactedCopyIsSound(sqlite3* db);
bool soundInPlace(sqlite3* db);
// The findings of one of SQLite's own checks of the file, run as the pragma given (its integrity
// check or its quick check, with a limit): none when it finds nothing. A page that the check could
// not get for a read error or a lack of memory tells nothing of the file, and is raised as that
// error, as when SQLite raises it itself. In Connection.cpp.
QStringList checkFindings(sqlite3* db, const QString& pragma);
// The same findings one at a time as the check gives them, "ok" among them, so that those given
// before the check stops on damage are had too.
void eachCheckFinding(sqlite3* db, const QString& pragma, const std::function<void(const QString&)>& take);
// Whether every row meets the CHECK constraints of its table, in Compact.cpp. SQLite leaves them
// out of its integrity check on a read-only connection, which does not even read them.
bool checkConstraintsHold(sqlite3* db);

// The functions the checks read trees with, in Compact.cpp: jet_digest(field, ...), a digest of
// the rows read that does not depend on their order, and jet_in_order(orders, field, ...).
void registerCheckFunctions(sqlite3* db);

struct IndexFields {
    QString name;
    QString fields;  // its key fields and the row's key, as a select list
    QString orders;  // the orders of those fields, as jet_in_order takes them
};
// The indexes of a table, each with the fields a read of it gives and their orders; nothing, with
// plain false, when the table has a key of its own in place of the row's key or strict types, or
// an index on an expression, on some of its rows only, or in an order of another kind. In Compact.cpp.
std::vector<IndexFields> indexesOf(sqlite3* db, const QString& table, bool& plain);

// Keeps the list of what the process holds (Held.cpp): a connection as it opens and closes, a
// file hold as it is taken and let go.
void registerConnection(const Connection* connection, bool open);
void registerHeldFile(const FileHold* hold, const QString& path, bool held);

// A file written beside its target before it takes the target's place: a name that is free, and
// the file removed unless it was handed over.
QString temporaryBeside(const QFileInfo& target);
struct TemporaryFile {
    QString path;
    ~TemporaryFile()
    {
        if (!path.isEmpty()) QFile::remove(path);
    }
};
}  // namespace detail

// A database file's hold: the side file held exclusively, and SQLite's locks through a connection
// that reads nothing of the file unless asked.
struct FileHold::Impl {
    ~Impl();
    // Takes SQLite's locks up to the given level, waiting for other programs' reads and writes as
    // long as a write waits for the file; 3045 when they go on, or the wait is given up, 3051 when
    // the locks cannot be taken, the locks held before kept in either case until the hold ends.
    void lock(int level);
    int stepUpTo(int level);
    // Lets the connections of this program read the file, while still no other program may write
    // it: SQLite's lock of a writer about to write, of which there is one at a time.
    void shareWithReaders();
    // No program may read it either, this one's connections included, which must be closed.
    void keepEveryoneOut();

    QString path;
    std::unique_ptr<detail::FileLock> sideLock;
    sqlite3* db = nullptr;
    sqlite3_file* file = nullptr;  // SQLite's handle on the file, which carries its locks
    int held = 0;                  // the lock last taken through it: SQLITE_LOCK_NONE, or up to SQLITE_LOCK_EXCLUSIVE
    FileHold::Waiting waiting;
};

struct Connection::Impl final : sql::Catalog {
    ~Impl() override;

    // The open SQLite connection; a closed connection fails with 3420.
    sqlite3* handle() const;
    void close();

    // The dialect text as SQLite text, against this file's tables and saved queries.
    sql::Translation translate(const QString& jetSql, bool withRowid = false);
    // Runs a translated statement with its parameters to its end.
    void run(const sql::Translation& translation, const std::vector<Value>& parameters);
    // Before a write outside a transaction: no recordset of the connection may hold a read open,
    // since SQLite refuses at once, without waiting, to turn an open read into a write while
    // another connection writes; a write that starts with no read waits its turn.
    void releaseReads();
    // Before a write: the reads let go of, then the write check.
    void beforeWrite();

    const sql::Table* table(const QString& name) override;
    std::optional<QString> savedQuery(const QString& name) override;
    QStringList savedQueryFields(const QString& name) override;

    sqlite3* db = nullptr;
    QString path;
    bool readOnly = false;
    std::unique_ptr<detail::FileLock> lock;
    qint64 lastKey = 0;
    std::set<Recordset::Impl*> recordsets;  // closed with the connection
    std::function<void()> writeCheck;

private:
    void loadTables();
    qint64 schemaVersion_ = -1;
    std::map<QString, sql::Table> tables_;  // by lower-case name
};

namespace detail {
// Opens the SQLite connection of a connection whose path is set, once the file is locked for it or
// held, and reads its password record: the errors of Connection::open but for the lock's, which
// name the file by the path given.
void openLocked(Connection::Impl& connection, const QString& path, const OpenOptions& options);
}  // namespace detail

// Opens a recordset on a translated SELECT with its parameters (Recordset.cpp).
Recordset openTranslated(Connection::Impl& connection, const sql::Translation& translation,
                         const std::vector<Value>& parameters, RecordsetType type);

}  // namespace jet
