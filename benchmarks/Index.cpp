/*
 * Formats an index as the line a CREATE TABLE statement shows for it.
 */
#include "Index.h"

namespace Tasquel::Bench {

QString Index::definition() const
{
    // Indexed by the Kind's value, so the order must follow the enum: Plain, Unique, FullText.
    static const QString prefixes[] = {QStringLiteral("KEY "), QStringLiteral("UNIQUE KEY "),
                                       QStringLiteral("FULLTEXT KEY ")};
    return prefixes[int(kind)] + name + QStringLiteral(" (") + columns.join(QStringLiteral(", ")) + u')';
}

} // namespace Tasquel::Bench
