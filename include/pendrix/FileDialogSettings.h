#pragma once

#include "pendrix/DialogHandles.h"

#include <QString>
#include <cstdint>

namespace Pendrix {

// What the open and save dialogs take from the control's properties and
// from the run-time.
struct FileDialogSettings {
    // The control's hOwner, flags, DefaultExt, InitDir, FileName, Filter,
    // FilterIndex and DialogTitle; the folder and module instance of the library.
    //@{
    HWND owner = 0;
    std::int32_t flags = 0;
    QString defaultExt;
    QString initDir;
    QString fileName;
    QString filter;
    std::int32_t filterIndex = 0;
    QString title;
    QString libraryFolder;
    HINSTANCE libraryInstance = 0;
    //@}
};

} // namespace Pendrix
