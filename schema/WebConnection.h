#pragma once

#include "tasquel/Connection.h"

namespace Tasquel {

// Whether `connection` is a web connection: one whose connection string,
// upper-cased, holds "WWW.". Statements go to it as written, without the
// statement conversion. The string is read anew at every call.
bool isWebConnection(const Connection& connection);

} // namespace Tasquel
