#include "platform/system/Clock.h"

namespace sys {

namespace {

class SystemClock : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
};

Clock* installed = nullptr;

}  // namespace

Clock& clock()
{
    static SystemClock real;
    return installed ? *installed : real;
}

void installClock(Clock* clock)
{
    installed = clock;
}

}  // namespace sys
