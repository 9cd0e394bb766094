#pragma once
// The immediate end of the program: the process stops at once, no window's closing handler runs
// and nothing is saved. Tests install a service that throws instead, so they can see that the
// program would have ended here.

namespace sys {

class ImmediateEnd {
public:
    virtual ~ImmediateEnd() = default;
    // Must not return.
    virtual void endNow() = 0;
};

[[noreturn]] void endProgramNow();

// nullptr puts the real service back; returns the one it replaces.
ImmediateEnd* installImmediateEnd(ImmediateEnd* service);

}  // namespace sys
