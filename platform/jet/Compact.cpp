#include "platform/jet/ConnectionImpl.h"
#include "platform/jet/JetErrors.h"
#include "platform/jet/Password.h"
#include "platform/jet/TextRules.h"
#include "platform/system/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <future>
#include <iterator>
#include <mutex>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace jet {

namespace {

bool sameProtection(const QString& record, const QString& password)
{
    return password.isEmpty() ? record.isEmpty() : !record.isEmpty() && detail::passwordMatches(record, password);
}

// A quick check of a fresh copy: the file holds every page it should, every table and index reads
// from its first page to its last, and every index has as many entries as its table has rows.
void checkCopy(sqlite3* db, const QString& path)
{
    const qint64 pages = detail::queryValue(db, QStringLiteral("PRAGMA page_count")).toInteger();
    const qint64 pageSize = detail::queryValue(db, QStringLiteral("PRAGMA page_size")).toInteger();
    if (pages * pageSize != QFileInfo(path).size()) detail::fail(errors::kDiskOrNetwork);
    std::vector<std::pair<QString, QString>> trees;  // table, index (empty for the table itself)
    const detail::StatementPtr schema = detail::prepare(
        db, QStringLiteral("SELECT tbl_name, CASE type WHEN 'index' THEN name ELSE '' END FROM sqlite_schema "
                           "WHERE type IN ('table', 'index') AND rootpage > 0 ORDER BY tbl_name, type DESC"));
    const detail::RowReader reader(schema.get());
    while (detail::step(db, schema.get()))
        trees.emplace_back(reader.value(schema.get(), 0).toText(), reader.value(schema.get(), 1).toText());
    qint64 rows = 0;
    for (const auto& [table, index] : trees) {
        const QString how = index.isEmpty() ? QStringLiteral("NOT INDEXED") : QStringLiteral("INDEXED BY ") + sql::quoteIdentifier(index);
        const qint64 count =
            detail::queryValue(db, QStringLiteral("SELECT count(*) FROM %1 %2").arg(sql::quoteIdentifier(table), how)).toInteger();
        if (index.isEmpty()) rows = count;
        else if (count != rows) detail::fail(errors::kDatabaseDamaged, path);
    }
}

// Gives the copy its password and checks it before it may stand as the destination.
void finishCopy(const QString& path, const QString& sourceRecord, const QString& password)
{
    sqlite3* db = nullptr;
    const QByteArray file = QFile::encodeName(path);
    const int rc = sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> guard(db, sqlite3_close_v2);
    if (rc != SQLITE_OK) detail::failSqlite(db, rc);
    detail::configureConnection(db);
    if (!sameProtection(sourceRecord, password)) {
        const detail::StatementPtr statement =
            detail::prepare(db, QStringLiteral("UPDATE jet_properties SET value = ?1 WHERE name = 'password'"));
        detail::bind(statement.get(), 1, Value(detail::passwordRecord(password)));
        detail::step(db, statement.get());
    }
    checkCopy(db, path);
}

// A digest of a set of rows: the sum of a 64-bit hash of each row, which does not depend on the
// order in which the rows are read. The rows of a table and the entries of one of its indexes give
// the same digest when they hold the same values, and, but for a chance of one in 2^64, only then.
quint64 mixed(quint64 x)
{
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

quint64 hashOf(sqlite3_value* value)
{
    const int type = sqlite3_value_type(value);
    switch (type) {
    case SQLITE_NULL:
        return mixed(SQLITE_NULL);
    case SQLITE_INTEGER:
        return mixed(static_cast<quint64>(sqlite3_value_int64(value)) + SQLITE_INTEGER);
    case SQLITE_FLOAT: {
        const double number = sqlite3_value_double(value);
        quint64 bits = 0;
        std::memcpy(&bits, &number, sizeof bits);
        return mixed(bits + SQLITE_FLOAT);
    }
    default: {
        // Text and blobs by their bytes as stored.
        const auto* bytes = static_cast<const unsigned char*>(sqlite3_value_blob(value));
        const int size = sqlite3_value_bytes(value);
        quint64 hash = 0xcbf29ce484222325ULL ^ static_cast<quint64>(type);
        for (int i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3ULL;
        return mixed(hash + static_cast<quint64>(size));
    }
    }
}

void digestStep(sqlite3_context* context, int count, sqlite3_value** values)
{
    auto* digest = static_cast<quint64*>(sqlite3_aggregate_context(context, sizeof(quint64)));
    if (!digest) {
        sqlite3_result_error_nomem(context);
        return;
    }
    quint64 row = 0;
    for (int i = 0; i < count; ++i) row = mixed(row * 31 + hashOf(values[i]));
    *digest += row;
}

void digestFinal(sqlite3_context* context)
{
    const auto* digest = static_cast<const quint64*>(sqlite3_aggregate_context(context, 0));
    sqlite3_result_int64(context, digest ? static_cast<sqlite3_int64>(*digest) : 0);
}

QString textOf(sqlite3_stmt* statement, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
}

// The order of entries read one after the other from a tree, as SQLite sorts the fields of a key:
// Null first, then numbers by their value, texts by the order the field declares, blobs by their
// bytes. jet_in_order(orders, field, ...) gives 1 when each entry comes strictly after the one
// read before it, and 0 when one does not. Its first argument names each field's order by one
// letter: b, n, r and t for BINARY, NOCASE, RTRIM and TURKISH, upper case for a descending field;
// a leading ! asks that no two entries be equal in all their fields but the last (the row's key),
// unless one of those is Null, as a unique index has it.
struct FieldOrder {
    TextOrder text = TextOrder::Binary;
    bool descending = false;
};

// A field of the entry read before, kept to compare the next entry with.
struct KeptField {
    int type = SQLITE_NULL;
    sqlite3_int64 integer = 0;
    double real = 0;
    std::string bytes;  // of a text or a blob
};

struct EntryOrder {
    std::vector<FieldOrder> fields;
    bool unique = false;
    bool started = false;
    bool held = true;
    std::vector<KeptField> previous;
};

std::optional<std::vector<FieldOrder>> fieldOrders(const char* letters, bool& unique)
{
    unique = *letters == '!';
    if (unique) ++letters;
    std::vector<FieldOrder> fields;
    for (; *letters; ++letters) {
        FieldOrder field;
        field.descending = std::isupper(static_cast<unsigned char>(*letters));
        switch (std::tolower(static_cast<unsigned char>(*letters))) {
        case 'b': field.text = TextOrder::Binary; break;
        case 'n': field.text = TextOrder::NoCase; break;
        case 'r': field.text = TextOrder::RTrim; break;
        case 't': field.text = TextOrder::Turkish; break;
        default: return std::nullopt;
        }
        fields.push_back(field);
    }
    return fields;
}

int rankOf(int type)
{
    switch (type) {
    case SQLITE_NULL: return 0;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return 1;
    case SQLITE_TEXT: return 2;
    default: return 3;
    }
}

// A whole number against a number with decimals, as SQLite compares them.
int compareNumbers(sqlite3_int64 integer, double real)
{
    if (real < -9223372036854775808.0) return 1;
    if (real >= 9223372036854775808.0) return -1;
    const auto truncated = static_cast<sqlite3_int64>(real);
    if (integer != truncated) return integer < truncated ? -1 : 1;
    const auto widened = static_cast<double>(integer);
    return widened < real ? -1 : widened > real ? 1 : 0;
}

// The bytes of a text or a blob (SQLite gives no pointer for an empty blob).
std::string_view bytesOf(sqlite3_value* value, int type)
{
    const void* data = type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_value_text(value)) : sqlite3_value_blob(value);
    const int size = sqlite3_value_bytes(value);
    return size > 0 ? std::string_view(static_cast<const char*>(data), static_cast<size_t>(size)) : std::string_view();
}

// The field against the kept one: below 0, 0 or above 0.
int compareField(sqlite3_value* value, const KeptField& kept, TextOrder text)
{
    const int type = sqlite3_value_type(value);
    if (rankOf(type) != rankOf(kept.type)) return rankOf(type) - rankOf(kept.type);
    switch (type) {
    case SQLITE_NULL: return 0;
    case SQLITE_INTEGER: {
        const sqlite3_int64 integer = sqlite3_value_int64(value);
        if (kept.type == SQLITE_FLOAT) return compareNumbers(integer, kept.real);
        return integer < kept.integer ? -1 : integer > kept.integer ? 1 : 0;
    }
    case SQLITE_FLOAT: {
        const double real = sqlite3_value_double(value);
        if (kept.type == SQLITE_INTEGER) return -compareNumbers(kept.integer, real);
        return real < kept.real ? -1 : real > kept.real ? 1 : 0;
    }
    default: {
        // Blobs by their bytes whatever the field declares.
        const std::string_view bytes = bytesOf(value, type);
        return compareText(type == SQLITE_TEXT ? text : TextOrder::Binary, bytes.data(), static_cast<int>(bytes.size()), kept.bytes.data(),
                           static_cast<int>(kept.bytes.size()));
    }
    }
}

void keep(sqlite3_value* value, KeptField& kept)
{
    kept.type = sqlite3_value_type(value);
    switch (kept.type) {
    case SQLITE_NULL: break;
    case SQLITE_INTEGER: kept.integer = sqlite3_value_int64(value); break;
    case SQLITE_FLOAT: kept.real = sqlite3_value_double(value); break;
    default: kept.bytes = bytesOf(value, kept.type); break;
    }
}

// Whether the entry comes after the kept one; false too when it equals it in all fields but the
// last where they must be unique.
bool followsKept(const EntryOrder& order, sqlite3_value** values)
{
    const size_t count = order.fields.size();
    for (size_t i = 0; i < count; ++i) {
        const int compared = compareField(values[i], order.previous[i], order.fields[i].text);
        if (compared != 0) return (order.fields[i].descending ? -compared : compared) > 0;
        if (i + 2 == count && order.unique &&
            std::none_of(values, values + count - 1, [](sqlite3_value* value) { return sqlite3_value_type(value) == SQLITE_NULL; }))
            return false;
    }
    return false;  // the same entry twice
}

void inOrderStep(sqlite3_context* context, int count, sqlite3_value** values)
{
    auto** state = static_cast<EntryOrder**>(sqlite3_aggregate_context(context, sizeof(EntryOrder*)));
    if (!state) {
        sqlite3_result_error_nomem(context);
        return;
    }
    if (!*state) {
        *state = new EntryOrder;
        const auto fields = fieldOrders(reinterpret_cast<const char*>(sqlite3_value_text(values[0])), (*state)->unique);
        if (!fields || fields->size() != static_cast<size_t>(count - 1)) {
            sqlite3_result_error(context, "jet_in_order: the orders do not fit the fields", -1);
            return;
        }
        (*state)->fields = *fields;
        (*state)->previous.resize(fields->size());
    }
    EntryOrder& order = **state;
    if (!order.held) return;
    if (order.started && !followsKept(order, values + 1)) {
        order.held = false;
        return;
    }
    order.started = true;
    for (size_t i = 0; i < order.fields.size(); ++i) keep(values[i + 1], order.previous[i]);
}

void inOrderFinal(sqlite3_context* context)
{
    auto** state = static_cast<EntryOrder**>(sqlite3_aggregate_context(context, 0));
    const bool held = !state || !*state || (*state)->held;
    if (state) delete *state;
    sqlite3_result_int(context, held ? 1 : 0);
}

// A query of one row, and the whole numbers it gives.
struct Read {
    QString sql;
    std::vector<qint64> values;
};

void run(sqlite3* db, Read& read)
{
    read.values.clear();
    const detail::StatementPtr statement = detail::prepare(db, read.sql);
    if (!detail::step(db, statement.get())) return;
    for (int column = 0; column < sqlite3_column_count(statement.get()); ++column)
        read.values.push_back(sqlite3_column_int64(statement.get(), column));
}

// Runs the reads on the file in their order, each on one of a few connections of their own that
// read at once. The first failure is raised once all have ended.
void readAtOnce(const QString& path, std::vector<Read>& reads)
{
    std::atomic<size_t> next = 0;
    std::mutex guard;
    std::exception_ptr failure;
    const auto work = [&] {
        try {
            sqlite3* db = nullptr;
            const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
            const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closing(db, sqlite3_close_v2);
            if (rc != SQLITE_OK) detail::failSqlite(db, rc);
            detail::configureConnection(db);
            detail::registerCheckFunctions(db);
            for (size_t i = next++; i < reads.size(); i = next++) run(db, reads[i]);
        } catch (...) {
            const std::lock_guard lock(guard);
            if (!failure) failure = std::current_exception();
        }
    };
    std::vector<std::thread> others;
    const size_t count = std::min<size_t>({std::max(std::thread::hardware_concurrency(), 1u), 4, reads.size()});
    for (size_t i = 1; i < count; ++i) others.emplace_back(work);
    work();
    for (std::thread& other : others) other.join();
    if (failure) std::rethrow_exception(failure);
}

// Runs the reads one after the other on the connection, within one read of the file: no write of
// another connection lands between them.
void readTogether(sqlite3* db, std::vector<Read>& reads)
{
    detail::registerCheckFunctions(db);
    detail::runScript(db, QStringLiteral("BEGIN"));
    try {
        for (Read& read : reads) run(db, read);
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    detail::runScript(db, QStringLiteral("COMMIT"));
}

// The letter of a field's order for jet_in_order; nothing for a collation it does not know.
std::optional<QChar> orderLetter(const QString& collation, bool descending)
{
    const std::optional<TextOrder> text = textOrderNamed(collation);
    if (!text) return std::nullopt;
    static constexpr char kLetters[] = {'b', 'n', 'r', 't'};
    const QChar letter = QLatin1Char(kLetters[static_cast<int>(*text)]);
    return descending ? letter.toUpper() : letter;
}

// Skips what SQLite text holds that is no part of its syntax: a quoted text or name, or a comment
// starting at the position. The position after it; the same position when none starts there.
qsizetype skipQuotedOrComment(const QString& text, qsizetype at)
{
    const QChar c = text.at(at);
    const QChar next = at + 1 < text.size() ? text.at(at + 1) : QChar();
    if (c == u'-' && next == u'-') {
        const qsizetype end = text.indexOf(u'\n', at);
        return end < 0 ? text.size() : end + 1;
    }
    if (c == u'/' && next == u'*') {
        const qsizetype end = text.indexOf(QStringLiteral("*/"), at + 2);
        return end < 0 ? text.size() : end + 2;
    }
    if (c != u'\'' && c != u'"' && c != u'`' && c != u'[') return at;
    const QChar close = c == u'[' ? QChar(u']') : c;
    for (qsizetype i = at + 1;; i += 2) {
        i = text.indexOf(close, i);
        if (i < 0) return text.size();
        // A doubled quote stands for itself inside the quotes.
        if (c == u'[' || i + 1 >= text.size() || text.at(i + 1) != close) return i + 1;
    }
}

// The expressions of the CHECK constraints of a table's CREATE statement, each as written.
QStringList checksOf(const QString& create)
{
    QStringList checks;
    bool checkNamed = false;
    int depth = 0;
    qsizetype start = -1;  // of the expression of the constraint being read
    int startDepth = 0;    // the depth of the parenthesis that opens it
    for (qsizetype i = 0; i < create.size();) {
        const qsizetype skipped = skipQuotedOrComment(create, i);
        if (skipped != i) {
            i = skipped;
            continue;
        }
        const QChar c = create.at(i);
        if (c.isLetterOrNumber() || c == u'_' || c == u'$') {
            qsizetype end = i + 1;
            while (end < create.size() && (create.at(end).isLetterOrNumber() || create.at(end) == u'_' || create.at(end) == u'$')) ++end;
            checkNamed = QStringView(create).mid(i, end - i).compare(QLatin1String("CHECK"), Qt::CaseInsensitive) == 0;
            i = end;
            continue;
        }
        if (c == u'(') {
            if (checkNamed && start < 0) {
                start = i + 1;
                startDepth = depth;
            }
            ++depth;
        } else if (c == u')') {
            --depth;
            if (start >= 0 && depth == startDepth) {
                checks.append(create.mid(start, i - start));
                start = -1;
            }
        }
        if (!c.isSpace()) checkNamed = false;
        ++i;
    }
    return checks;
}

// Whether a row fails one of the CHECK constraints (a Null passes a CHECK): an expression over the
// rows of the table; empty when it has none.
QString checkBreach(const QString& create)
{
    QStringList breaches;
    for (const QString& check : checksOf(create)) breaches.append(QStringLiteral("NOT coalesce((%1), 1)").arg(check));
    return breaches.join(QStringLiteral(" OR "));
}

// Whether a row breaks a constraint of its table: a Null where the field may hold none, or a CHECK
// that is false. An expression over the rows; 0 when the table has none. The type of the field
// tells a Null: SQLite takes "IS NULL" of a field that may hold none as false without reading it.
QString breachOf(sqlite3* db, const QString& table, const QString& create)
{
    QStringList breaches;
    const detail::StatementPtr notNull = detail::prepare(db, QStringLiteral("SELECT name FROM pragma_table_info(?1) WHERE \"notnull\""));
    detail::bind(notNull.get(), 1, Value(table));
    while (detail::step(db, notNull.get()))
        breaches.append(QStringLiteral("typeof(%1) = 'null'").arg(sql::quoteIdentifier(textOf(notNull.get(), 0))));
    const QString checks = checkBreach(create);
    if (!checks.isEmpty()) breaches.append(checks);
    return breaches.isEmpty() ? QStringLiteral("0") : breaches.join(QStringLiteral(" OR "));
}

// The name and the CREATE statement of each table that has rows of its own.
std::vector<std::pair<QString, QString>> tablesOf(sqlite3* db)
{
    std::vector<std::pair<QString, QString>> tables;
    const detail::StatementPtr schema =
        detail::prepare(db, QStringLiteral("SELECT name, sql FROM sqlite_schema WHERE type = 'table' AND rootpage > 0 ORDER BY name"));
    while (detail::step(db, schema.get())) tables.emplace_back(textOf(schema.get(), 0), textOf(schema.get(), 1));
    return tables;
}

// The reads of the check of a compacted copy, and what they must give.
struct TreeCheck {
    struct Table {
        size_t rows;                  // the read of its rows: the count, the order, the breaches, then a digest per index
        std::vector<size_t> entries;  // the read of each index, among those after the reads of the rows: its digest and its order
    };
    static constexpr size_t kFirstDigest = 3;
    std::vector<Table> tables;
    std::vector<Read> reads;  // of the rows of each table first, the longest reads, then of the indexes
    size_t firstIndexRead = 0;
    bool otherShapesSound = true;  // the tables of another shape, looked at by the whole check alone

    explicit TreeCheck(sqlite3* db);
    // Whether the reads, once made, gave what a sound file gives.
    bool holds() const;
};

TreeCheck::TreeCheck(sqlite3* db)
{
    std::vector<Read> indexReads;
    for (const auto& [name, create] : tablesOf(db)) {
        const QString quoted = sql::quoteIdentifier(name);
        bool plain = true;
        const std::vector<detail::IndexFields> indexes = detail::indexesOf(db, name, plain);
        Table table{reads.size(), {}};
        // A table of another shape is looked at by the whole check, itself and its indexes, and its
        // rows are read for their constraints only.
        if (!plain) {
            if (!detail::checkFindings(db, QStringLiteral("PRAGMA integrity_check(%1)").arg(quoted)).isEmpty()) {
                otherShapesSound = false;
                return;
            }
            reads.push_back({QStringLiteral("SELECT 0, 1, max(%1) FROM %2").arg(breachOf(db, name, create), quoted), {}});
            tables.push_back(std::move(table));
            continue;
        }
        const Value last = detail::queryValue(db, QStringLiteral("SELECT name FROM pragma_table_info(?1) ORDER BY cid DESC"), {Value(name)});
        QString rows = QStringLiteral("count(%1), jet_in_order('b', rowid), max(%2)")
                           .arg(sql::quoteIdentifier(last.toText()), breachOf(db, name, create));
        for (const detail::IndexFields& index : indexes) rows += QStringLiteral(", jet_digest(%1)").arg(index.fields);
        reads.push_back({QStringLiteral("SELECT %1 FROM %2 NOT INDEXED").arg(rows, quoted), {}});
        for (const detail::IndexFields& index : indexes) {
            table.entries.push_back(indexReads.size());
            indexReads.push_back({QStringLiteral("SELECT jet_digest(%1), jet_in_order('%2', %1) FROM %3 INDEXED BY %4")
                                      .arg(index.fields, index.orders, quoted, sql::quoteIdentifier(index.name)),
                                  {}});
        }
        tables.push_back(std::move(table));
    }
    firstIndexRead = reads.size();
    std::move(indexReads.begin(), indexReads.end(), std::back_inserter(reads));
}

bool TreeCheck::holds() const
{
    for (const Table& table : tables) {
        const std::vector<qint64>& rows = reads[table.rows].values;
        if (rows.at(1) != 1 || rows.at(2) != 0) return false;
        for (size_t i = 0; i < table.entries.size(); ++i) {
            const std::vector<qint64>& entries = reads[firstIndexRead + table.entries[i]].values;
            if (entries.at(0) != rows.at(kFirstDigest + i) || entries.at(1) != 1) return false;
        }
    }
    return true;
}

QString fileOf(sqlite3* db)
{
    return QString::fromUtf8(sqlite3_db_filename(db, "main"));
}

}  // namespace

namespace detail {

QString temporaryBeside(const QFileInfo& target)
{
    for (;;) {
        const QString candidate = target.absoluteFilePath() +
                                  QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        if (!QFileInfo::exists(candidate)) return candidate;
    }
}

void registerCheckFunctions(sqlite3* db)
{
    int rc = sqlite3_create_function(db, "jet_digest", -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr, digestStep, digestFinal);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "jet_in_order", -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr, inOrderStep,
                                     inOrderFinal);
    if (rc != SQLITE_OK) failSqlite(db, rc);
}

std::vector<IndexFields> indexesOf(sqlite3* db, const QString& table, bool& plain)
{
    const detail::StatementPtr shape = detail::prepare(db, QStringLiteral("SELECT wr, strict FROM pragma_table_list(?1)"));
    detail::bind(shape.get(), 1, Value(table));
    plain = detail::step(db, shape.get()) && sqlite3_column_int(shape.get(), 0) == 0 && sqlite3_column_int(shape.get(), 1) == 0;
    std::vector<IndexFields> indexes;
    const detail::StatementPtr list = detail::prepare(db, QStringLiteral("SELECT name, \"unique\", partial FROM pragma_index_list(?1)"));
    detail::bind(list.get(), 1, Value(table));
    while (plain && detail::step(db, list.get())) {
        IndexFields index{textOf(list.get(), 0), QString(), sqlite3_column_int(list.get(), 1) ? QStringLiteral("!") : QString()};
        plain = sqlite3_column_int(list.get(), 2) == 0;
        const detail::StatementPtr fields = detail::prepare(
            db, QStringLiteral("SELECT cid, name, coll, desc FROM pragma_index_xinfo(?1) WHERE key ORDER BY seqno"));
        detail::bind(fields.get(), 1, Value(index.name));
        while (plain && detail::step(db, fields.get())) {
            const std::optional<QChar> order = orderLetter(textOf(fields.get(), 2), sqlite3_column_int(fields.get(), 3) != 0);
            plain = sqlite3_column_int(fields.get(), 0) >= 0 && order;
            index.fields += sql::quoteIdentifier(textOf(fields.get(), 1)) + QStringLiteral(", ");
            if (order) index.orders += *order;
        }
        index.fields += QStringLiteral("rowid");
        index.orders += u'b';
        indexes.push_back(std::move(index));
    }
    if (!plain) indexes.clear();
    return indexes;
}

// A compaction copies every row and every index entry as it is, damage and all, into pages it
// writes afresh; it does not sort them again. What it carries over shows in one read of each table
// and one read of each index, in the order of their trees: every row read to its last field, which
// makes the row's head (where it tells the size of each field) read whole, its constraints tested
// and its key compared with the key before it; every index entry compared with the entry before it
// in the index's declared order and, in a unique index, for equal keys; and the entries of each
// index against the rows of its table by their digest. A row that no longer matches an index entry,
// an entry too many or too few, a head that does not fit its row, an entry or a row out of its
// place, two equal keys of a unique index, a Null where none may stand, a row that fails its CHECK:
// each is found as the whole check finds it, without the whole check's search of every index for
// every row. The reads of the tables and indexes run a few at once.
bool compactedCopyIsSound(sqlite3* db)
{
    TreeCheck check(db);
    if (!check.otherShapesSound) return false;
    readAtOnce(fileOf(db), check.reads);
    return check.holds();
}

// The entries of an index whose order is not that of the bytes are sorted afresh by a compaction,
// which finds each one's place by that order: two of them out of their order in the database stand
// in it in the copy, and only the database itself shows them. So the database is read as a
// compacted copy is, while SQLite's quick check walks its pages on this connection. Those reads
// run on connections of their own, each read a moment of the file of its own: a write of another
// program that lands between the read of a table and that of one of its indexes makes them
// disagree, though neither is damaged, so reads that do not hold are made again, on this
// connection, within one read of the file.
bool soundInPlace(sqlite3* db)
{
    TreeCheck check(db);
    if (!check.otherShapesSound) return false;
    // The reads end before the check does, also where the quick check fails: the future of an
    // asynchronous task waits for it when it is destroyed.
    std::future<void> trees = std::async(std::launch::async, [&] { readAtOnce(fileOf(db), check.reads); });
    const bool pagesSound = checkFindings(db, QStringLiteral("PRAGMA quick_check(1)")).isEmpty();
    trees.get();
    if (!pagesSound) return false;
    if (check.holds()) return true;
    readTogether(db, check.reads);
    return check.holds();
}

bool checkConstraintsHold(sqlite3* db)
{
    for (const auto& [name, create] : tablesOf(db)) {
        const QString breach = checkBreach(create);
        if (!breach.isEmpty() &&
            queryValue(db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE %2)").arg(sql::quoteIdentifier(name), breach)).toInteger() != 0)
            return false;
    }
    return true;
}

}  // namespace detail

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

    detail::TemporaryFile copy{detail::temporaryBeside(target)};
    const detail::StatementPtr vacuum = detail::prepare(db, QStringLiteral("VACUUM INTO ?1"));
    detail::bind(vacuum.get(), 1, Value(copy.path));
    detail::step(db, vacuum.get());
    connection->close();

    finishCopy(copy.path, sourceRecord, detail::passwordOf(destinationLocale));
    if (QFileInfo::exists(destination)) detail::fail(errors::kDatabaseExists);
    if (!sys::moveDurably(copy.path, destination)) detail::fail(errors::kDiskOrNetwork);
    copy.path.clear();
}

}  // namespace jet
