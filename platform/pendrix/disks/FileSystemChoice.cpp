/*
 * Holds the fixed table of file systems the format dialog offers, and picks the one it starts on:
 * the requested format identifier first, then the drive's current type, then the first entry.
 */
#include "platform/pendrix/disks/FileSystemChoice.h"

#include "pendrix/DialogPlatform.h"

#include <algorithm>

namespace Pendrix {

const QList<FileSystemChoice>& FileSystemChoice::all()
{
    // Built once, on the first call; its order is the combo box order, so an index into it is an
    // index into the dialog's list.
    static const QList<FileSystemChoice> choices{
        {QStringLiteral("vfat"), QStringLiteral("FAT32 (vfat)"), SHFMT_ID_VFAT, 11},
        {QStringLiteral("exfat"), QStringLiteral("exFAT"), SHFMT_ID_EXFAT, 15},
        {QStringLiteral("ext4"), QStringLiteral("ext4"), SHFMT_ID_EXT4, 16},
    };
    return choices;
}

qsizetype FileSystemChoice::preselected(std::uint32_t formatId, const QString& current)
{
    const QList<FileSystemChoice>& choices = all();
    const auto asked = std::find_if(choices.cbegin(), choices.cend(),
                                    [&](const FileSystemChoice& choice) { return choice.formatId == formatId; });
    if (asked != choices.cend())
        return asked - choices.cbegin();
    const auto found = std::find_if(choices.cbegin(), choices.cend(),
                                    [&](const FileSystemChoice& choice) { return choice.type == current; });
    // For example, with an identifier no entry has and current "ext4" the result is 2; with
    // current "ntfs" it is 0, vfat.
    return found != choices.cend() ? found - choices.cbegin() : 0;
}

} // namespace Pendrix
