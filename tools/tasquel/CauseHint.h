#pragma once

#include <QString>
#include <optional>

namespace Tasquel::Cli {

// Short English lines that name the cause of a failure the library is about
// to report in its own (Spanish) words, where the tool can see the cause
// beforehand. They add to the library's texts, which callers may match, and
// never replace them.
class CauseHint {
public:
    // Of a script or statement file: missing, or a directory.
    static std::optional<QString> forScriptFile(const QString& path);
    // Of a connection string from which the library reads the database it
    // changes: one without a DATABASE key.
    static std::optional<QString> forDatabaseKey(const QString& command, const QString& connectionString);
    // Of call: a method that takes a connection while none was given.
    static QString forMissingConnection(const QString& method);
};

} // namespace Tasquel::Cli
