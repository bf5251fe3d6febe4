#include "tasquel/nkMySQL.h"

namespace Tasquel {

_nkMySQL::~_nkMySQL() = default;

nkMySQL::nkMySQL(QObject* parent) : QObject(parent)
{
}

nkMySQL::~nkMySQL() = default;

bool nkMySQL::isWebConnection(const Connection& connection)
{
    return connection.ConnectionString().toUpper().contains(QLatin1String("WWW."));
}

} // namespace Tasquel
