#include "tasquel/ErrorReport.h"

#include "tasquel/ConnectionString.h"

namespace Tasquel {

ErrorReport::ErrorReport(int line, int number, const QString& description, const QString& comment,
                         const QStringList& trace)
    : line_(line),
      number_(number),
      // A driver's message or a comment may quote a connection string.
      description_(ConnectionString::masked(description)),
      comment_(ConnectionString::masked(comment)),
      trace_(trace)
{
}

QString ErrorReport::text() const
{
    return QStringLiteral("Linea(%1)\r\nError(%2)\r\n").arg(line_).arg(number_) + description_ + u"\r\n"_qs
           + comment_;
}

} // namespace Tasquel
