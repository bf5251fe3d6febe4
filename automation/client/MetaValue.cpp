/*
 * Owns one default-constructed value of a run-time QMetaType and destroys it with that type. A
 * moved-from value holds no data.
 */
#include "automation/MetaValue.h"

namespace Automation {

MetaValue::MetaValue(QMetaType type) : type_(type), data_(type.create())
{
}

MetaValue::~MetaValue()
{
    if (data_)
        type_.destroy(data_);
}

MetaValue::MetaValue(MetaValue&& other) noexcept : type_(other.type_), data_(other.data_)
{
    other.data_ = nullptr;
}

QVariant MetaValue::toVariant() const
{
    if (type_ == QMetaType::fromType<QVariant>())
        return as<QVariant>();
    return QVariant(type_, data_);
}

} // namespace Automation
