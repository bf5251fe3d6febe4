#pragma once

#include "ServerAddress.h"

#include <QString>

namespace Tasquel::Cli {

// A server written as mysql://USER@HOST:PORT/DATABASE (or mariadb://), each
// part optional and percent-encoded where needed.
class ServerUrl {
public:
    static bool isUrl(const QString& text);

    // Throws CommandError naming `option` when `text` is no such URL, and when
    // it holds a password although `passwordAllowed` is false.
    static ServerAddress parse(const QString& text, const QString& option, bool passwordAllowed);
    // The connection string of `text` when it is such a URL, else `text`.
    static QString connectionString(const QString& text, const QString& option, bool passwordAllowed);
};

} // namespace Tasquel::Cli
