/*
 * Hands out one process-wide clock, the system's until installClock swaps it; an installed clock
 * stays the caller's and must outlive its use.
 */
#include "platform/system/Clock.h"
#include <utility>

namespace sys {

namespace {

class SystemClock : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

Clock* installed = nullptr;

}  // namespace

Clock& clock()
{
    static SystemClock real;
    return installed ? *installed : real;
}

Clock* installClock(Clock* clock)
{
    return std::exchange(installed, clock);
}

}  // namespace sys
