/*
 * Reads a secret from an environment variable or from a file. fromFile checks the mode of the
 * handle it has already opened, through requireOwnerOnly, and strips one final line break from the
 * text.
 */
#include "SecretSource.h"

#include "CommandError.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace Tasquel::Cli {

QString SecretSource::fromEnvironment(const QString& variable, const QString& option)
{
    // Tested with IsSet so that a variable set to an empty string gives an empty secret instead of
    // an error.
    if (!qEnvironmentVariableIsSet(variable.toLocal8Bit().constData()))
        throw CommandError(QStringLiteral("%1: the environment variable %2 is not set").arg(option, variable));
    return qEnvironmentVariable(variable.toLocal8Bit().constData());
}

QString SecretSource::fromFile(const QString& path, const QString& option)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CommandError(QStringLiteral("%1: cannot read %2: %3").arg(option, path, file.errorString()));
    requireOwnerOnly(file, path, option);
    QString text = QString::fromUtf8(file.readAll());
    // At most one "\n" and then one "\r" are removed: "pw\r\n" gives "pw", and "pw\n\n" gives
    // "pw\n".
    if (text.endsWith(u'\n'))
        text.chop(1);
    if (text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

void SecretSource::requireOwnerOnly(const QFile& file, const QString& path, const QString& option)
{
    struct stat status {};
    // fstat on the open handle checks the very file being read, not whatever the path may name
    // later.
    if (fstat(file.handle(), &status) != 0)
        throw CommandError(QStringLiteral("%1: cannot read %2: %3").arg(option, path, QString::fromLocal8Bit(std::strerror(errno))));
    // Only read access for group or others is refused; write bits are not looked at. The mode is
    // shown as three octal digits, so 0644 prints as "644".
    if (status.st_mode & (S_IRGRP | S_IROTH)) {
        throw CommandError(QStringLiteral("%1: %2 may be read by other users (mode %3); it holds a secret, so "
                                          "only its owner may read it: chmod 600 %2")
                               .arg(option, path)
                               .arg(status.st_mode & 0777, 3, 8, QLatin1Char('0')));
    }
}

} // namespace Tasquel::Cli
