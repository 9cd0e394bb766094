#pragma once
// The engine's number of the error an action raises, 0 when it raises none.
#include "platform/jet/Jet.h"

#include <functional>

inline int errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const jet::Error& error) {
        return error.number();
    }
    return 0;
}
