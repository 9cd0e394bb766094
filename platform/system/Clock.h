#pragma once
// Today's date, behind a seam so that date-dependent steps can be tested on any day.
#include <QDate>

namespace sys {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
};

Clock& clock();
// nullptr puts the real clock back; returns the one it replaces.
Clock* installClock(Clock* clock);

}  // namespace sys
