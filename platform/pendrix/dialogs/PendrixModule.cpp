/*
 * Finds the shared object holding this code by asking dladdr which file contains filePath's own
 * address. If it cannot tell, the program's own path is used instead.
 */
#include "platform/pendrix/dialogs/PendrixModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <dlfcn.h>

namespace Pendrix {

QString PendrixModule::filePath()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&PendrixModule::filePath), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath();
    return QCoreApplication::applicationFilePath();
}

QString PendrixModule::folder()
{
    return QFileInfo(filePath()).path();
}

} // namespace Pendrix
