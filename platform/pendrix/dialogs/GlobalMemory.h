#pragma once

#include "pendrix/DialogHandles.h"
#include "pendrix/PendrixExport.h"
#include "platform/pendrix/dialogs/HandleTable.h"

#include <QByteArray>
#include <cstdint>

namespace Pendrix {

// Global memory blocks behind 32-bit handles, with the platform's results:
// a handle or 0, an address or null, 0 for a block freed. A block never
// moves while it exists, so a lock needs no count.
class PENDRIX_EXPORT GlobalMemory {
public:
    HGLOBAL alloc(std::uint32_t flags, std::uint32_t bytes);
    void* lock(HGLOBAL block);
    std::int32_t unlock(HGLOBAL block);
    HGLOBAL free(HGLOBAL block);

    // The block's bytes; empty for a handle that names no block.
    QByteArray bytes(HGLOBAL block);
    // A new block holding these bytes.
    HGLOBAL allocWith(const QByteArray& bytes);

private:
    HandleTable<QByteArray> blocks_{0x03000000};
};

} // namespace Pendrix
