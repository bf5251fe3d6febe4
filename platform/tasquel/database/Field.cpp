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
    return d->columns.value(column_);
}

QVariant Field::Value() const
{
    if (!d)
        throw Failure::objectNotSet();
    d->requireRow();
    return d->rows.at(d->position).value(column_);
}

} // namespace Tasquel
