/*
 * Reads facts about the machine from text files and uname on every request, with nothing cached.
 * One line reader and one key lookup serve os-release, /proc/cpuinfo and /proc/meminfo alike. A
 * file that cannot be opened reads as no lines, so the fact falls back to empty or zero.
 */
#include "platform/pendrix/properties/MachineFacts.h"

#include <QFile>
#include <QStringList>
#include <QSysInfo>

#include <sys/utsname.h>

namespace Pendrix {

namespace {

// Files under /proc report a size of 0, so they are read to their end
// rather than up to their size.
QStringList lines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n');
}

// The value of the first `key` in a file of key=value or key: value lines.
QString keyValue(const QString& path, const QString& key, QChar separator)
{
    for (const QString& line : lines(path)) {
        const qsizetype at = line.indexOf(separator);
        // at > 0 skips lines with no separator and lines starting with one. Quotes are stripped,
        // so PRETTY_NAME="X Y" gives X Y.
        if (at > 0 && line.left(at).trimmed() == key)
            return line.mid(at + 1).trimmed().remove(u'"');
    }
    return {};
}

QString osRelease(const QString& key)
{
    const QString value = keyValue(QStringLiteral("/etc/os-release"), key, u'=');
    // /usr/lib is read only when /etc gives nothing for the key.
    return value.isEmpty() ? keyValue(QStringLiteral("/usr/lib/os-release"), key, u'=') : value;
}

const QString cpuInfo = QStringLiteral("/proc/cpuinfo");

} // namespace

QString MachineFacts::operatingSystem()
{
    const QString pretty = osRelease(QStringLiteral("PRETTY_NAME"));
    if (!pretty.isEmpty())
        return pretty;
    // Trimming drops the joining space when NAME or VERSION is missing.
    return (osRelease(QStringLiteral("NAME")) + u' ' + osRelease(QStringLiteral("VERSION"))).trimmed();
}

QString MachineFacts::kernel()
{
    utsname names{};
    if (uname(&names) != 0)
        return {};
    return QString::fromLocal8Bit(names.sysname) + u' ' + QString::fromLocal8Bit(names.release);
}

QString MachineFacts::hostName()
{
    return QSysInfo::machineHostName();
}

QString MachineFacts::processorModel()
{
    return keyValue(cpuInfo, QStringLiteral("model name"), u':');
}

int MachineFacts::processorCount()
{
    int count = 0;
    for (const QString& line : lines(cpuInfo))
        count += line.section(u':', 0, 0).trimmed() == u"processor";
    return count;
}

qint64 MachineFacts::memoryKilobytes()
{
    const QString total = keyValue(QStringLiteral("/proc/meminfo"), QStringLiteral("MemTotal"), u':');
    // The value reads like "16318040 kB"; the first word is taken, and toLongLong gives 0 when it
    // is not a number.
    return total.section(u' ', 0, 0).toLongLong();
}

} // namespace Pendrix
