#include "tasquel/Failure.h"

#include <algorithm>
#include <iterator>

namespace Tasquel {

Failure::Failure(int number, QString description, QString sqlState)
    : number_(number), description_(std::move(description)), sqlState_(std::move(sqlState)),
      what_(description_.toUtf8())
{
}

bool Failure::connectionLost() const
{
    // Class 08 is the connection's own (08S01 a broken link, 08003 no
    // connection); HYT00 and HYT01 are timeouts, S1T00 the same in ODBC 2
    // terms. The client library's codes cover drivers that leave the state
    // general: 2006 server gone away, 2013 lost during a query, 2055 lost
    // while reading.
    static const int lostNumbers[] = {2006, 2013, 2055};
    if (sqlState_.startsWith(QLatin1String("08")) || sqlState_ == QLatin1String("HYT00")
        || sqlState_ == QLatin1String("HYT01") || sqlState_ == QLatin1String("S1T00"))
        return true;
    return std::find(std::begin(lostNumbers), std::end(lostNumbers), number_) != std::end(lostNumbers);
}

Failure Failure::invalidArgument()
{
    return Failure(InvalidArgument, QStringLiteral("Invalid procedure call or argument"));
}

Failure Failure::overflow()
{
    return Failure(Overflow, QStringLiteral("Overflow"));
}

Failure Failure::objectNotSet()
{
    return Failure(ObjectNotSet, QStringLiteral("Object variable not set"));
}

} // namespace Tasquel
