/*
 * Prepares the print-dialog record with the owner's device context and two global blocks, then
 * reads the blocks back after the dialog. Each block goes through putBlock and takeBlock, which
 * lock, copy and unlock it. takeBlock also frees the block and zeroes its handle, so the
 * destructor frees only blocks that were never taken back.
 */
#include "dialogs/PrintDialogRecord.h"

#include "dialogs/PrinterNamesBlock.h"

namespace Pendrix {

PrintDialogRecord::PrintDialogRecord(DialogPlatform& platform, HWND owner, CommonDialog_Flags flags)
    : platform_(platform), owner_(owner), ownerDc_(platform.GetDC(owner))
{
    record_.lStructSize = RecordSize;
    record_.hwndOwner = owner;
    record_.hDC = ownerDc_;
    record_.Flags = std::uint32_t(flags) & FlagMask;
}

PrintDialogRecord::~PrintDialogRecord()
{
    if (record_.hDevMode)
        platform_.GlobalFree(record_.hDevMode);
    if (record_.hDevNames)
        platform_.GlobalFree(record_.hDevNames);
    if (ownerDc_ && !ownerDcHandedOut_)
        platform_.ReleaseDC(owner_, ownerDc_);
}

HDC PrintDialogRecord::answeredDeviceContext()
{
    // The destructor releases the owner's context only when the dialog replaced it in hDC.
    ownerDcHandedOut_ = record_.hDC == ownerDc_;
    return record_.hDC;
}

void PrintDialogRecord::handOver(const PrinterSettingsBlock& settings, const QByteArray& names)
{
    record_.hDevMode = putBlock(settings.bytes());
    record_.hDevNames = putBlock(names);
}

HGLOBAL PrintDialogRecord::putBlock(const QByteArray& bytes)
{
    const HGLOBAL block = platform_.GlobalAlloc(GlobalMemoryFlag::Moveable | GlobalMemoryFlag::ZeroInit,
                                                std::uint32_t(bytes.size()));
    if (void* address = platform_.GlobalLock(block))
        platform_.RtlMoveMemory(address, bytes.constData(), size_t(bytes.size()));
    platform_.GlobalUnlock(block);
    return block;
}

QByteArray PrintDialogRecord::takeBlock(HGLOBAL& block, QByteArray bytes)
{
    if (const void* address = platform_.GlobalLock(block))
        platform_.RtlMoveMemory(bytes.data(), address, size_t(bytes.size()));
    platform_.GlobalUnlock(block);
    platform_.GlobalFree(block);
    // Zeroed so the destructor skips this block.
    block = 0;
    return bytes;
}

QByteArray PrintDialogRecord::takeNames()
{
    // Names are read at the fixed size of PrinterNamesBlock; settings are read at the size of the
    // block passed as before.
    return takeBlock(record_.hDevNames, QByteArray(PrinterNamesBlock::Size, '\0'));
}

PrinterSettingsBlock PrintDialogRecord::takeSettings(const PrinterSettingsBlock& before)
{
    return PrinterSettingsBlock(takeBlock(record_.hDevMode, before.bytes()));
}

} // namespace Pendrix
