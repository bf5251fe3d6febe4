#pragma once

#include <cstdint>
#include <map>

namespace Pendrix {

// Objects of one kind named by 32-bit handles. Each table counts from its
// own first handle, so handles of different kinds never meet and 0 is never
// a valid handle.
template <class T>
class HandleTable {
public:
    explicit HandleTable(std::int32_t first) : next_(first) {}

    std::int32_t add(T object)
    {
        const std::int32_t handle = next_++;
        entries_.emplace(handle, std::move(object));
        return handle;
    }

    T* find(std::int32_t handle)
    {
        const auto found = entries_.find(handle);
        return found == entries_.end() ? nullptr : &found->second;
    }

    bool remove(std::int32_t handle) { return entries_.erase(handle) > 0; }

private:
    std::map<std::int32_t, T> entries_;
    std::int32_t next_;
};

} // namespace Pendrix
