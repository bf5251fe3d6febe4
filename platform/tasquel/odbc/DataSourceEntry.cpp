/*
 * Looks up a key in a connection string and, failing that, in the data source the string names.
 * For a DSN it reads the odbc.ini profile through the ODBC installer, and for a FILEDSN the "ODBC"
 * section of that file. Each value is read into a fixed buffer and returned as local 8-bit text.
 */
#include "platform/tasquel/odbc/DataSourceEntry.h"

#include "tasquel/ConnectionString.h"

#include <odbcinst.h>

namespace Tasquel {

namespace {

// Long enough for any value a data source holds for a key.
constexpr int valueSize = 4096;

std::optional<QString> fromDataSource(const QString& dsn, const QString& key)
{
    QByteArray value(valueSize, '\0');
    const int length = SQLGetPrivateProfileString(dsn.toLocal8Bit().constData(), key.toLocal8Bit().constData(), "",
                                                  value.data(), valueSize, "odbc.ini");
    // A length of zero or less, as for a key the data source lacks (the default is ""), means no
    // value.
    if (length <= 0)
        return std::nullopt;
    return QString::fromLocal8Bit(value.constData());
}

std::optional<QString> fromFile(const QString& file, const QString& key)
{
    QByteArray value(valueSize, '\0');
    if (!SQLReadFileDSN(file.toLocal8Bit().constData(), "ODBC", key.toLocal8Bit().constData(), value.data(),
                        WORD(valueSize), nullptr)
        || value.at(0) == '\0')
        return std::nullopt;
    return QString::fromLocal8Bit(value.constData());
}

} // namespace

std::optional<QString> DataSourceEntry::value(const QString& connectionString, const QString& key)
{
    if (std::optional<QString> own = ConnectionString::value(connectionString, key))
        return own;
    // A DSN pair decides on its own: FILEDSN is read only when the string names no DSN.
    if (const std::optional<QString> dsn = ConnectionString::value(connectionString, QStringLiteral("DSN")))
        return fromDataSource(dsn->trimmed(), key);
    if (const std::optional<QString> file = ConnectionString::value(connectionString, QStringLiteral("FILEDSN")))
        return fromFile(file->trimmed(), key);
    return std::nullopt;
}

} // namespace Tasquel
