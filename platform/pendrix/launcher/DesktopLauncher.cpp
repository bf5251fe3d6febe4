#include "platform/pendrix/launcher/DesktopLauncher.h"

#include "pendrix/DialogPlatform.h"
#include "platform/pendrix/launcher/DesktopEntry.h"
#include "platform/pendrix/launcher/MimeAssociations.h"
#include "platform/pendrix/launcher/SettingsPages.h"
#include "platform/pendrix/launcher/ShellWords.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

namespace Pendrix {

namespace {

// A program as the command names it: its path, or why there is none.
struct Program {
    QString path;
    std::uint32_t error = 0;
};

// A name with a '/' is a path (relative to the working folder); a bare name
// is looked up in $PATH, where a file that is there but not executable is
// remembered in case no executable one follows.
Program findProgram(const QString& name, const QString& folder)
{
    const auto judge = [](const QFileInfo& file) -> Program {
        if (!file.isFile())
            return {{}, ERROR_FILE_NOT_FOUND};
        if (!file.isExecutable())
            return {{}, ERROR_ACCESS_DENIED};
        return {file.absoluteFilePath(), 0};
    };
    if (name.contains(u'/'))
        return judge(QFileInfo(QDir(folder), name));
    Program found{{}, ERROR_FILE_NOT_FOUND};
    for (const QString& dir : qEnvironmentVariable("PATH").split(u':', Qt::SkipEmptyParts)) {
        const Program candidate = judge(QFileInfo(QDir(dir), name));
        if (candidate.error == 0)
            return candidate;
        if (candidate.error == ERROR_ACCESS_DENIED)
            found = candidate;
    }
    return found;
}

// "scheme:..." with a scheme of two characters or more.
bool isUrl(const QString& text)
{
    static const QRegularExpression url(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return url.match(text).hasMatch();
}

// The whole line as one path: unquoted when the user quoted it.
QString asOnePath(const QString& commandLine)
{
    const QStringList words = ShellWords::split(commandLine);
    return words.size() == 1 ? words.front() : commandLine.trimmed();
}

QString currentOr(const QString& folder)
{
    return folder.isEmpty() ? QDir::currentPath() : folder;
}

} // namespace

std::uint32_t DesktopLauncher::start(const QString& commandLine, const QString& folder, bool folderFromCommand)
{
    if (SettingsPages::isControlPanel(commandLine))
        return startSettingsPage(commandLine);
    const QString path = asOnePath(commandLine);
    if (isUrl(path))
        return open(path, folder, false);
    // A whole line that names a program runs it, spaces in its name and all.
    const QFileInfo file(QDir(currentOr(folder)), path);
    if (path.isEmpty() || !file.exists())
        return run(ShellWords::split(commandLine), folder, folderFromCommand);
    if (file.isFile() && file.isExecutable())
        return run({file.absoluteFilePath()}, folder, folderFromCommand);
    return open(file.absoluteFilePath(), folder, folderFromCommand);
}

QString DesktopLauncher::errorText(std::uint32_t result)
{
    switch (result) {
    case ERROR_FILE_NOT_FOUND:
        return QCoreApplication::translate("DesktopLauncher", "The program or file cannot be found.");
    case ERROR_PATH_NOT_FOUND:
        return QCoreApplication::translate("DesktopLauncher", "The working folder cannot be found.");
    case ERROR_ACCESS_DENIED:
        return QCoreApplication::translate("DesktopLauncher", "The program may not be run: it is not executable.");
    case ERROR_BAD_FORMAT:
        return QCoreApplication::translate("DesktopLauncher", "The system cannot run this program.");
    case SE_ERR_NOASSOC:
        return QCoreApplication::translate("DesktopLauncher", "No application is set to open this.");
    default:
        return QCoreApplication::translate("DesktopLauncher", "The command cannot be started.");
    }
}

// The first command of the table whose program is installed.
std::uint32_t DesktopLauncher::startSettingsPage(const QString& commandLine)
{
    for (const QStringList& command : SettingsPages::commands(commandLine)) {
        const Program program = findProgram(command.front(), QDir::currentPath());
        if (program.error == 0)
            return startProgram(program.path, command.mid(1), QDir::currentPath());
    }
    return ERROR_FILE_NOT_FOUND;
}

// A file, folder or URL with the application for its type.
std::uint32_t DesktopLauncher::open(const QString& target, const QString& folder, bool folderFromCommand)
{
    const QUrl url = isUrl(target) ? QUrl(target) : QUrl::fromLocalFile(target);
    const QString mimeType = url.isLocalFile() ? QMimeDatabase().mimeTypeForFile(url.toLocalFile()).name()
                                               : QStringLiteral("x-scheme-handler/") + url.scheme().toLower();
    const QString application = MimeAssociations().applicationFor(mimeType);
    if (application.isEmpty())
        return SE_ERR_NOASSOC;
    const DesktopEntry entry(application);
    QString workingFolder = entry.workingFolder();
    if (workingFolder.isEmpty())
        workingFolder = folderFromCommand && url.isLocalFile() ? QFileInfo(url.toLocalFile()).absolutePath() : folder;
    return run(entry.command(url), workingFolder, false);
}

std::uint32_t DesktopLauncher::run(QStringList words, const QString& folder, bool folderFromCommand)
{
    if (words.isEmpty())
        return ERROR_FILE_NOT_FOUND;
    const QString workingFolder = currentOr(folder);
    const Program program = findProgram(words.takeFirst(), workingFolder);
    if (program.error != 0)
        return program.error;
    return startProgram(program.path, words, folderFromCommand ? QFileInfo(program.path).absolutePath() : workingFolder);
}

std::uint32_t DesktopLauncher::startProgram(const QString& program, const QStringList& arguments, const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return ERROR_PATH_NOT_FOUND;
    return QProcess::startDetached(program, arguments, folder) ? Started : ERROR_BAD_FORMAT;
}

} // namespace Pendrix
