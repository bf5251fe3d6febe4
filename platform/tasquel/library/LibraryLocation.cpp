#include "platform/tasquel/library/LibraryLocation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <dlfcn.h>

namespace Tasquel {

QString LibraryLocation::folder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&LibraryLocation::folder), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalPath();
    // Linked into a program rather than loaded as a library.
    return QCoreApplication::applicationDirPath();
}

} // namespace Tasquel
