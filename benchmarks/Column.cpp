/*
 * Renders a benchmark table column as SQL. typeSql gives the type with its length, scale or enum
 * values. definition puts the name, type, nullability, default and auto-increment in the order a
 * column definition takes.
 */
#include "Column.h"

namespace Tasquel::Bench {

QString Column::typeSql() const
{
    switch (kind) {
    case Kind::Int:
        return QStringLiteral("INT");
    case Kind::BigInt:
        return QStringLiteral("BIGINT");
    case Kind::Varchar:
        return QStringLiteral("VARCHAR(%1)").arg(length);
    case Kind::Char:
        return QStringLiteral("CHAR(%1)").arg(length);
    case Kind::Decimal:
        return QStringLiteral("DECIMAL(%1,%2)").arg(length).arg(scale);
    case Kind::Date:
        return QStringLiteral("DATE");
    case Kind::DateTime:
        return QStringLiteral("DATETIME");
    case Kind::Text:
        return QStringLiteral("TEXT");
    case Kind::Enum:
        // The enum values are put between quotes as given, so {a, b} becomes ENUM('a','b').
        return QStringLiteral("ENUM('") + enumValues.join(QStringLiteral("','")) + QStringLiteral("')");
    }
    return QString();
}

QString Column::definition() const
{
    QString text = name + u' ' + typeSql() + (nullable ? QStringLiteral(" NULL") : QStringLiteral(" NOT NULL"));
    // defaultSql is inserted as raw SQL text, so a string default must carry its own quotes.
    if (!defaultSql.isEmpty())
        text += QStringLiteral(" DEFAULT ") + defaultSql;
    if (autoIncrement)
        text += QStringLiteral(" AUTO_INCREMENT");
    return text;
}

} // namespace Tasquel::Bench
