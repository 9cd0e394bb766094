/*
 * Keeps a process-wide record of open connections and file holds, and answers what the calling
 * thread still holds. Registration stores the thread that made the call under a mutex, and the
 * listing functions take the same mutex and filter by that thread. What a single connection holds
 * is not recorded but asked of SQLite at each call. The purpose markers form a separate chain
 * outside the mutex.
 */
#include "platform/jet/ConnectionImpl.h"

#include <map>
#include <mutex>
#include <sqlite3.h>
#include <thread>
#include <utility>

namespace jet {

namespace {

// The connections and file holds alive in the process, each with the thread that made it; other
// threads open and close their own.
struct Registry {
    std::mutex mutex;
    std::map<const Connection*, std::thread::id> connections;
    std::map<const FileHold*, std::pair<QString, std::thread::id>> holds;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

const HeldOnPurpose* latestMarker = nullptr;

}  // namespace

namespace detail {

void registerConnection(const Connection* connection, bool open)
{
    Registry& r = registry();
    const std::lock_guard<std::mutex> guard(r.mutex);
    // Registering the same connection again replaces its thread; removing one that is not
    // registered does nothing.
    if (open) r.connections[connection] = std::this_thread::get_id();
    else r.connections.erase(connection);
}

void registerHeldFile(const FileHold* hold, const QString& path, bool held)
{
    Registry& r = registry();
    const std::lock_guard<std::mutex> guard(r.mutex);
    if (held) r.holds[hold] = {path, std::this_thread::get_id()};
    else r.holds.erase(hold);
}

}  // namespace detail

Connection::Held Connection::held() const
{
    Held held;
    sqlite3* db = impl_->db;
    if (!db) return held;
    // A prepared statement counts as busy once stepped, until it runs to its end or is reset, so
    // idle ones are passed over.
    for (sqlite3_stmt* statement = sqlite3_next_stmt(db, nullptr); statement; statement = sqlite3_next_stmt(db, statement))
        if (sqlite3_stmt_busy(statement)) held.statementsUnderWay.append(QString::fromUtf8(sqlite3_sql(statement)));
    held.transactionOpen = sqlite3_get_autocommit(db) == 0;
    return held;
}

QString Connection::path() const
{
    return impl_->path;
}

void Connection::letGoOfReads()
{
    if (impl_->db) impl_->releaseReads();
}

std::vector<const Connection*> openConnections()
{
    Registry& r = registry();
    const std::lock_guard<std::mutex> guard(r.mutex);
    std::vector<const Connection*> open;
    // The order is that of the map's pointer keys, not of opening.
    for (const auto& [connection, thread] : r.connections)
        if (thread == std::this_thread::get_id()) open.push_back(connection);
    return open;
}

QStringList heldFiles()
{
    Registry& r = registry();
    const std::lock_guard<std::mutex> guard(r.mutex);
    QStringList held;
    for (const auto& [hold, taken] : r.holds)
        if (taken.second == std::this_thread::get_id()) held.append(taken.first);
    return held;
}

// Each marker remembers the one before it: with A then B alive, B's end makes A the latest again.
// Markers must therefore end in reverse order of their making.
HeldOnPurpose::HeldOnPurpose(QString reason) : reason_(std::move(reason)), outer_(std::exchange(latestMarker, this)) {}

HeldOnPurpose::~HeldOnPurpose()
{
    latestMarker = outer_;
}

std::optional<QString> HeldOnPurpose::reason()
{
    if (!latestMarker) return std::nullopt;
    return latestMarker->reason_;
}

}  // namespace jet
