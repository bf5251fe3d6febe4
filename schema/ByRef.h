#pragma once

namespace Tasquel {

// Lends a temporary to a by-reference parameter for the length of the call,
// for arguments whose changes the caller does not need:
//     nk.GetToken(rest, byRef(QString(";")), byRef(true));
template <class T>
T& byRef(T&& value)
{
    return value;
}

} // namespace Tasquel
