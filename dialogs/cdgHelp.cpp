#include "pendrix/cdg.h"

#include "platform/pendrix/dialogs/ByteText.h"

using Pendrix::ByteText;

// The engine reports its own failures through its result only, so a
// failed call is not an error of the control, and CancelError plays no part.
void cdg::ShowHelp()
{
    lastResult_ = platform_->WinHelpA(hOwner_, ByteText::encode(HelpFile_).constData(),
                                      std::uint32_t(HelpCommand_), std::uint32_t(HelpKey_));
}
