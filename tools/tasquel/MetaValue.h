#pragma once

#include <QMetaType>
#include <QVariant>

namespace Tasquel::Cli {

// One value of a type known only by its meta type, default-constructed (the
// type's zero), at an address that stays put: a method called through the
// meta-object writes its by-reference arguments there.
class MetaValue {
public:
    explicit MetaValue(QMetaType type);
    ~MetaValue();
    MetaValue(MetaValue&& other) noexcept;
    MetaValue& operator=(MetaValue&&) = delete;
    MetaValue(const MetaValue&) = delete;
    MetaValue& operator=(const MetaValue&) = delete;

    QMetaType type() const { return type_; }
    void* data() { return data_; }
    const void* data() const { return data_; }

    template <class T>
    T& as() { return *static_cast<T*>(data_); }
    template <class T>
    const T& as() const { return *static_cast<const T*>(data_); }

    // The value itself when the type is QVariant, else a variant holding it.
    QVariant toVariant() const;

private:
    QMetaType type_;
    void* data_;
};

} // namespace Tasquel::Cli
