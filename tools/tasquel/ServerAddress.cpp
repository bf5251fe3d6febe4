/*
 * Holds a server's address parts as optionals, so that a part left out differs from one given
 * empty. over merges two addresses part by part, and set fills one part by name. connectionString
 * builds a DRIVER={MySQL} string from the parts, choosing between socket and TCP when the host is
 * local.
 */
#include "ServerAddress.h"

#include "CommandError.h"

#include "tasquel/ConnectionString.h"

namespace Tasquel::Cli {

namespace {

// Takes `first` whenever it holds a value, even an empty string, so an empty part still overrides
// the defaults.
template <typename T>
std::optional<T> either(const std::optional<T>& first, const std::optional<T>& second)
{
    return first ? first : second;
}

bool isLocal(const std::optional<QString>& host)
{
    return !host || host->isEmpty() || host->compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
}

} // namespace

bool ServerAddress::isEmpty() const
{
    return !host && !port && !socket && !user && !password && !database;
}

ServerAddress ServerAddress::over(const ServerAddress& defaults) const
{
    ServerAddress merged;
    merged.host = either(host, defaults.host);
    merged.port = either(port, defaults.port);
    merged.socket = either(socket, defaults.socket);
    merged.user = either(user, defaults.user);
    merged.password = either(password, defaults.password);
    merged.database = either(database, defaults.database);
    // The flag travels with the port: a port taken from the defaults brings the defaults' flag
    // with it.
    merged.portMeansTcp = port ? portMeansTcp : defaults.portMeansTcp;
    return merged;
}

QString ServerAddress::connectionString() const
{
    QString text = QStringLiteral("DRIVER={MySQL}");
    const auto add = [&](const char* key, const QString& value) {
        text = ConnectionString::withPair(text, QLatin1String(key), value);
    };
    // The driver reaches "localhost" only through the socket, so TCP to this
    // machine has to name its address.
    const bool local = isLocal(host);
    const bool tcpHere = local && port && portMeansTcp && !socket;
    add("SERVER", tcpHere ? QStringLiteral("127.0.0.1") : local ? QStringLiteral("localhost") : *host);
    if (port && (!local || tcpHere))
        add("PORT", QString::number(*port));
    if (socket && local)
        add("SOCKET", *socket);
    if (database)
        add("DATABASE", *database);
    if (user)
        add("UID", *user);
    if (password)
        add("PWD", *password);
    return text;
}

bool ServerAddress::set(const QString& name, const QString& value, const QString& where)
{
    if (name == QLatin1String("port")) {
        port = parsePort(where, value);
        return true;
    }
    // Pointers to the members let one loop set any text part. An unknown name falls through to
    // false, for the caller to report.
    const std::pair<const char*, std::optional<QString> ServerAddress::*> texts[] = {
        {"host", &ServerAddress::host},         {"socket", &ServerAddress::socket},
        {"user", &ServerAddress::user},         {"password", &ServerAddress::password},
        {"database", &ServerAddress::database},
    };
    for (const auto& [key, part] : texts) {
        if (name == QLatin1String(key)) {
            this->*part = value;
            return true;
        }
    }
    return false;
}

int ServerAddress::parsePort(const QString& option, const QString& value)
{
    bool number = false;
    const int port = value.toInt(&number);
    // "0", "65536", "" and "abc" are all refused, and the message names the option that gave them.
    if (!number || port < 1 || port > 65535)
        throw CommandError(QStringLiteral("%1: '%2' is not a port (1 to 65535)").arg(option, value));
    return port;
}

} // namespace Tasquel::Cli
