#pragma once

#include <QString>
#include <QStringList>

namespace Pendrix {

// A command line split into words as a POSIX shell splits it, and nothing
// more: blanks separate words; '...' keeps everything literally; "..." keeps
// everything but a backslash before " \ $ ` or a line break; a backslash
// outside quotes keeps the next character. Nothing is expanded ($HOME stays
// as it is) and ; | & < > are ordinary characters, since no shell runs the
// command. An unclosed quote runs to the end of the line. The same rules
// read the Exec line of a desktop entry, whose quoting is their subset.
class ShellWords {
public:
    static QStringList split(const QString& commandLine);
};

} // namespace Pendrix
