#pragma once

#include "pendrix/DialogError.h"

#include <functional>

// The number of the DialogError a call raises; 0 when it raises none.
inline int errorNumber(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Pendrix::DialogError& error) {
        return error.number();
    }
    return 0;
}
