/*
 * Defines the platform's destructor and a memory move that allows overlap and ignores zero counts.
 */
#include "pendrix/DialogPlatform.h"

#include <cstring>

namespace Pendrix {

DialogPlatform::~DialogPlatform() = default;

void DialogPlatform::RtlMoveMemory(void* destination, const void* source, std::size_t count)
{
    if (count > 0)
        std::memmove(destination, source, count);
}

} // namespace Pendrix
