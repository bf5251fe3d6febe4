#include "schema/WebConnection.h"

namespace Tasquel {

bool isWebConnection(const Connection& connection)
{
    // The same answer as searching the upper-cased string, without building
    // it for every statement: the only character whose upper case holds a
    // "W" besides w itself (U+1E98) puts a combining ring right after it, so
    // it can never be part of "WWW.".
    return connection.ConnectionString().contains(QLatin1String("WWW."), Qt::CaseInsensitive);
}

} // namespace Tasquel
