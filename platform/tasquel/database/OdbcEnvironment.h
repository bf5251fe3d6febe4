#pragma once

namespace Tasquel {

// The process's one ODBC environment (ODBC 3 behaviour), made on first use
// and kept for the life of the process: connections come and go, and the
// driver manager loads a driver once per environment.
class OdbcEnvironment {
public:
    // The environment handle; fails when the driver manager cannot make one.
    static void* handle();
};

} // namespace Tasquel
