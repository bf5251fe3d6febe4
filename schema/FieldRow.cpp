#include "schema/FieldRow.h"

#include "schema/ColumnDefaults.h"
#include "tasquel/_nkMySQL.h"

namespace Tasquel {

QString FieldRow::text(const char* column) const
{
    const QVariant value = rs_.Fields(QLatin1String(column)).Value();
    return value.isNull() ? QString() : value.toString();
}

QString FieldRow::name() const
{
    return text("Field");
}

QString FieldRow::type() const
{
    return text("Type");
}

bool FieldRow::nullable() const
{
    return text("Null") == QLatin1String("YES");
}

QString FieldRow::nullPart() const
{
    return nullable() ? QStringLiteral("NULL") : QStringLiteral("NOT NULL");
}

QString FieldRow::defaultText() const
{
    return text("Default");
}

bool FieldRow::hasDefault() const
{
    return !rs_.Fields(QStringLiteral("Default")).Value().isNull();
}

QString FieldRow::extra() const
{
    return text("EXTRA");
}

bool FieldRow::isAutoIncrement() const
{
    const QVariant value = rs_.Fields(QStringLiteral("EXTRA")).Value();
    return !value.isNull() && value.toString().toUpper() == QLatin1String("AUTO_INCREMENT");
}

QString FieldRow::defaultLiteral(_nkMySQL& nk, const ColumnDefaults& defaults) const
{
    if (defaults.isExpression(name()))
        return defaultText();
    QVariant field = QVariant::fromValue(rs_.Fields(QStringLiteral("Default")));
    return nk.Texto(field);
}

} // namespace Tasquel
