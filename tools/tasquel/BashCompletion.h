#pragma once

#include <QString>

namespace Tasquel::Cli {

// A bash completion script for tasquel: the commands, the options of the
// command being written (from the same help the user reads), and file names
// elsewhere. The build writes it with `tasquel --bash-completion`; sourcing
// it defines the function _tasquel and binds it to tasquel.
class BashCompletion {
public:
    static QString script();
};

} // namespace Tasquel::Cli
