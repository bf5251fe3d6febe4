#pragma once

#include "ServerAddress.h"

#include <QString>

namespace Tasquel::Cli {

// The [client] section of an option file such as ~/.my.cnf, read as the
// MariaDB client reads it: "key = value" or "key" lines, "#" and ";"
// comments, values optionally in quotes, "-" and "_" alike in keys.
class OptionFile {
public:
    // ~/.my.cnf of the user running the tool.
    static QString userFile();

    // Nothing when the file does not exist; without its password unless
    // `withPassword`. Throws CommandError when the file cannot be read, or
    // gives the password while others than its owner may read it, or names a
    // port that is none.
    static ServerAddress readClientSection(const QString& path, bool withPassword);

private:
    static QString unquoted(const QString& value);
};

} // namespace Tasquel::Cli
