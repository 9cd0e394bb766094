#pragma once
// The database engine the program speaks to: connections, recordsets and saved queries in the
// shape the program's data procedures call, over a SQLite file. Jet SQL texts are translated in
// one place (JetSql), so callers write the dialect unchanged.
#include "platform/system/RunTimeError.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace jet {

// The engine's error numbers that callers tell apart.
namespace errors {
inline constexpr int kNoCurrentRecord = 3021;
inline constexpr int kDuplicateKey = 3022;
inline constexpr int kDiskFull = 3026;
inline constexpr int kNotValidPassword = 3031;
inline constexpr int kDiskOrNetwork = 3043;
inline constexpr int kPathNotValid = 3044;
inline constexpr int kCannotOpenFile = 3051;
inline constexpr int kDatabaseDamaged = 3049;  // no database of ours, or damaged inside
inline constexpr int kTooFewParameters = 3061;
inline constexpr int kUnknownTableOrQuery = 3078;
inline constexpr int kDatabaseExists = 3204;
inline constexpr int kItemNotFound = 3265;
inline constexpr int kExclusivelyLocked = 3356;
inline constexpr int kTypeMismatch = 3464;
inline constexpr int kSyntaxError = 3075;
inline constexpr int kRelationViolated = 3201;
inline constexpr int kUpdateWithoutEdit = 3020;
inline constexpr int kOutOfMemory = 7;
inline constexpr int kReserved = 3000;           // a fault of the file with no number of its own
inline constexpr int kObjectExists = 3012;
inline constexpr int kFileNotFound = 3024;
inline constexpr int kReadOnly = 3027;
inline constexpr int kFileInUse = 3045;          // an exclusive open while others have the file open
inline constexpr int kCannotExecuteSelect = 3065;
inline constexpr int kAmbiguousField = 3079;
inline constexpr int kUndefinedFunction = 3085;
inline constexpr int kCircularReference = 3103;
inline constexpr int kInvalidStatement = 3129;
inline constexpr int kCharactersAfterEnd = 3142;
inline constexpr int kFieldTooSmall = 3163;
inline constexpr int kFieldNotUpdatable = 3164;
inline constexpr int kRelatedRecordsExist = 3200;
inline constexpr int kCurrentlyLocked = 3218;    // still busy after the wait
inline constexpr int kNotSupported = 3251;
inline constexpr int kRequiredField = 3314;
inline constexpr int kObjectInvalid = 3420;      // the connection or recordset was closed
}  // namespace errors

// Every failure of the layer: the engine's number and a Turkish text.
class Error : public sys::RunTimeError {
public:
    Error(int number, QString text) : RunTimeError(number, std::move(text)) {}
};

// A field value: Null is kept apart from empty text and from 0.
class Value {
public:
    Value() = default;  // Null
    Value(int v) : data_(static_cast<qint64>(v)) {}
    Value(qint64 v) : data_(v) {}
    Value(double v) : data_(v) {}
    Value(const QString& v) : data_(v) {}
    Value(const char* v) : data_(QString::fromUtf8(v)) {}
    Value(const QDate& v) : data_(v) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
    bool isNumber() const;  // whole number or number with decimals
    bool isText() const { return std::holds_alternative<QString>(data_); }
    bool isDate() const { return std::holds_alternative<QDate>(data_); }

    // Conversions as the program reads fields. A Null or non-numeric text reads as 0 / empty /
    // an invalid date; callers that must tell Null apart test isNull() first.
    qint64 toInteger() const;
    double toDouble() const;
    QDate toDate() const;
    // Text of the value: numbers in plain form with a decimal comma and no grouping ("1234,5"),
    // dates as dd.MM.yyyy, Null as "".
    QString toText() const;

    bool operator==(const Value& other) const { return data_ == other.data_; }

private:
    std::variant<std::monostate, qint64, double, QString, QDate> data_;
};

enum class RecordsetType { Dynaset, Snapshot, ForwardOnly };

class Connection;

// Rows of one query. A new recordset stands on its first row, or at its end when it has none.
class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;

    bool eof() const;
    bool bof() const;
    void moveNext();
    void moveFirst();
    void moveLast();
    // As the engine gives it: a snapshot or dynaset knows its exact count after moveLast();
    // before that, the rows visited so far (at least 1 when there are rows).
    int recordCount() const;

    // The value of a field of the current row; no current row fails with 3021, an unknown
    // field with 3265.
    Value field(const QString& name) const;
    int fieldCount() const;
    QString fieldName(int index) const;

    // Dynasets only: start a new row or change the current one, assign fields, then store.
    void addNew();
    void edit();
    void setField(const QString& name, const Value& value);
    void update();
    void close();
    bool isOpen() const;

    struct Impl;
    explicit Recordset(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> impl_;
};

// A saved query of the file: its text, its parameters (bracketed names that are not fields,
// numbered by first appearance, nested queries' parameters shared by name and counted once).
class QueryDef {
public:
    QueryDef(Connection& connection, QString name);
    const QString& name() const { return name_; }
    int parameterCount() const;
    QString sql() const;
    void setSql(const QString& sql);
    // Positions count from 0; a parameter left unset fails with 3061 when the query is opened.
    void setParameter(int position, const Value& value);
    Recordset openRecordset(RecordsetType type = RecordsetType::Dynaset);

private:
    Connection* connection_;
    QString name_;
    std::map<int, Value> parameters_;
};

