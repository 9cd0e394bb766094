/*
 * Reads a prepared statement row by row into a cache, moves a cursor over it and writes edits back
 * to the table. openTranslated sets up the state, and reading goes through hasRow, which calls
 * fetch until the wanted row is cached. Positions are absolute row numbers, so a row's place in
 * the cache is its position less firstRow. An edit runs from addNew or edit through setField to
 * update, and moving the cursor drops it.
 */
#include "platform/jet/JetErrors.h"
#include "platform/jet/RecordsetImpl.h"

#include <sqlite3.h>

namespace jet {

// --- Recordset::Impl ---------------------------------------------------------------------------

Recordset::Impl::~Impl()
{
    // Takes the raw pointer out of the connection's set before the object goes; after detach there
    // is no connection left to tell.
    if (connection) connection->recordsets.erase(this);
}

void Recordset::Impl::detach()
{
    statement.reset();
    rows.clear();
    if (connection) connection->recordsets.erase(this);
    // A null connection is the mark of a closed recordset, which live and isOpen test.
    connection = nullptr;
}

void Recordset::Impl::pauseReading()
{
    // Without a statement the rows are all read or the recordset is closed; a count of zero or
    // more means reading is already paused.
    if (!statement || rowsToPass >= 0) return;
    sqlite3_reset(statement.get());
    // After a reset the statement starts again from its first row, so fetch must pass over what
    // was already read: with firstRow at 2 and three rows cached, that is 5 rows.
    rowsToPass = firstRow + static_cast<qint64>(rows.size());
}

namespace {

// Entry check for the public methods: a closed, moved-from or default-made recordset fails here
// before its state is touched.
Recordset::Impl& live(const std::unique_ptr<Recordset::Impl>& impl)
{
    if (!impl || !impl->connection) detail::fail(errors::kObjectInvalid);
    return *impl;
}

// Reads the next row of the statement into the cache; false when there is none.
bool fetch(Recordset::Impl& r)
{
    if (!r.statement) return false;
    sqlite3* db = r.connection->handle();
    bool row = false;
    try {
        bool more = true;
        // If the repeated run ends before the old place is reached, this counts as the end of the
        // rows.
        for (; r.rowsToPass > 0 && more; --r.rowsToPass) more = detail::step(db, r.statement.get());
        // -1 means reading is under way; 0 would mean paused before any row was read.
        r.rowsToPass = -1;
        row = more && detail::step(db, r.statement.get());
    } catch (...) {
        // With the statement gone, later calls report the end instead of stepping a failed
        // statement again.
        r.statement.reset();
        throw;
    }
    if (!row) {
        r.statement.reset();
        return false;
    }
    const int count = sqlite3_column_count(r.statement.get());
    std::vector<Value> values;
    values.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) values.push_back(r.reader->value(r.statement.get(), i));
    r.rows.push_back(std::move(values));
    return true;
}

// Whether a row stands at the position, reading rows as far as needed.
bool hasRow(Recordset::Impl& r, qint64 position)
{
    // Rows dropped from the front of a forward-only recordset cannot be had again.
    if (position < r.firstRow) return false;
    while (position >= r.firstRow + static_cast<qint64>(r.rows.size()))
        if (!fetch(r)) return false;
    return true;
}

std::vector<Value>& currentRow(Recordset::Impl& r)
{
    if (!hasRow(r, r.position)) detail::fail(errors::kNoCurrentRecord);
    return r.rows[static_cast<size_t>(r.position - r.firstRow)];
}

void moveTo(Recordset::Impl& r, qint64 position)
{
    r.editing = Recordset::Impl::Editing::None;
    r.changes.clear();
    r.position = position;
    // visited is the highest row number reached, counted from one, and is what recordCount
    // reports. Stepping past the end or going back to the start leaves it unchanged.
    if (hasRow(r, position)) r.visited = std::max(r.visited, position + 1);
    // A forward-only recordset keeps nothing before its position. The bound stops at the rows
    // actually read: moving to position 1 after a single row empties the cache and leaves firstRow
    // at 1.
    if (r.type == RecordsetType::ForwardOnly)
        while (!r.rows.empty() && r.firstRow < std::min(position, r.firstRow + static_cast<qint64>(r.rows.size()))) {
            r.rows.pop_front();
            ++r.firstRow;
        }
}

int fieldIndex(const Recordset::Impl& r, const QString& name)
{
    // Callers mostly write a field's name as the query gives it: that costs a plain comparison.
    for (size_t i = 0; i < r.names.size(); ++i)
        if (r.names[i] == name) return static_cast<int>(i);
    // Runs only when no name is equal letter for letter, so an exact match wins over one that
    // differs in case.
    for (size_t i = 0; i < r.names.size(); ++i)
        if (r.names[i].compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    detail::fail(errors::kItemNotFound, name);
}

void requireWritable(const Recordset::Impl& r)
{
    // The table name is set only when the query delivered a row id, so a dynaset over a join or
    // totals is refused here.
    if (r.type != RecordsetType::Dynaset || r.table.isEmpty()) detail::fail(errors::kReadOnly);
}

// Writes the pending changes of the current row, or the new row, into the table.
void store(Recordset::Impl& r)
{
    Connection::Impl& connection = *r.connection;
    sqlite3* db = connection.handle();
    QStringList columns;
    std::vector<Value> values;
    for (const auto& [index, value] : r.changes) {
        columns.append(sql::quoteIdentifier(r.origins[static_cast<size_t>(index)]));
        values.push_back(value);
    }
    QString text;
    if (r.editing == Recordset::Impl::Editing::AddNew) {
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i) marks.append(QStringLiteral("?%1").arg(i + 1));
        // SQL has no INSERT with an empty column list, so a new row without any field set takes
        // the defaults.
        text = columns.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(sql::quoteIdentifier(r.table))
                                 : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                       .arg(sql::quoteIdentifier(r.table), columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    } else {
        // An edit that changed nothing succeeds without touching the database.
        if (columns.isEmpty()) return;
        QStringList assignments;
        for (qsizetype i = 0; i < columns.size(); ++i) assignments.append(QStringLiteral("%1 = ?%2").arg(columns[i]).arg(i + 1));
        // The row id is bound after the new values: with two changed fields they are ?1 and ?2,
        // and the row id is ?3.
        text = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                   .arg(sql::quoteIdentifier(r.table), assignments.join(QStringLiteral(", ")))
                   .arg(columns.size() + 1);
        values.push_back(currentRow(r)[static_cast<size_t>(r.rowidColumn)]);
    }
    const detail::StatementPtr statement = detail::prepare(db, text);
    for (size_t i = 0; i < values.size(); ++i) detail::bind(statement.get(), static_cast<int>(i) + 1, values[i]);
    connection.beforeWrite();
    detail::step(db, statement.get());
    if (r.editing == Recordset::Impl::Editing::AddNew) {
        // The new row is not put into the cache and the position stays; its key is left on the
        // connection.
        connection.lastKey = sqlite3_last_insert_rowid(db);
        return;
    }
    std::vector<Value>& row = currentRow(r);
    // Brings the cached row in line with the table, so that field returns the new values without
    // reading again.
    for (const auto& [index, value] : r.changes) row[static_cast<size_t>(index)] = value;
}

}  // namespace

Recordset openTranslated(Connection::Impl& connection, const sql::Translation& translation,
                         const std::vector<Value>& parameters, RecordsetType type)
{
    sqlite3* db = connection.handle();
    auto impl = std::make_unique<Recordset::Impl>(connection, type);
    impl->statement = detail::prepare(db, translation.sql);
    sqlite3_stmt* statement = impl->statement.get();
    for (size_t i = 0; i < parameters.size(); ++i) detail::bind(statement, static_cast<int>(i) + 1, parameters[i]);
    impl->reader = std::make_unique<detail::RowReader>(statement);
    const int count = sqlite3_column_count(statement);
    for (int i = 0; i < count; ++i) {
        const QString name = QString::fromUtf8(sqlite3_column_name(statement, i));
        // The row id must be the last column. It is left out of names, which hides it from
        // callers, but its value stays in each cached row, where store picks it up.
        if (!translation.updatableTable.isEmpty() && i == count - 1 && name == QLatin1String(sql::kRowidField)) {
            impl->rowidColumn = i;
            break;
        }
        impl->names.push_back(name);
        const char* table = sqlite3_column_table_name(statement, i);
        const char* origin = sqlite3_column_origin_name(statement, i);
        // SQLite gives no table or origin name for an expression. Such a column gets an empty
        // origin, as does one from another table, and setField refuses both. names and origins
        // must grow together, since one index serves them both.
        const bool fromTable = table && origin && translation.updatableTable.compare(QString::fromUtf8(table), Qt::CaseInsensitive) == 0;
        impl->origins.push_back(fromTable ? QString::fromUtf8(origin) : QString());
    }
    if (impl->rowidColumn >= 0) impl->table = translation.updatableTable;
    // The set holds a raw pointer, which stays good when the Recordset is moved because Impl keeps
    // its place on the heap.
    connection.recordsets.insert(impl.get());
    // A snapshot is a copy of the rows as they stand now; the other kinds read as they move.
    if (type == RecordsetType::Snapshot)
        while (fetch(*impl)) {
        }
    // Reads the first row if there is one, so visited is 1 right after opening, even for a
    // snapshot whose rows are all cached. bof relies on this.
    moveTo(*impl, 0);
    return Recordset(std::move(impl));
}

// --- Recordset ---------------------------------------------------------------------------------

Recordset::Recordset() = default;
// Defaulted here, where Impl is a complete type, as unique_ptr needs in order to delete it.
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::Recordset(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

bool Recordset::eof() const
{
    Impl& r = live(impl_);
    // May read a row from the database, since the end is known only by trying.
    return !hasRow(r, r.position);
}

bool Recordset::bof() const
{
    // Without a way to move back, the beginning is reached only by an empty recordset.
    return live(impl_).visited == 0;
}

void Recordset::moveNext()
{
    Impl& r = live(impl_);
    // Stepping from the last row to the place after it is allowed; a further step fails.
    if (!hasRow(r, r.position)) detail::fail(errors::kNoCurrentRecord);
    moveTo(r, r.position + 1);
}

void Recordset::moveFirst()
{
    Impl& r = live(impl_);
    // Once its first row has been dropped, a forward-only recordset has no way back.
    if (r.type == RecordsetType::ForwardOnly && r.firstRow > 0) detail::fail(errors::kNotSupported);
    if (!hasRow(r, 0)) detail::fail(errors::kNoCurrentRecord);
    moveTo(r, 0);
}

void Recordset::moveLast()
{
    Impl& r = live(impl_);
    if (!hasRow(r, 0)) detail::fail(errors::kNoCurrentRecord);
    // The last row is known only when the statement runs out, so everything left is read into the
    // cache. Afterwards recordCount gives the full number of rows.
    while (fetch(r)) {
    }
    moveTo(r, r.firstRow + static_cast<qint64>(r.rows.size()) - 1);
}

int Recordset::recordCount() const
{
    return static_cast<int>(live(impl_).visited);
}

Value Recordset::field(const QString& name) const
{
    Impl& r = live(impl_);
    const int index = fieldIndex(r, name);
    if (r.editing != Impl::Editing::None) {
        const auto change = r.changes.find(index);
        if (change != r.changes.end()) return change->second;
        // In a new row, a field not set yet reads as an empty value, not as that of the row the
        // cursor stands on.
        if (r.editing == Impl::Editing::AddNew) return Value();
    }
    return currentRow(r)[static_cast<size_t>(index)];
}

int Recordset::fieldCount() const
{
    return static_cast<int>(live(impl_).names.size());
}

QString Recordset::fieldName(int index) const
{
    const Impl& r = live(impl_);
    if (index < 0 || index >= static_cast<int>(r.names.size())) detail::fail(errors::kItemNotFound, QString::number(index));
    return r.names[static_cast<size_t>(index)];
}

void Recordset::addNew()
{
    Impl& r = live(impl_);
    requireWritable(r);
    r.changes.clear();
    r.editing = Impl::Editing::AddNew;
}

void Recordset::edit()
{
    Impl& r = live(impl_);
    requireWritable(r);
    // Called for its failure when no row stands at the position.
    currentRow(r);
    r.changes.clear();
    r.editing = Impl::Editing::Edit;
}

void Recordset::setField(const QString& name, const Value& value)
{
    Impl& r = live(impl_);
    if (r.editing == Impl::Editing::None) detail::fail(errors::kUpdateWithoutEdit);
    const int index = fieldIndex(r, name);
    const QString& origin = r.origins[static_cast<size_t>(index)];
    const sql::Table* table = r.connection->table(r.table);
    const sql::Column* column = table && !origin.isEmpty() ? table->column(origin) : nullptr;
    // Refuses columns that do not come straight from the table, and keys that number themselves.
    if (!column || column->autoKey) detail::fail(errors::kFieldNotUpdatable, name);
    const auto stored = storage::toStored(value, column->kind);
    if (!stored) detail::fail(errors::kTypeMismatch);
    // Keeps the converted value, so field already shows during the edit what update will write.
    r.changes[index] = *stored;
}

void Recordset::update()
{
    Impl& r = live(impl_);
    if (r.editing == Impl::Editing::None) detail::fail(errors::kUpdateWithoutEdit);
    // If the write fails, the edit and its changes remain, so a field can be corrected and update
    // called again.
    store(r);
    r.editing = Impl::Editing::None;
    r.changes.clear();
}

void Recordset::close()
{
    // Closing twice does no harm: detach finds nothing left to release.
    if (impl_) impl_->detach();
}

bool Recordset::isOpen() const
{
    return impl_ && impl_->connection;
}

}  // namespace jet
