#pragma once
// Reads of one page of a database file that fail for a while, as a network share that drops for a
// moment, or a machine short of memory, makes them fail: while it lives, every SQLite connection
// opened in the process reads its files through it, and the given number of reads of that page by
// connections that only read (the checks) fail with the given SQLite result code. The file itself
// is never changed.
#include <QString>
#include <memory>

namespace damage {

class FailingReads {
public:
    FailingReads(const QString& file, qint64 page, int resultCode, int times = 1);
    ~FailingReads();
    FailingReads(const FailingReads&) = delete;
    FailingReads& operator=(const FailingReads&) = delete;

    // How many reads have failed so far.
    int failed() const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace damage
