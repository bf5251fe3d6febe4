/*
 * Defines the destructors out of line, and the constructor hands `parent` to QObject.
 */
#include "tasquel/nkMySQL.h"

namespace Tasquel {

_nkMySQL::~_nkMySQL() = default;

nkMySQL::nkMySQL(QObject* parent) : QObject(parent)
{
}

nkMySQL::~nkMySQL() = default;

} // namespace Tasquel
