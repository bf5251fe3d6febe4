#pragma once

#include <QList>
#include <QString>
#include <cstdint>

namespace Pendrix {

// A file system the format dialog offers: its type as the disk manager
// names it, its name for the user, the format identifier that asks for it
// and that a successful format answers, and the longest label it holds
// (in characters).
struct FileSystemChoice {
    QString type;
    QString name;
    std::uint32_t formatId;
    int labelLength;

    // vfat, exfat and ext4, in that order.
    static const QList<FileSystemChoice>& all();

    // The index in all() of the one to offer first: the one formatId asks
    // for; for SHFMT_ID_DEFAULT, or an identifier of none, the drive's
    // current file system when it is offered, else vfat, which removable
    // drives usually carry and every system reads.
    static qsizetype preselected(std::uint32_t formatId, const QString& current);
};

} // namespace Pendrix
