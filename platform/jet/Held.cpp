#include "platform/jet/ConnectionImpl.h"

#include <mutex>
#include <set>
#include <sqlite3.h>
#include <utility>

namespace jet {

namespace {

// The connections and file holds alive in the process; other threads open and close their own.
struct Registry {
    std::mutex mutex;
    std::set<const Connection*> connections;
    std::multiset<QString> heldFiles;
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
    if (open) r.connections.insert(connection);
    else r.connections.erase(connection);
}

void registerHeldFile(const QString& path, bool held)
{
    Registry& r = registry();
    const std::lock_guard<std::mutex> guard(r.mutex);
    if (held) r.heldFiles.insert(path);
    else if (const auto it = r.heldFiles.find(path); it != r.heldFiles.end()) r.heldFiles.erase(it);
}

}  // namespace detail

Connection::Held Connection::held() const
{
    Held held;
    sqlite3* db = impl_->db;
    if (!db) return held;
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
    return {r.connections.begin(), r.connections.end()};
}

QStringList heldFiles()
{
    Registry& r = registry();
    const std::lock_guard<std::mutex> guard(r.mutex);
    return {r.heldFiles.begin(), r.heldFiles.end()};
}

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
