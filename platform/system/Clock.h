#pragma once
// Today's date and the present moment, behind a seam so that date-dependent steps can be tested on
// any day.
#include <QDateTime>

namespace sys {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
    // Local time.
    virtual QDateTime now() const = 0;
};

Clock& clock();
// nullptr puts the real clock back; returns the one it replaces.
Clock* installClock(Clock* clock);

}  // namespace sys
