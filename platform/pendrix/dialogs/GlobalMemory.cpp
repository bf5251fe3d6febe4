/*
 * Keeps each global memory block as a zero-filled QByteArray in a handle table. alloc hands out
 * the table's handle, lock returns the array's data pointer, and free drops the entry. bytes and
 * allocWith copy a whole block out or in.
 */
#include "platform/pendrix/dialogs/GlobalMemory.h"

#include "pendrix/PRINTDLG.h"

namespace Pendrix {

// Every block starts zeroed whatever the flags say: uninitialised memory
// would only hide a caller's fault.
HGLOBAL GlobalMemory::alloc(std::uint32_t, std::uint32_t bytes)
{
    // A request for zero bytes, or for more than 0x7FFFFFFF, gets 0 (the failure result) and makes
    // no entry.
    if (bytes == 0 || bytes > 0x7FFFFFFF)
        return 0;
    return blocks_.add(QByteArray(qsizetype(bytes), '\0'));
}

void* GlobalMemory::lock(HGLOBAL block)
{
    QByteArray* found = blocks_.find(block);
    // A handle that names no block gives null rather than an address.
    return found ? found->data() : nullptr;
}

std::int32_t GlobalMemory::unlock(HGLOBAL)
{
    // Nothing to release, since lock keeps no count; 0 comes back for any handle.
    return 0;
}

HGLOBAL GlobalMemory::free(HGLOBAL block)
{
    // 0 when a block was removed; a handle that names no block is handed back unchanged.
    return blocks_.remove(block) ? 0 : block;
}

QByteArray GlobalMemory::bytes(HGLOBAL block)
{
    const QByteArray* found = blocks_.find(block);
    return found ? *found : QByteArray();
}

HGLOBAL GlobalMemory::allocWith(const QByteArray& bytes)
{
    // An empty array fails in alloc and gives 0. Otherwise the zeros alloc made are replaced by a
    // copy of the bytes, which has the same size.
    const HGLOBAL block = alloc(GlobalMemoryFlag::Moveable, std::uint32_t(bytes.size()));
    if (block)
        *blocks_.find(block) = bytes;
    return block;
}

} // namespace Pendrix
