#pragma once

#include <QString>

class QFile;

namespace Tasquel::Cli {

// Where a connection string or a password comes from when it must not stand
// on the command line, where every user of the machine can read it (ps): an
// environment variable, or a file that only its owner may read.
class SecretSource {
public:
    // The variable's value. Throws CommandError when it is not set.
    static QString fromEnvironment(const QString& variable, const QString& option);
    // The file's text without its final line break. Throws CommandError when
    // it cannot be read, or when its group or others may read it.
    static QString fromFile(const QString& path, const QString& option);
    // Throws CommandError when the group or others may read the open `file`.
    static void requireOwnerOnly(const QFile& file, const QString& path, const QString& option);
};

} // namespace Tasquel::Cli
