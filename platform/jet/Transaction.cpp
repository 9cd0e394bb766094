#include "platform/jet/ConnectionImpl.h"

#include <sqlite3.h>

namespace jet {

Transaction::Transaction(Connection& connection) : connection_(connection)
{
    sqlite3* db = connection_.impl().handle();
    nested_ = sqlite3_get_autocommit(db) == 0;
    connection_.impl().releaseReads();
    // Taking the write lock at the start lets a second writer wait its turn instead of failing.
    detail::runScript(db, nested_ ? QStringLiteral("SAVEPOINT jet_transaction") : QStringLiteral("BEGIN IMMEDIATE"));
    // The write check is made under the lock, so that what it looks at cannot change before the
    // transaction writes.
    try {
        if (connection_.impl().writeCheck) connection_.impl().writeCheck();
    } catch (...) {
        rollBack();
        throw;
    }
}

void Transaction::rollBack()
{
    sqlite3* db = connection_.impl().db;
    if (!db) return;
    sqlite3_exec(db, nested_ ? "ROLLBACK TO jet_transaction; RELEASE jet_transaction" : "ROLLBACK", nullptr, nullptr, nullptr);
}

Transaction::~Transaction()
{
    if (!done_) rollBack();
}

void Transaction::commit()
{
    detail::runScript(connection_.impl().handle(), nested_ ? QStringLiteral("RELEASE jet_transaction") : QStringLiteral("COMMIT"));
    done_ = true;
}

}  // namespace jet
