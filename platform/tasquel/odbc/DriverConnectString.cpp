/*
 * Builds the text handed to the driver manager. withFileDataSource() merges a file data source's
 * keys into the string's own pairs. forConnection() then strips final separators and appends UID,
 * PWD and CHARSET through withPair().
 */
#include "platform/tasquel/odbc/DriverConnectString.h"

#include "tasquel/ConnectionString.h"

#include <odbcinst.h>

namespace Tasquel {

namespace {

const QString fileDsnKey = QStringLiteral("FILEDSN");

bool isKey(const ConnectionString::Pair& pair, const QString& key)
{
    // Keys match after trimming and without regard to case.
    return pair.key.trimmed().compare(key, Qt::CaseInsensitive) == 0;
}

qsizetype indexOfKey(const QList<ConnectionString::Pair>& pairs, const QString& key)
{
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        if (isKey(pairs.at(i), key))
            return i;
    }
    return -1;
}

QString joined(const QList<ConnectionString::Pair>& pairs)
{
    QStringList parts;
    // Values are joined as parsed, so braced values keep their braces.
    for (const ConnectionString::Pair& pair : pairs)
        parts.append(pair.key + u'=' + pair.value);
    return parts.join(u';');
}

QString withoutFinalSeparators(QString text)
{
    while (text.endsWith(u';') || text.endsWith(u' '))
        text.chop(1);
    return text;
}

} // namespace

QString DriverConnectString::forConnection(const QString& text, const QString& userId, const QString& password)
{
    QString result = withoutFinalSeparators(withFileDataSource(text));
    if (!userId.isEmpty())
        result = ConnectionString::withPair(result, QStringLiteral("UID"), userId);
    if (!password.isEmpty())
        result = ConnectionString::withPair(result, QStringLiteral("PWD"), password);
    // Example: "DSN=x; " with user u and password p gives "DSN=x;UID=u;PWD=p;CHARSET=utf8mb4".
    return ConnectionString::withPair(result, QStringLiteral("CHARSET"), QStringLiteral("utf8mb4"));
}

QString DriverConnectString::withFileDataSource(const QString& text)
{
    QList<ConnectionString::Pair> pairs = ConnectionString::parse(text);
    const qsizetype index = indexOfKey(pairs, fileDsnKey);
    if (index < 0)
        return text;
    QByteArray keys(16 * 1024, '\0');
    const QByteArray file = pairs.at(index).value.toLocal8Bit();
    // The section is read with no key name, and the buffer is parsed below as pairs.
    if (!SQLReadFileDSN(file.constData(), "ODBC", nullptr, keys.data(), WORD(keys.size()), nullptr))
        return text;
    // The FILEDSN pair is dropped, so the joined text carries the file's keys in place of the
    // file.
    pairs.removeAt(index);
    // As the driver manager does: the string's own keys win over the file's.
    for (const ConnectionString::Pair& pair : ConnectionString::parse(QString::fromLocal8Bit(keys.constData()))) {
        if (indexOfKey(pairs, pair.key.trimmed()) < 0)
            pairs.append(pair);
    }
    return joined(pairs);
}

} // namespace Tasquel
