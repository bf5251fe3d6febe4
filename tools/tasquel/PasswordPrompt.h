#pragma once

#include <QString>

namespace Tasquel::Cli {

// Asks for the password on the terminal the tool runs in, without echo, as
// database clients do: it never stands on the command line or in a file.
class PasswordPrompt {
public:
    // Throws CommandError when there is no terminal to ask on.
    static QString ask();
};

} // namespace Tasquel::Cli
