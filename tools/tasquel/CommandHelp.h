#pragma once

#include <QString>
#include <QStringList>

namespace Tasquel::Cli {

// The help of each command, drawn from the one usage text of CommandLine so
// that `tasquel help`, `tasquel help COMMAND`, `COMMAND --help`, the man
// page and the shell completion never tell different stories. The usage
// text is read by its layout: a synopsis line per command ("  tasquel NAME
// ..."), option entries that start "  --name" with their lines after them
// indented further, and the block of options for every command after the
// line "Every command but methods and help:".
class CommandHelp {
public:
    // Every command, in the order the help lists them.
    static QStringList commandNames();
    // The help of `command`; throws CommandError for a command there is none.
    static QString forCommand(const QString& command);
    // The options `command` takes, each "--name", for completion.
    static QStringList optionNames(const QString& command);
    // One sentence on what `command` does.
    static QString summary(const QString& command);
    static QString example(const QString& command);
    // The version given to the build: "tasquel 1.0".
    static QString version();

private:
    struct Entry;
    static const Entry* entry(const QString& command);
    // The usage lines that show how `command` is written.
    static QStringList synopsis(const QString& command);
    // The usage text's entries for `option` ("--echo-sql" has two), with
    // their continuation lines.
    static QString optionEntry(const QString& option);
    // The entries for every command, as the usage text has them.
    static QString commonOptions();
};

} // namespace Tasquel::Cli
