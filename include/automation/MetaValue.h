#pragma once

#include "automation/AutomationClientExport.h"

#include <QMetaType>
#include <QVariant>

namespace Automation {

// One value of a type known only by its meta type, default-constructed (the
// type's zero), at an address that stays put: a method called through the
// meta-object writes its by-reference arguments there.
class AUTOMATION_CLIENT_EXPORT MetaValue {
public:
    // A zero of `type`; data() is null when the type cannot be made.
    explicit MetaValue(QMetaType type);
    ~MetaValue();
    // Takes the other's value; the other is left holding none.
    MetaValue(MetaValue&& other) noexcept;
    MetaValue& operator=(MetaValue&&) = delete;
    MetaValue(const MetaValue&) = delete;
    MetaValue& operator=(const MetaValue&) = delete;

    // The value's type.
    QMetaType type() const { return type_; }
    // Where the value is, for an argument array of a meta-call.
    //@{
    void* data() { return data_; }
    const void* data() const { return data_; }
    //@}

    // The value as its own type, which the caller knows.
    //@{
    template <class T>
    T& as() { return *static_cast<T*>(data_); }
    template <class T>
    const T& as() const { return *static_cast<const T*>(data_); }
    //@}

    // The value itself when the type is QVariant, else a variant holding it.
    QVariant toVariant() const;

private:
    QMetaType type_;
    void* data_;
};

} // namespace Automation
