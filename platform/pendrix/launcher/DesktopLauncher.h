#pragma once

#include "pendrix/PendrixExport.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace Pendrix {

// Results of a start besides those of DialogPlatform.h: the program exists
// but may not be run, and a file or URL that no application opens.
//@{
constexpr std::uint32_t ERROR_ACCESS_DENIED = 5;
constexpr std::uint32_t SE_ERR_NOASSOC = 31;
//@}

// Starts a command line the way the desktop's launcher does, without a
// shell and without waiting:
// - a control-panel line (SettingsPages) starts the desktop's settings page;
// - a URL (scheme:..., file: URLs included) or the path of an existing file
//   or folder that is not itself a program opens with the application that
//   MimeAssociations finds for its type (URL schemes as
//   x-scheme-handler/<scheme>);
// - anything else is a program and its arguments, split by ShellWords, the
//   program looked up in $PATH unless it has a '/'.
// Answers Started or an error (at most WINEXEC_LAST_ERROR):
// ERROR_FILE_NOT_FOUND for an empty line, a program that is not there or a
// settings page no installed program shows; ERROR_PATH_NOT_FOUND for a
// working folder that is not there; ERROR_ACCESS_DENIED for a program that
// is not executable; ERROR_BAD_FORMAT for one the system refuses to run
// (no interpreter line, wrong architecture); SE_ERR_NOASSOC for a file or
// URL that no application opens.
class PENDRIX_EXPORT DesktopLauncher {
public:
    static constexpr std::uint32_t Started = 33;

    // `folder` is the working folder (empty: the current one);
    // folderFromCommand starts the program in the folder of the program or
    // file the command names instead.
    static std::uint32_t start(const QString& commandLine, const QString& folder = {},
                               bool folderFromCommand = false);
    // What went wrong, for the user.
    static QString errorText(std::uint32_t result);

private:
    static std::uint32_t startSettingsPage(const QString& commandLine);
    static std::uint32_t open(const QString& target, const QString& folder, bool folderFromCommand);
    static std::uint32_t run(QStringList words, const QString& folder, bool folderFromCommand);
    static std::uint32_t startProgram(const QString& program, const QStringList& arguments, const QString& folder);
};

} // namespace Pendrix
