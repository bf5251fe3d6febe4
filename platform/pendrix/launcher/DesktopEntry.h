#pragma once

#include "platform/pendrix/launcher/DesktopKeyFile.h"

#include <QString>
#include <QStringList>
#include <QUrl>

namespace Pendrix {

// An application's desktop entry: what it opens (MimeType=) and the
// command that opens one file or URL with it (Exec=).
class DesktopEntry {
public:
    explicit DesktopEntry(const QString& path);

    // An application that may be started: Type=Application, not Hidden,
    // with an Exec line.
    bool isApplication() const;
    QStringList mimeTypes() const;
    // The Exec line split into words with its field codes expanded for the
    // target: %f %F the local file (a URL that names no local file is passed
    // as it stands), %u %U the URL, %i "--icon" and the Icon key, %c the
    // name, %k this file's path, %% a percent sign; the deprecated codes
    // expand to nothing. A line without a file or URL code gets the target
    // appended, so that the application still sees what it is to open. An
    // application for the terminal (Terminal=true) runs in the system's
    // terminal emulator, x-terminal-emulator -e.
    QStringList command(const QUrl& target) const;
    // Path=: the folder the application starts in; empty for no preference.
    QString workingFolder() const;

private:
    QStringList expanded(const QString& word, const QUrl& target, bool& targetPassed) const;

    QString path_;
    DesktopKeyFile file_;
};

} // namespace Pendrix
