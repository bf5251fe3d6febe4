/*
 * Parses a desktop-entry key file into groups of values once, at construction; every later lookup
 * reads from memory. Values are stored with all escapes resolved except "\;". value() turns that
 * into ";", while list() splits on the unescaped semicolons. A file that cannot be opened leaves
 * no groups, so every lookup gives empty results.
 */
#include "platform/pendrix/launcher/DesktopKeyFile.h"

#include <QFile>

namespace Pendrix {

namespace {

// The format's escapes; "\;" is kept as it stands, since only a list value
// knows that it separates items.
QString unescaped(QStringView raw)
{
    QString value;
    value.reserve(raw.size());
    for (qsizetype at = 0; at < raw.size(); ++at) {
        // A backslash at the very end is kept as it is.
        if (raw[at] != u'\\' || at + 1 == raw.size()) {
            value.append(raw[at]);
            continue;
        }
        const QChar next = raw[++at];
        switch (next.unicode()) {
        case u's': value.append(u' '); break;
        case u'n': value.append(u'\n'); break;
        case u't': value.append(u'\t'); break;
        case u'r': value.append(u'\r'); break;
        case u'\\': value.append(u'\\'); break;
        // Unknown escapes keep their backslash; "\;" passes through this way.
        default: value.append(u'\\').append(next);
        }
    }
    return value;
}

} // namespace

DesktopKeyFile::DesktopKeyFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QHash<QString, QString>* group = nullptr;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        // Blank lines and comment lines are skipped.
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // The group is named by the text between the brackets; a repeated header continues the
            // same group.
            group = &groups_[line.mid(1, line.size() - 2)];
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Lines before any group header are ignored, as are lines with no '=' or with nothing
        // before it.
        if (!group || equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        // The first occurrence of a key wins; later duplicates in the same group are ignored.
        if (!group->contains(key))
            group->insert(key, unescaped(QStringView(line).mid(equals + 1).trimmed()));
    }
}

bool DesktopKeyFile::hasGroup(const QString& group) const
{
    return groups_.contains(group);
}

QString DesktopKeyFile::value(const QString& group, const QString& key) const
{
    // A missing group or key gives an empty string.
    return groups_.value(group).value(key).replace(QStringLiteral("\\;"), QStringLiteral(";"));
}

QStringList DesktopKeyFile::list(const QString& group, const QString& key) const
{
    const QString raw = groups_.value(group).value(key);
    QStringList items;
    QString item;
    for (qsizetype at = 0; at < raw.size(); ++at) {
        // An escaped semicolon stays inside the item, and empty items are dropped. For example,
        // "text/plain;;image/png;" gives two items.
        if (raw[at] == u'\\' && at + 1 < raw.size() && raw[at + 1] == u';') {
            item.append(u';');
            ++at;
        } else if (raw[at] == u';') {
            if (!item.isEmpty())
                items.append(item);
            item.clear();
        } else {
            item.append(raw[at]);
        }
    }
    if (!item.isEmpty())
        items.append(item);
    return items;
}

} // namespace Pendrix
