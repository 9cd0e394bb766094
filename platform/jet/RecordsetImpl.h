#pragma once
// The insides of a recordset. Internal to the layer.
#include "platform/jet/ConnectionImpl.h"

#include <deque>
#include <map>

namespace jet {

struct Recordset::Impl {
    Impl(Connection::Impl& connection, RecordsetType type) : connection(&connection), type(type) {}
    ~Impl();

    // Detaches from the connection, which is closing; the recordset reads as closed afterwards.
    void detach();
    // Stops reading for a while so that the connection holds no read while it writes; the next
    // row wanted reads the query again from its start, past the rows already read.
    void pauseReading();

    Connection::Impl* connection;  // nullptr once closed
    RecordsetType type;
    detail::StatementPtr statement;  // nullptr once every row has been read
    qint64 rowsToPass = -1;           // while reading is paused: the rows read so far
    std::unique_ptr<detail::RowReader> reader;
    std::vector<QString> names;
    int rowidColumn = -1;             // the hidden row id, the last column when there is one
    QString table;                    // the table a dynaset writes to, empty when not writable
    std::vector<QString> origins;     // per field: the column of that table it shows, or empty
    std::deque<std::vector<Value>> rows;
    qint64 firstRow = 0;              // position of rows.front() (a forward-only set forgets rows behind it)
    qint64 position = 0;              // the current row
    qint64 visited = 0;               // rows reached so far
    enum class Editing { None, Edit, AddNew } editing = Editing::None;
    std::map<int, Value> changes;
};

}  // namespace jet
