// The runtime error number an expression throws, 0 when it throws none.
#pragma once

#include "platform/vb/Error.h"

template <typename F> int vbErrorOf(F&& expression)
{
    try {
        expression();
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}
