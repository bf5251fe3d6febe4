#include "pendrix/cdg.h"

#include "dialogs/FolderBrowseRecord.h"

using namespace Pendrix;

// The choice goes into InitDir only; the method's own answer stays empty.
QString cdg::ShowFolder()
{
    FolderBrowseRecord dialog(*platform_, hOwner_, InitDir_, DialogPrompt_, flags_);
    const PIDLIST chosen = platform_->SHBrowseForFolderA(dialog.record());
    if (const std::optional<QString> path = dialog.takeChosenPath(chosen))
        InitDir_ = *path;
    return {};
}
