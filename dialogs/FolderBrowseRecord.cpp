/*
 * Builds the folder-browse record from the owner, start folder, prompt and flags, and reads back
 * the path of the chosen item. Both items are freed through the platform: the root made from the
 * start folder in the destructor, the chosen item in takeChosenPath.
 */
#include "dialogs/FolderBrowseRecord.h"

#include "platform/pendrix/dialogs/ByteText.h"

namespace Pendrix {

FolderBrowseRecord::FolderBrowseRecord(DialogPlatform& platform, HWND owner, const QString& startFolder,
                                       const QString& prompt, CommonDialog_Flags flags)
    : platform_(platform), title_(ByteText::encode(prompt))
{
    record_.hwndOwner = owner;
    record_.pidlRoot = platform.IDListFromPath(ByteText::encode(startFolder).constData());
    record_.lpszTitle = title_.constData();
    record_.ulFlags = browseFlags(flags);
}

FolderBrowseRecord::~FolderBrowseRecord()
{
    if (record_.pidlRoot)
        platform_.CoTaskMemFree(record_.pidlRoot);
}

std::uint32_t FolderBrowseRecord::browseFlags(CommonDialog_Flags flags)
{
    const std::uint32_t taken = std::uint32_t(flags) & FlagMask;
    // Below the computers bit only the file-system default applies, so a lone file-system bit
    // gives the same result as no bits at all.
    return taken >= BrowseInfoFlag::BrowseForComputer ? taken : BrowseInfoFlag::ReturnOnlyFileSystemDirs;
}

std::optional<QString> FolderBrowseRecord::takeChosenPath(PIDLIST chosen)
{
    if (!chosen)
        return std::nullopt;
    QByteArray path(MAX_PATH, '\0');
    const bool hasPath = platform_.SHGetPathFromIDListA(chosen, path.data()) != 0;
    platform_.CoTaskMemFree(chosen);
    if (!hasPath)
        return std::nullopt;
    // With no NUL in the buffer, the whole buffer is decoded.
    return ByteText::decode(ByteText::untilNul(path.constData(), path.size()).value_or(path));
}

} // namespace Pendrix
