/*
 * The entries table holds what the usage text cannot (summary, example, which options each command
 * describes); the rest is cut out of CommandLine::usage() by its layout, so a change to that
 * text's indentation or head lines changes the help and the completion too. forCommand assembles
 * the synopsis, summary, option entries, common block and example; optionNames collects the names
 * completion offers.
 */
#include "CommandHelp.h"

#include "CommandError.h"
#include "CommandLine.h"

#include <QRegularExpression>

#include <algorithm>
#include <iterator>

namespace Tasquel::Cli {

struct CommandHelp::Entry {
    const char* name;
    const char* summary;
    // Its own options described in the usage text, besides those of every
    // command.
    QStringList options;
    // Options the synopsis shows, which completion offers too.
    QStringList synopsisOptions;
    // Whether the help adds the block of options for every command, and completion its names.
    bool takesCommonOptions;
    const char* example;
};

namespace {

// Must equal the usage text's head line exactly; otherwise commonOptions finds nothing.
const QString commonHead = QStringLiteral("Every command but methods and help:");

// "  --name ..." or, for call's arguments, "  ARG ...".
bool startsEntry(const QString& line)
{
    // Two spaces, then "--" and a lowercase letter, or capitals and a space: "  --odbc CONN" and "
    // ARG  ..." start entries, "  tasquel ..." does not.
    static const QRegularExpression start(QStringLiteral("^  (--[a-z]|[A-Z]+ )"));
    return start.match(line).hasMatch();
}

bool continuesEntry(const QString& line)
{
    // Continuation lines are indented three spaces or more, so a blank line or the next two-space
    // entry ends an entry.
    return line.startsWith(QLatin1String("   ")) && !startsEntry(line);
}

// The option names an entry's first line introduces: "--odbc-env NAME,
// --odbc-file FILE" names two.
QStringList namesIn(const QString& firstLine)
{
    static const QRegularExpression name(QStringLiteral("(?:^|[ ,])(--[a-z][a-z-]*)"));
    // The head is the text before the first three-space gap: "  --host H, --port P, ..." yields
    // all its names, "  --on-error=ask|stop..." yields "--on-error" since a name stops at "=", and
    // "ARG" comes back whole.
    const QString head = firstLine.section(QStringLiteral("   "), 0, 0).trimmed();
    if (!head.startsWith(QLatin1String("--")))
        return {head.section(u' ', 0, 0)};
    QStringList names;
    for (auto it = name.globalMatch(head); it.hasNext();)
        names.append(it.next().captured(1));
    return names;
}

} // namespace

const CommandHelp::Entry* CommandHelp::entry(const QString& command)
{
    static const QStringList structure{"--echo-sql", "--dry-run", "--check", "--format"};
    // options feed the help's Options section through optionEntry (call lists ARG, so its entry is
    // shown); synopsisOptions feed only completion.
    static const Entry entries[] = {
        {"update", "brings the database of CONN into step with the CREATE TABLE statements of each FILE, in order",
         structure + QStringList{"--encoding", "--lock-timeout"}, {"--odbc"}, true,
         "tasquel update --odbc-env TASQUEL_ODBC --check examples/ventas-v2.sql"},
        {"create", "brings one table into step with one CREATE TABLE statement",
         structure + QStringList{"--encoding", "--lock-timeout"}, {"--odbc", "--sql", "--file"}, true,
         "tasquel create --odbc-env TASQUEL_ODBC --sql 'CREATE TABLE notas (id INT NOT NULL, PRIMARY KEY (id))'"},
        {"sync", "brings DEST_TABLE into step with SOURCE_TABLE", structure, {"--odbc", "--dest-odbc"}, true,
         "tasquel sync --odbc-env TASQUEL_ODBC clientes clientes_copia"},
        {"copy", "creates DEST_TABLE like SOURCE_TABLE unless it exists", structure, {"--odbc", "--dest-odbc"}, true,
         "tasquel copy --odbc-env TASQUEL_ODBC clientes clientes_copia"},
        {"call", "runs one method of nkMySQL and prints one line of JSON", {"ARG", "--odbc", "--by-name"}, {}, true,
         "tasquel call GetToken 'a;b;c' ';'"},
        {"methods", "lists the methods and their parameters", {}, {}, false, "tasquel methods"},
        {"help", "shows the usage, or the help of COMMAND", {}, {}, false, "tasquel help update"},
        {"version", "shows the version", {}, {}, false, "tasquel --version"},
    };
    const auto found = std::find_if(std::begin(entries), std::end(entries),
                                    [&](const Entry& e) { return command == QLatin1String(e.name); });
    return found == std::end(entries) ? nullptr : found;
}

QStringList CommandHelp::commandNames()
{
    // Must name the same commands as entries; BashCompletion writes its arms in this order.
    return {"update", "create", "sync", "copy", "call", "methods", "help", "version"};
}

QString CommandHelp::forCommand(const QString& command)
{
    const Entry* found = entry(command);
    if (!found)
        throw CommandError(QStringLiteral("no help for '%1': the commands are %2")
                               .arg(command, commandNames().join(QStringLiteral(", "))));
    QStringList sections{QStringLiteral("usage:\n") + synopsis(command).join(u'\n'),
                         command + u' ' + QLatin1String(found->summary) + u'.'};
    QStringList own;
    for (const QString& option : found->options) {
        const QString described = optionEntry(option);
        // An option the usage text does not describe yields nothing and is skipped; the same text
        // is not added twice.
        if (!described.isEmpty() && !own.contains(described))
            own.append(described);
    }
    if (!own.isEmpty())
        sections += QStringLiteral("Options:\n") + own.join(u'\n');
    if (found->takesCommonOptions)
        sections += QStringLiteral("Options of every command:\n") + commonOptions();
    sections += QStringLiteral("Example:\n  ") + QLatin1String(found->example);
    return sections.join(QStringLiteral("\n\n")) + u'\n';
}

QStringList CommandHelp::optionNames(const QString& command)
{
    const Entry* found = entry(command);
    if (!found)
        return {};
    // removeDuplicates keeps each first occurrence, so synopsis options lead.
    QStringList names = found->synopsisOptions + found->options;
    if (found->takesCommonOptions) {
        for (const QString& line : commonOptions().split(u'\n')) {
            if (startsEntry(line))
                names += namesIn(line);
        }
    }
    names.append(QStringLiteral("--help"));
    names.removeDuplicates();
    // Call's ARG is a word of its own, not an option to complete.
    return names.filter(QRegularExpression(QStringLiteral("^--")));
}

QString CommandHelp::summary(const QString& command)
{
    const Entry* found = entry(command);
    return found ? QLatin1String(found->summary) : QString();
}

QString CommandHelp::example(const QString& command)
{
    const Entry* found = entry(command);
    return found ? QLatin1String(found->example) : QString();
}

QString CommandHelp::version()
{
    // TASQUEL_VERSION must be a string literal, joined to the text at compile time.
    return QStringLiteral("tasquel " TASQUEL_VERSION);
}

QStringList CommandHelp::synopsis(const QString& command)
{
    QStringList lines;
    // The command is escaped and must be followed by a space or the line's end, so "  tasquel sync
    // --odbc ..." matches sync and no longer name would.
    const QRegularExpression head(QStringLiteral("^  tasquel %1( |$)").arg(QRegularExpression::escape(command)));
    for (const QString& line : CommandLine::usage().split(u'\n')) {
        if (head.match(line).hasMatch())
            lines.append(line);
    }
    // version has no such line (its usage reads "tasquel --version"), so it gets "  tasquel
    // version".
    if (lines.isEmpty())
        lines.append(QStringLiteral("  tasquel ") + command);
    return lines;
}

QString CommandHelp::optionEntry(const QString& option)
{
    const QStringList lines = CommandLine::usage().split(u'\n');
    QStringList described;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Every entry naming the option is kept, each with its continuation lines; i moves past
        // those lines.
        if (!startsEntry(lines.at(i)) || !namesIn(lines.at(i)).contains(option))
            continue;
        described.append(lines.at(i));
        while (i + 1 < lines.size() && continuesEntry(lines.at(i + 1)))
            described.append(lines.at(++i));
    }
    return described.join(u'\n');
}

QString CommandHelp::commonOptions()
{
    const QString usage = CommandLine::usage();
    const qsizetype start = usage.indexOf(commonHead);
    if (start < 0)
        return QString();
    // The +1 skips the newline after the head; the block ends at the next blank line, or at the
    // text's end.
    const qsizetype from = start + commonHead.size() + 1;
    const qsizetype end = usage.indexOf(QStringLiteral("\n\n"), from);
    return usage.mid(from, end < 0 ? -1 : end - from);
}

} // namespace Tasquel::Cli
