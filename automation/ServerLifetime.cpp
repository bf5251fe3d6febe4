/*
 * Counts live objects and held locks in atomics; the library may unload only when both are zero.
 */
#include "automation/ServerLifetime.h"

#include <QObject>

namespace Automation {

void ServerLifetime::track(QObject* object)
{
    ++objects_;
    // No receiver: the connection goes with the object itself.
    QObject::connect(object, &QObject::destroyed, [this] { --objects_; });
}

HRESULT ServerLifetime::lock(bool take)
{
    if (take) {
        ++locks_;
        return S_OK;
    }
    // The loop lowers the count only from a positive value and retries when another thread changed
    // it first, so the count never goes negative.
    int held = locks_.load();
    while (held > 0) {
        if (locks_.compare_exchange_weak(held, held - 1))
            return S_OK;
    }
    return E_UNEXPECTED;
}

HRESULT ServerLifetime::canUnload() const
{
    return objects_.load() == 0 && locks_.load() == 0 ? S_OK : S_FALSE;
}

} // namespace Automation