// How long a connection waits for another connection's write before it fails with 3218.
inline constexpr int kBusyTimeoutMilliseconds = 20000;

struct OpenOptions {
    bool exclusive = false;
    bool readOnly = false;
    QString connect;  // ";Pwd=secret" and optional locale parts
    int busyTimeoutMilliseconds = kBusyTimeoutMilliseconds;  // the wait for another connection's write
};

// One open database file.
class Connection {
public:
    // Fails with 3044 (no such folder), 3051 (no permission, the lock cannot be made), 3049 (not a
    // database of ours, or damaged), 3031 (missing or wrong password), 3356 (held exclusively by
    // another connection).
    static std::unique_ptr<Connection> open(const QString& path, const OpenOptions& options = {});
    ~Connection();
    void close();

    // INSERT, UPDATE or DELETE in the dialect; a statement that touches no row is no error.
    void execute(const QString& sql);
    Recordset openRecordset(const QString& sqlOrQueryName, RecordsetType type = RecordsetType::Dynaset);
    QueryDef queryDef(const QString& name);  // unknown name fails with 3265
    void refreshQueryDefs();

    int relationCount();
    void deleteRelation(const QString& name);  // unknown name fails with 3265
    void refreshRelations();

    // The key given to the row most recently inserted through this connection.
    qint64 lastInsertedKey() const;

    // An integrity check of the open file: a quick one reads every page and record, a whole one
    // also compares every index with the rows it indexes and tests every row against the
    // constraints of its table (CHECKs too on a read-only connection). The check of a compacted
    // copy reads every row to its last field, tests its constraints and follows the order of every
    // table and index, in a unique index also that no key stands twice, and compares every index
    // with the rows it indexes, reading each table and each index once from end to end: it finds
    // what the whole check finds in the rows and indexes that a compaction copies as they are, in
    // a fraction of its time, and leaves out the walk of the pages, which the compaction wrote afresh.
    // The check of a database in its place, which other programs may write meanwhile, is the quick
    // check and, at the same time, the reads of the check of a compacted copy: a compaction sorts the
    // entries of an index in an order other than that of the bytes afresh, so only the database
    // itself shows them out of their order. Where its reads of a table and of its indexes disagree,
    // they are made again within one read of the file, so that a write between them is not taken
    // for damage. A page that a check cannot read, for a read error or a lack of memory, tells
    // nothing of the file: that is raised as its error (3043, 7).
    enum class Check { Quick, Whole, Compacted, InPlace };
    bool checkIntegrity(Check how = Check::Quick);

    // What the connection holds of its file at this moment, which keeps another program's write
    // waiting for as long as it lasts: a statement under way (a read neither read to its end nor
    // closed, whose read lock SQLite keeps until then) and an open transaction (a savepoint too),
    // whose locks last until it ends. A closed connection holds nothing.
    struct Held {
        QStringList statementsUnderWay;  // the SQLite text of each
        bool transactionOpen = false;
        bool any() const { return transactionOpen || !statementsUnderWay.isEmpty(); }
    };
    Held held() const;
    QString path() const;  // the file's absolute path
    // Lets go of every read under way outside a transaction, as a write does before it begins: a
    // recordset still open reads its query again from its start, past the rows it has read, when
    // its next row is wanted. A connection that is closed, or inside a transaction, is left as it is.
    void letGoOfReads();

