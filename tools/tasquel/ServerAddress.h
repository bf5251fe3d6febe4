#pragma once

#include <QString>
#include <optional>

namespace Tasquel::Cli {

// Where a server is and who logs in, as the usual client options, an option
// file or a URL give it; turned into the connection string the library opens.
class ServerAddress {
public:
    std::optional<QString> host;
    std::optional<int> port;
    std::optional<QString> socket;
    std::optional<QString> user;
    std::optional<QString> password;
    std::optional<QString> database;
    // A port given on the command line or in a URL asks for TCP even on
    // localhost, as the MariaDB client does; one from an option file does not.
    bool portMeansTcp = false;

    bool isEmpty() const;
    // This address, with what it leaves open taken from `defaults`.
    ServerAddress over(const ServerAddress& defaults) const;
    // Without a host, or with "localhost", the server is reached on its
    // socket (SOCKET, or the driver's default); a port then asks for TCP on
    // 127.0.0.1 unless a socket is named.
    QString connectionString() const;

    // Sets the part called `name` (host, port, socket, user, password,
    // database) to `value`; false when there is no such part. Throws
    // CommandError naming `where` for a port that is none.
    bool set(const QString& name, const QString& value, const QString& where);

    // `value` read as a port number. Throws CommandError naming `option`.
    static int parsePort(const QString& option, const QString& value);
};

} // namespace Tasquel::Cli
