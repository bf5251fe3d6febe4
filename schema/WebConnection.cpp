#include "schema/WebConnection.h"

namespace Tasquel {

bool isWebConnection(const Connection& connection)
{
    return connection.ConnectionString().toUpper().contains(QLatin1String("WWW."));
}

} // namespace Tasquel
