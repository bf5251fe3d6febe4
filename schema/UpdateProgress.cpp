#include "tasquel/UpdateProgress.h"

namespace Tasquel {

namespace {

std::shared_ptr<UpdateProgress>& installed()
{
    static std::shared_ptr<UpdateProgress> progress;
    return progress;
}

} // namespace

UpdateProgress::~UpdateProgress() = default;

UpdateProgress* UpdateProgress::current()
{
    return installed().get();
}

void UpdateProgress::install(std::shared_ptr<UpdateProgress> progress)
{
    installed() = std::move(progress);
}

} // namespace Tasquel
