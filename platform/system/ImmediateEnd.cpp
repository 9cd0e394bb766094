#include "platform/system/ImmediateEnd.h"

#include <cstdlib>
#include <utility>

namespace sys {

namespace {

class ProcessEnd : public ImmediateEnd {
public:
    void endNow() override { std::_Exit(0); }
};

ImmediateEnd* installed = nullptr;

}  // namespace

void endProgramNow()
{
    static ProcessEnd real;
    (installed ? *installed : real).endNow();
    // A service that returned anyway must not let the program go on.
    std::_Exit(0);
}

ImmediateEnd* installImmediateEnd(ImmediateEnd* service)
{
    return std::exchange(installed, service);
}

}  // namespace sys
