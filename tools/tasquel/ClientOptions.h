#pragma once

#include "ServerAddress.h"

#include <QString>
#include <optional>

namespace Tasquel::Cli {

// The client options that name a server without a connection string:
// --host, --port, --socket, --user, --database, --password-prompt and
// --no-defaults, completed from the [client] section of ~/.my.cnf.
class ClientOptions {
public:
    // False when `word` is none of the flags.
    bool readFlag(const QString& word);
    // False when `option` is none of the options that take a value.
    bool readOption(const QString& option, const QString& value);

    bool passwordPrompt() const { return passwordPrompt_; }
    // Whether --host, --port, --socket, --user or --database was given.
    bool namesServer() const { return !commandLine_.isEmpty(); }

    // The connection string of the command line's options over the option
    // file's (unless --no-defaults); nothing when neither names anything.
    // The file's password is left out when `ownPassword`: the one given
    // otherwise goes in later.
    std::optional<QString> connectionString(bool ownPassword) const;

private:
    ServerAddress commandLine_;
    bool passwordPrompt_ = false;
    bool noDefaults_ = false;
};

} // namespace Tasquel::Cli
