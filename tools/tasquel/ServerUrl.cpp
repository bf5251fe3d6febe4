#include "ServerUrl.h"

#include "CommandError.h"

#include <QUrl>

namespace Tasquel::Cli {

namespace {

bool isScheme(const QString& scheme)
{
    return scheme.compare(QLatin1String("mysql"), Qt::CaseInsensitive) == 0
           || scheme.compare(QLatin1String("mariadb"), Qt::CaseInsensitive) == 0;
}

std::optional<QString> part(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

bool ServerUrl::isUrl(const QString& text)
{
    // Only the scheme is checked here. "DRIVER={MySQL};SERVER=x" has no "://" and stays a
    // connection string, and colon > 0 rejects text that starts with "://".
    const qsizetype colon = text.indexOf(QLatin1String("://"));
    return colon > 0 && isScheme(text.left(colon));
}

ServerAddress ServerUrl::parse(const QString& text, const QString& option, bool passwordAllowed)
{
    const QString usage = QStringLiteral("\n  e.g. mysql://USER@HOST:PORT/DATABASE");
    const QUrl url(text, QUrl::StrictMode);
    // The URL's own text is not repeated: it may hold a password.
    if (!url.isValid() || !isScheme(url.scheme()) || !url.query().isEmpty() || !url.fragment().isEmpty())
        throw CommandError(QStringLiteral("%1: not a mysql:// or mariadb:// URL").arg(option) + usage);
    if (!url.password().isEmpty() && !passwordAllowed) {
        throw CommandError(QStringLiteral("%1: the URL holds a password, which every user of this machine could "
                                          "read on the command line; give it with --password-prompt, "
                                          "--password-env or --password-file, or the whole URL with --odbc-env "
                                          "or --odbc-file")
                               .arg(option));
    }
    ServerAddress address;
    address.host = part(url.host(QUrl::FullyDecoded));
    address.user = part(url.userName(QUrl::FullyDecoded));
    address.password = part(url.password(QUrl::FullyDecoded));
    // Decoded path: "/ventas" gives database "ventas", "/" gives none, and "/a/b" is refused
    // below.
    QString path = url.path(QUrl::FullyDecoded);
    if (path.startsWith(u'/'))
        path.remove(0, 1);
    if (path.contains(u'/'))
        throw CommandError(QStringLiteral("%1: the URL names more than one database").arg(option) + usage);
    address.database = part(path);
    // A port in the URL passes the same range check as the option and asks for TCP, even on
    // localhost.
    if (url.port() != -1) {
        address.port = ServerAddress::parsePort(option, QString::number(url.port()));
        address.portMeansTcp = true;
    }
    return address;
}

QString ServerUrl::connectionString(const QString& text, const QString& option, bool passwordAllowed)
{
    return isUrl(text) ? parse(text, option, passwordAllowed).connectionString() : text;
}

} // namespace Tasquel::Cli
