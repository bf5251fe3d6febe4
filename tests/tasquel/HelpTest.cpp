/*
 * Checks that the tasquel binary's help agrees with itself and with the sources: the version line,
 * per-command help and its --help alias, the README's usage block, the man page the build writes,
 * and the bash completion script. readmeUsage() cuts the usage block out of README.md so that it
 * can be compared byte for byte with `tasquel help`. completions() runs the completion function in
 * a bash child with a made-up command line and returns what it offers.
 */
#include "CommandRun.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace Tasquel::Cli {

namespace {

// The first indented block after the README's "## tasquel" heading, without
// its indentation.
QString readmeUsage()
{
    QFile readme(QStringLiteral(TASQUEL_SOURCE_DIR "/README.md"));
    EXPECT_TRUE(readme.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(readme.readAll()).split(u'\n');
    // When the heading is missing, indexOf gives -1, both loops are skipped by their `at >= 0`
    // guards, and the result is a lone "\n".
    qsizetype at = lines.indexOf(QStringLiteral("## tasquel"));
    // Skips to the first line indented by four spaces, where the Markdown code block starts.
    while (at >= 0 && at < lines.size() && !lines.at(at).startsWith(QLatin1String("    ")))
        ++at;
    QStringList block;
    for (; at >= 0 && at < lines.size(); ++at) {
        const QString& line = lines.at(at);
        // Blank lines inside the block are kept; the first non-blank line without the indentation
        // ends it, and mid(4) turns a blank line into an empty one.
        if (!line.isEmpty() && !line.startsWith(QLatin1String("    ")))
            break;
        block.append(line.mid(4));
    }
    // Trailing blank lines are dropped and a single newline is added back, to match the final
    // newline of `tasquel help`.
    while (!block.isEmpty() && block.last().isEmpty())
        block.removeLast();
    return block.join(u'\n') + u'\n';
}

// What the completion function offers for `words`, the last being the one
// being written.
QStringList completions(const QStringList& words)
{
    // In bash -c, $0 is "bash" and $1 is the completion file; after sourcing and shift, the words
    // fill COMP_WORDS and COMP_CWORD points at the last one. For {"tasquel", "up"} that gives
    // COMP_CWORD=1. Each COMPREPLY entry is printed on a line of its own.
    const QStringList arguments{QStringLiteral("-c"),
                                QStringLiteral("source \"$1\"; shift; COMP_WORDS=(\"$@\"); "
                                               "COMP_CWORD=$(($# - 1)); _tasquel; "
                                               "printf '%s\\n' \"${COMPREPLY[@]}\""),
                                QStringLiteral("bash"), QStringLiteral(TASQUEL_BASH_COMPLETION)};
    QProcess bash;
    bash.start(QStringLiteral("bash"), arguments + words);
    EXPECT_TRUE(bash.waitForFinished(-1));
    EXPECT_EQ(bash.exitCode(), 0) << bash.readAllStandardError().toStdString();
    // SkipEmptyParts turns an empty COMPREPLY into an empty list, which the `call --echo` case
    // expects.
    return QString::fromUtf8(bash.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

TEST(tasquelHelp, VersionPrintsTheProjectVersion)
{
    for (const char* word : {"--version", "version"}) {
        const CommandRun run = CommandRun::tasquel({word});
        EXPECT_EQ(run.exitCode, 0);
        // The version macro is a string literal, so the expected line is joined at compile time.
        EXPECT_EQ(run.out.toStdString(), "tasquel " TASQUEL_PROJECT_VERSION "\n");
    }
}

TEST(tasquelHelp, EachCommandHasItsHelpWithItsOptionsAndAnExample)
{
    struct HelpCase {
        const char* command;
        QStringList mentions;
        QStringList leavesOut;
    };
    // mentions must appear and leavesOut must not, so each command shows its own options and not
    // those of another.
    const HelpCase cases[] = {
        {"update", {"tasquel update --odbc CONN [OPTION]... FILE...", "--encoding NAME", "--check", "--format=json",
                    "--echo-sql=changes", "--on-error"}, {"--dest-odbc", "ARG  "}},
        {"create", {"--sql TEXT", "--lock-timeout S", "--dry-run"}, {"ARG  "}},
        {"sync", {"--dest-odbc CONN", "--echo-sql", "--password-env"}, {"--encoding"}},
        {"copy", {"SOURCE_TABLE DEST_TABLE", "--format=json"}, {"--lock-timeout"}},
        {"call", {"METHOD [ARG]...", "--odbc CONN  opens CONN", "--answers=LIST"}, {"--echo-sql"}},
        {"methods", {"tasquel methods"}, {"--odbc"}},
    };
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(c.command);
        const CommandRun help = CommandRun::tasquel({"help", c.command});
        EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
        for (const QString& text : c.mentions)
            EXPECT_TRUE(help.out.contains(text)) << text.toStdString() << " not in:\n" << help.out.toStdString();
        for (const QString& text : c.leavesOut)
            EXPECT_FALSE(help.out.contains(text)) << text.toStdString() << " in:\n" << help.out.toStdString();
        EXPECT_TRUE(help.out.contains(QStringLiteral("Example:\n  tasquel ") + c.command)) << help.out.toStdString();
        // `tasquel help X` and `tasquel X --help` must print the same text.
        EXPECT_EQ(CommandRun::tasquel({c.command, "--help"}).out, help.out);
    }
    // After METHOD every word is an argument, --help too.
    const CommandRun argument = CommandRun::tasquel({"call", "GetToken", "--help", ","});
    EXPECT_EQ(argument.exitCode, 0) << argument.err.toStdString();
    EXPECT_EQ(argument.json()["result"].toString(), "--help");

    const CommandRun unknown = CommandRun::tasquel({"help", "nosuch"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains("no help for 'nosuch'")) << unknown.err.toStdString();
}

TEST(tasquelHelp, TheReadmeShowsTheUsageTheBinaryPrints)
{
    const CommandRun help = CommandRun::tasquel({"help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(readmeUsage(), help.out) << "copy `tasquel help` into the README's usage block";
}

TEST(tasquelHelp, TheBuildWritesTheManPageFromTheUsage)
{
    QFile page(QStringLiteral(TASQUEL_MAN_PAGE));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << TASQUEL_MAN_PAGE;
    const QString text = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(text.startsWith(".TH TASQUEL 1 ")) << text.left(200).toStdString();
    for (const char* option : {"\\-\\-echo\\-sql=changes", "\\-\\-format=json", "\\-\\-odbc\\-env NAME",
                               "\\-\\-lock\\-timeout S", "FILE \\- is the script on standard input"})
        EXPECT_TRUE(text.contains(QLatin1String(option))) << option;
    // The page written at build time must equal what the binary prints for --man.
    EXPECT_EQ(text, CommandRun::tasquel({"--man"}).out);
    // No line may start a roff request by accident.
    for (const QString& line : text.split(u'\n')) {
        if (line.startsWith(u'.')) {
            // Any line starting with a dot must be one of these requests, so text that happens to
            // begin with a dot is never read as one.
            EXPECT_TRUE(QRegularExpression("^\\.(TH|SH|TP|B|nf|fi|br)( |$)").match(line).hasMatch())
                << line.toStdString();
        }
    }
}

TEST(tasquelHelp, BashCompletionOffersCommandsOptionsAndFiles)
{
    struct CompletionCase {
        QStringList words;
        QStringList expected;
    };
    const CompletionCase cases[] = {
        {{"tasquel", "up"}, {"update"}},
        {{"tasquel", "--v"}, {"--version"}},
        {{"tasquel", "help", "sy"}, {"sync"}},
        {{"tasquel", "update", "--ch"}, {"--check"}},
        {{"tasquel", "update", "--dry-run", "--lock"}, {"--lock-timeout"}},
        {{"tasquel", "copy", "--dest"}, {"--dest-odbc"}},
        {{"tasquel", "call", "--echo"}, {}},
        {{"tasquel", "update", TASQUEL_EXAMPLES_DIR "/ventas-v"},
         {TASQUEL_EXAMPLES_DIR "/ventas-v1.sql", TASQUEL_EXAMPLES_DIR "/ventas-v2.sql"}},
    };
    for (const CompletionCase& c : cases) {
        SCOPED_TRACE(c.words.join(u' ').toStdString());
        QStringList offered = completions(c.words);
        // The offers are sorted because their order is not part of the check.
        offered.sort();
        EXPECT_EQ(offered, c.expected);
    }
    // sync offers many options after "--", so only one of them is checked.
    EXPECT_TRUE(completions({"tasquel", "sync", "--"}).contains("--on-error"));
}

} // namespace Tasquel::Cli
