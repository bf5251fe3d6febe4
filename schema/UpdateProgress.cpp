/*
 * Holds the single slot behind UpdateProgress::current. install returns a ScopedHook bound to that
 * slot and the given object.
 */
#include "tasquel/UpdateProgress.h"

namespace Tasquel {

namespace {

ScopedHook<UpdateProgress>::Slot& installed()
{
    static ScopedHook<UpdateProgress>::Slot listeners;
    return listeners;
}

} // namespace

UpdateProgress::~UpdateProgress() = default;

UpdateProgress* UpdateProgress::current()
{
    return installed().current();
}

ScopedHook<UpdateProgress> UpdateProgress::install(std::shared_ptr<UpdateProgress> progress)
{
    return {installed(), std::move(progress)};
}

} // namespace Tasquel
