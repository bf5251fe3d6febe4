/*
 * Names one column of a recordset's shared data and reads its value in the current row; a default
 * Field has no data and throws objectNotSet.
 */
#include "tasquel/Field.h"

#include "platform/tasquel/database/RecordsetData.h"
#include "tasquel/Failure.h"

namespace Tasquel {

Field::Field() = default;

Field::Field(std::shared_ptr<RecordsetData> data, int column) : d(std::move(data)), column_(column)
{
}

QString Field::Name() const
{
    if (!d)
        throw Failure::objectNotSet();
    // A column outside the recordset has an empty name rather than throwing.
    return column_ >= 0 && column_ < d->columnCount() ? d->rows.columns().at(column_).name : QString();
}

QVariant Field::Value() const
{
    if (!d)
        throw Failure::objectNotSet();
    d->requireRow();
    return d->value(column_);
}

} // namespace Tasquel
