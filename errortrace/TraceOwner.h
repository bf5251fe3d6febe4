#pragma once

#include <QString>

namespace Tasquel {

// The owners that descriptors name before the trace name
// ("nkMySQL:ExisteTabla(...)").
class TraceOwner {
public:
    // The methods of nkMySQL.
    static QString nkMySQLClass() { return QStringLiteral("nkMySQL"); }
    // The error module's own procedures.
    static QString errorModule() { return QStringLiteral("modError"); }
};

} // namespace Tasquel