    // A check made before every write through the connection (a statement that changes rows, a
    // recordset's update, the start of a transaction, within the transaction's lock): a write that
    // it refuses, by throwing, is not made, and a transaction it refuses is not begun.
    void setWriteCheck(std::function<void()> check);

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    explicit Connection(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// A database file kept from every other user while it lives, without being read as a database, so
// that a file that no longer opens can still be moved aside and replaced: no connection of this
// layer has it open, and no program reads or writes it under SQLite's own locks (a journal that a
// write cut short left beside it is rolled back first). A file put in its place by a rename while
// it is held is the one the next user opens. SQLite's locks are the process's own: a copy of the
// file read and closed by this program while it is held lets go of them, and only the side file
// then keeps others out, every connection of this layer among them. Fails with 3356 when a connection holds it
// exclusively, with 3045 when it is otherwise in use, with 3051 when it cannot be locked.
class FileHold {
public:
    // What the user is shown while a hold waits for other programs' reads and writes to end, which
    // it does for as long as a write waits for the file (kBusyTimeoutMilliseconds): goOn is called
    // every few milliseconds of a wait, and gives the wait up by returning false (3045); over is
    // called when a wait has ended, either way. Either may be empty.
    struct Waiting {
        std::function<bool()> goOn;
        std::function<void()> over;
    };
    static std::unique_ptr<FileHold> take(const QString& path, Waiting waiting = {});
    ~FileHold();
    FileHold(const FileHold&) = delete;
    FileHold& operator=(const FileHold&) = delete;

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    explicit FileHold(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

enum class Soundness { Sound, Damaged };
// Looks at a database file through a read-only connection. Damaged: the file is no database of
// ours (empty, cut short, another kind of file, its first pages damaged) or, when a check is
// named, the check finds a fault; with none it is only opened. A file that cannot be reached
// raises its error: 3024 no such file, 3051 no permission to read it or to lock it, 3031 another
// password, 3356 held exclusively, 3218 locked past the wait.
Soundness examineDatabaseFile(const QString& path, const QString& connect, std::optional<Connection::Check> check);

// Writes a compacted copy of the source into a new file that must not exist (3204 when it does),
// with the password given in the destination locale text. The copy is written beside the
// destination under its name followed by "." and eight hexadecimal digits and ".tmp", checked, and
// moved into place only once it is on the disk. Never fails silently; a full disk gives 3026.
void compactDatabase(const QString& source, const QString& destination, const QString& destinationLocale,
                     const QString& sourceConnect);

// Rebuilds a damaged database from its rows into a new file that must not exist (3204 when it
// does), as compactDatabase writes its copy: every table copied row by row with its keys, every
// index made afresh from them, the saved queries, the relations, the password and the counters of
// the keys carried, the result checked as a compacted copy is. Counters that no longer read are
// made no lower than the largest key of their table, the counter that the first of the earlier
// copies of the file (newest first, its backups) to pass the whole check holds for it, and any
// number that a field of another table holds for its keys (namingFields: by table, those fields as
// "table.field"; a table or field that the file lacks names none). Refused
// with 3049, nothing written, where the rows do not all read whole: a row that does not read, a
// page a row is read from that lies past the end of the file or that another table or an index
// claims too, an index that reads and holds other values than its table's rows, or rows that break
// their table's constraints. Damage to the layer's own tables is damage like any other: their rows
// are rows, their indexes indexes. The file is read under the hold, which lets no other program
// write it meanwhile; while it lasts, what is rebuilt holds every row written and every key handed
// out (3045 when another program's read keeps the hold from closing the file to everyone again once
// it is read, the hold still keeping every other program's write out until it is let go).
void rebuildDatabase(FileHold& source, const QString& destination, const QString& connect, const QStringList& earlierCopies = {},
                     const std::map<QString, QStringList>& namingFields = {});
// The same, the file held while it is rebuilt.
void rebuildDatabase(const QString& source, const QString& destination, const QString& connect,
                     const QStringList& earlierCopies = {}, const std::map<QString, QStringList>& namingFields = {});

// Makes the counters of the keys in a database file about to take the held file's place no lower
// than the held file's, so that the file that replaces it hands out no number that the held one
// handed out: its counters where they still read; where they do not, the largest key of each table
// and any number that a field of another table holds for its keys (namingFields, as for a
// rebuild), each where it still reads. The held file is read under the hold, as a rebuild reads it;
// a held file that does not read as a database carries none. 3045 as for a rebuild, when another
// program's read keeps the hold from closing the file again.
void carryCounters(FileHold& source, const QString& destination, const std::map<QString, QStringList>& namingFields = {});

// Whether a connection or a hold of this layer, in this program or another, has the file whole at
// this moment (an exclusive open, a FileHold), so that no other connection opens it.
bool isHeldWhole(const QString& path);

// Whether SQLite reads the file as a database at all: its head and its list of tables. A file that
// is empty, of another kind, or whose first page is damaged does not; a database damaged further
// in, or one that is not of this layer, does. A file that cannot be reached raises its error.
bool readsAsDatabase(const QString& path);

// Every connection of this layer that the calling thread opened and has not closed yet, and the path
// of every file it holds whole (FileHold): what a program, whose windows all run on one thread, may
// hold of its files while it waits for its user.
std::vector<const Connection*> openConnections();
QStringList heldFiles();

// Says, while it lives, that the program holds its database file on purpose as it waits for its
// user, and why: a check that nothing is held while a user is asked something lets it pass. Where
// the program waits for its user, it holds nothing of the file but for such a reason.
//
//     const jet::HeldOnPurpose marker(QStringLiteral("..., no other program may write the file before it is replaced"));
//     ...the question...
class HeldOnPurpose {
public:
    explicit HeldOnPurpose(QString reason);
    ~HeldOnPurpose();
    HeldOnPurpose(const HeldOnPurpose&) = delete;
    HeldOnPurpose& operator=(const HeldOnPurpose&) = delete;

    // The reason of the latest marker still alive; none when none lives.
    static std::optional<QString> reason();

private:
    QString reason_;
    const HeldOnPurpose* outer_;
};

// Makes two or more writes one: rolls back unless commit() was called.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    void commit();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    void rollBack();

    Connection& connection_;
    bool done_ = false;
    bool nested_ = false;  // inside a transaction already: a savepoint
};

// Literals for SQL texts the program builds: 'text' with every ' doubled, #m/d/yyyy# dates,
// and a LIKE pattern that matches the given text literally (its *, ?, # and [ enclosed in []).
QString textLiteral(const QString& value);
QString dateLiteral(const QDate& date);
QString likeLiteralText(const QString& value);

}  // namespace jet
