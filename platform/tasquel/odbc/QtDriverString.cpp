#include "platform/tasquel/odbc/QtDriverString.h"

#include "tasquel/ConnectionString.h"

#include <odbcinst.h>

namespace Tasquel {

namespace {

const QString fileDsnKey = QStringLiteral("FILEDSN");
const QString dsnKey = QStringLiteral("DSN");

bool isKey(const ConnectionString::Pair& pair, const QString& key)
{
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
    for (const ConnectionString::Pair& pair : pairs)
        parts.append(pair.key + u'=' + pair.value);
    return parts.join(u';');
}

// The text that becomes `wanted` once Qt's driver has put `prefix` (a key
// and "=") in front: the pair with that key goes first without its key, or,
// where `wanted` has no such pair, an empty one goes first.
QString answeringPrefix(const QString& wanted, const QString& key)
{
    QList<ConnectionString::Pair> pairs = ConnectionString::parse(wanted);
    const qsizetype index = indexOfKey(pairs, key);
    if (index < 0)
        return u';' + wanted;
    const ConnectionString::Pair first = pairs.takeAt(index);
    pairs.prepend(first);
    return first.value + (pairs.size() > 1 ? u';' + joined(pairs.mid(1)) : QString());
}

bool qtAddsFileDsn(const QString& text)
{
    return text.contains(QLatin1String(".dsn"), Qt::CaseInsensitive);
}

bool qtKeepsAsIs(const QString& text)
{
    return text.contains(QLatin1String("DRIVER="), Qt::CaseInsensitive)
           || text.contains(QLatin1String("SERVER="), Qt::CaseInsensitive);
}

} // namespace

QString QtDriverString::forConnection(const QString& text, const QString& userId, const QString& password)
{
    QString wanted = withFileDataSource(text);
    while (wanted.endsWith(u';') || wanted.endsWith(u' '))
        wanted.chop(1);
    // Qt's own UID and PWD would go in unquoted.
    if (!userId.isEmpty())
        wanted = ConnectionString::withPair(wanted, QStringLiteral("UID"), userId);
    if (!password.isEmpty())
        wanted = ConnectionString::withPair(wanted, QStringLiteral("PWD"), password);
    if (!qtAddsFileDsn(wanted) && qtKeepsAsIs(wanted))
        return wanted;
    const QString key = qtAddsFileDsn(wanted) ? fileDsnKey : dsnKey;
    const QString answer = answeringPrefix(wanted, key);
    // An answer that Qt would rewrite otherwise goes behind an empty pair of
    // the key, which the driver manager passes over.
    return asRewrittenByQt(answer) == key + u'=' + answer ? answer : u';' + wanted;
}

QString QtDriverString::withFileDataSource(const QString& text)
{
    QList<ConnectionString::Pair> pairs = ConnectionString::parse(text);
    const qsizetype index = indexOfKey(pairs, fileDsnKey);
    if (index < 0)
        return text;
    QByteArray keys(16 * 1024, '\0');
    const QByteArray file = pairs.at(index).value.toLocal8Bit();
    if (!SQLReadFileDSN(file.constData(), "ODBC", nullptr, keys.data(), WORD(keys.size()), nullptr))
        return text;
    pairs.removeAt(index);
    // As the driver manager does: the string's own keys win over the file's.
    for (const ConnectionString::Pair& pair : ConnectionString::parse(QString::fromLocal8Bit(keys.constData()))) {
        if (indexOfKey(pairs, pair.key.trimmed()) < 0)
            pairs.append(pair);
    }
    return joined(pairs);
}

QString QtDriverString::asRewrittenByQt(const QString& text)
{
    if (qtAddsFileDsn(text))
        return fileDsnKey + u'=' + text;
    if (qtKeepsAsIs(text))
        return text;
    return dsnKey + u'=' + text;
}

} // namespace Tasquel
