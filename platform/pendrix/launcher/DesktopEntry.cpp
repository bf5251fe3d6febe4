/*
 * Reads an application's desktop entry through DesktopKeyFile and builds the argument list that
 * opens one file or URL with it. command() splits the Exec value with ShellWords and expands each
 * word through expanded(), which also records whether the target was passed. It then appends the
 * target when no code passed it, and puts the terminal command in front when Terminal=true.
 */
#include "platform/pendrix/launcher/DesktopEntry.h"

#include "platform/pendrix/launcher/ShellWords.h"

namespace Pendrix {

namespace {

const QString Entry = QStringLiteral("Desktop Entry");

QString fileOrUrl(const QUrl& target)
{
    // A file URL becomes a plain path; any other URL stays as URL text.
    return target.isLocalFile() ? target.toLocalFile() : target.toString();
}

} // namespace

DesktopEntry::DesktopEntry(const QString& path) : path_(path), file_(path) {}

bool DesktopEntry::isApplication() const
{
    const QString type = file_.value(Entry, QStringLiteral("Type"));
    // A missing Type counts as Application.
    return file_.hasGroup(Entry) && (type.isEmpty() || type == u"Application")
           && file_.value(Entry, QStringLiteral("Hidden")) != u"true"
           && !file_.value(Entry, QStringLiteral("Exec")).isEmpty();
}

QStringList DesktopEntry::mimeTypes() const
{
    return file_.list(Entry, QStringLiteral("MimeType"));
}

QStringList DesktopEntry::command(const QUrl& target) const
{
    QStringList words;
    bool targetPassed = false;
    for (const QString& word : ShellWords::split(file_.value(Entry, QStringLiteral("Exec"))))
        words += expanded(word, target, targetPassed);
    // The target is appended only when Exec gave at least one word, so an empty command stays
    // empty.
    if (!targetPassed && !words.isEmpty())
        words.append(fileOrUrl(target));
    if (file_.value(Entry, QStringLiteral("Terminal")) == u"true")
        words = QStringList{QStringLiteral("x-terminal-emulator"), QStringLiteral("-e")} + words;
    return words;
}

QString DesktopEntry::workingFolder() const
{
    return file_.value(Entry, QStringLiteral("Path"));
}

// %F, %U and %i stand alone and may become no word or two; the other codes
// may sit inside a word.
QStringList DesktopEntry::expanded(const QString& word, const QUrl& target, bool& targetPassed) const
{
    // %i counts only as a whole word.
    if (word == u"%i") {
        const QString icon = file_.value(Entry, QStringLiteral("Icon"));
        return icon.isEmpty() ? QStringList() : QStringList{QStringLiteral("--icon"), icon};
    }
    QString result;
    for (qsizetype at = 0; at < word.size(); ++at) {
        // A % at the very end of the word is kept as it is.
        if (word[at] != u'%' || at + 1 == word.size()) {
            result.append(word[at]);
            continue;
        }
        switch (word[++at].unicode()) {
        case u'f':
        case u'F':
            result.append(fileOrUrl(target));
            targetPassed = true;
            break;
        case u'u':
        case u'U':
            result.append(target.toString());
            targetPassed = true;
            break;
        case u'c': result.append(file_.value(Entry, QStringLiteral("Name"))); break;
        case u'k': result.append(path_); break;
        case u'%': result.append(u'%'); break;
        // Other codes, such as %d or %n, give nothing.
        default: break;
        }
    }
    // A word that was only a code for nothing (%d, an empty name) is gone.
    if (result.isEmpty() && word.contains(u'%'))
        return {};
    // One word per input word, except the dropped case above and %i.
    return {result};
}

} // namespace Pendrix
