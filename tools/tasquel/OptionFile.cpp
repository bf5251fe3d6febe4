#include "OptionFile.h"

#include "CommandError.h"
#include "SecretSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Tasquel::Cli {

QString OptionFile::userFile()
{
    return QDir::homePath() + QStringLiteral("/.my.cnf");
}

ServerAddress OptionFile::readClientSection(const QString& path, bool withPassword)
{
    ServerAddress address;
    if (!QFileInfo::exists(path))
        return address;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw CommandError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    const QString where = path + QStringLiteral(" [client]");
    bool inClient = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';') || line.startsWith(u'!'))
            continue;
        if (line.startsWith(u'[')) {
            inClient = line.compare(QLatin1String("[client]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        // A key without value is a switch (or, for password, a request to be
        // asked), none of which names the server.
        if (!inClient || !line.contains(u'='))
            continue;
        const QString key = line.section(u'=', 0, 0).trimmed().toLower().replace(u'-', u'_');
        const QString value = unquoted(line.section(u'=', 1).trimmed());
        // Keys of other programs' options are no concern of this one.
        address.set(key, value, where + u' ' + key);
    }
    if (!withPassword)
        address.password.reset();
    if (address.password)
        SecretSource::requireOwnerOnly(file, path, where);
    return address;
}

QString OptionFile::unquoted(const QString& value)
{
    const bool quoted = value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
                        && value.back() == value.front();
    if (quoted)
        return value.mid(1, value.size() - 2);
    // An unquoted value ends at a comment.
    const qsizetype comment = value.indexOf(QLatin1String(" #"));
    return comment < 0 ? value : value.left(comment).trimmed();
}

} // namespace Tasquel::Cli
