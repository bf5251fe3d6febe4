/*
 * Each function checks, before the library runs, a cause the tool can see, and returns a line
 * naming it or nothing when the check passes.
 */
#include "CauseHint.h"

#include "tasquel/ConnectionString.h"

#include <QFileInfo>

namespace Tasquel::Cli {

std::optional<QString> CauseHint::forScriptFile(const QString& path)
{
    const QFileInfo file(path);
    // Tested before existence, since a directory exists too.
    if (file.isDir())
        return QStringLiteral("'%1' is a directory, not a file").arg(path);
    if (!file.exists())
        return QStringLiteral("the file '%1' does not exist").arg(path);
    return std::nullopt;
}

std::optional<QString> CauseHint::forDatabaseKey(const QString& command, const QString& connectionString)
{
    // When a DATABASE key is found there is nothing to add.
    if (ConnectionString::value(connectionString, QStringLiteral("DATABASE")))
        return std::nullopt;
    return QStringLiteral("tasquel: %1: the connection string names no DATABASE; the database to change is read "
                          "from it (add DATABASE=NAME)")
        .arg(command);
}

// Always a line; the caller decides when it applies.
QString CauseHint::forMissingConnection(const QString& method)
{
    return QStringLiteral("tasquel: call %1: no connection given; its connection parameters need --odbc CONN")
        .arg(method);
}

} // namespace Tasquel::Cli
