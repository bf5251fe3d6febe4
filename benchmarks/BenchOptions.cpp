/*
 * Defines the benchmark's command line and reads it into BenchOptions. addOptions registers every
 * option with its default. parse lets QCommandLineParser handle --help and unknown options, then
 * converts each value and checks how the options combine. Any value it cannot read prints the
 * message and the full help and exits with status 2, so a caller only ever receives a filled
 * BenchOptions.
 */
#include "BenchOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace Tasquel::Bench {

namespace {

[[noreturn]] void usageError(const QCommandLineParser& parser, const QString& message)
{
    // The message, a blank line and the help text go to stderr, and exit status 2 marks a usage
    // error.
    std::fprintf(stderr, "%s\n\n%s", qUtf8Printable(message), qUtf8Printable(parser.helpText()));
    std::exit(2);
}

template <class Number>
QList<Number> numberList(const QCommandLineParser& parser, const QString& option)
{
    QList<Number> numbers;
    // Values are separated by commas and empty items are skipped, so "100,,1000" gives two numbers
    // and an empty value gives an empty list.
    for (const QString& item : parser.value(option).split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        // Each item is read as a double and then cast, so "2.9" for an int option becomes 2. A
        // negative value or "abc" exits with usage.
        const double value = item.trimmed().toDouble(&ok);
        if (!ok || value < 0)
            usageError(parser, QStringLiteral("--%1: not a number: %2").arg(option, item));
        numbers.append(Number(value));
    }
    return numbers;
}

template <class Number>
Number number(const QCommandLineParser& parser, const QString& option)
{
    const QList<Number> numbers = numberList<Number>(parser, option);
    // An option that takes one number fails when given a list or nothing at all; for example,
    // "--rounds 3,4" holds two numbers.
    if (numbers.size() != 1)
        usageError(parser, QStringLiteral("--%1 takes one number").arg(option));
    return numbers.first();
}

// An option with a value; the help shows its default, which a parser does
// not do by itself.
QCommandLineOption valueOption(const char* name, const QString& description, const char* valueName,
                               const QString& defaultValue)
{
    // An empty default adds nothing, so the keep-files description ends without a Default note.
    const QString shownDefault = defaultValue.isEmpty() ? QString() : QStringLiteral(" Default: %1.").arg(defaultValue);
    return QCommandLineOption(QLatin1String(name), description + shownDefault, QLatin1String(valueName), defaultValue);
}

void addOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral(
        "Times the structure update from scripts against the mariadb client replaying the same statements, "
        "the cutting of large scripts and the conversion of statements with many literals."));
    parser.addHelpOption();
    parser.addOptions({
        valueOption("tables", QStringLiteral("Table counts of the update scripts."), "list",
                    QStringLiteral("100,1000,3000")),
        valueOption("rounds",
                    QStringLiteral("Interleaved rounds of ours and the replay for each table count and scenario; "
                                   "the medians count."),
                    "n", QStringLiteral("3")),
        valueOption("large-rounds",
                    QStringLiteral("Rounds for %1 tables or more, where one round of the three scenarios takes "
                                   "minutes.")
                        .arg(BenchOptions::largeTables),
                    "n", QStringLiteral("1")),
        valueOption("cut-size-mb", QStringLiteral("Size of the large script cut on its own; 0 for none."), "mb",
                    QStringLiteral("5")),
        valueOption("compare-cut-mb",
                    QStringLiteral("Sizes cut both by the script cutter and the naive way, compared."), "list",
                    QStringLiteral("0.1,0.25,0.5")),
        valueOption("cut-repeats", QStringLiteral("Runs of each cut and conversion; the best counts."), "n", QStringLiteral("3")),
        valueOption("seed", QStringLiteral("Seed of the generated scripts."), "n", QStringLiteral("20240601")),
        // Defaults from the environment stay out of the help: the connection
        // string holds a password.
        {QStringLiteral("odbc"), QStringLiteral("Connection string of the server, by default $TASQUEL_TEST_ODBC."),
         QStringLiteral("string"), qEnvironmentVariable("TASQUEL_TEST_ODBC")},
        {QStringLiteral("socket"),
         QStringLiteral("Socket for the client as root, by default $TASQUEL_TEST_SOCKET; when empty the client "
                        "uses TCP with the user of the connection string."),
         QStringLiteral("path"), qEnvironmentVariable("TASQUEL_TEST_SOCKET")},
        valueOption("client", QStringLiteral("The command-line client."), "program", QStringLiteral("mariadb")),
        valueOption("database", QStringLiteral("Database dropped and created for every run."), "name",
                    QStringLiteral("tq_bench")),
        valueOption("keep-files", QStringLiteral("Write the scripts and sent statements here and keep them."),
                    "folder", QString()),
        {QStringLiteral("skip-update"), QStringLiteral("Leave out the structure update (no server needed).")},
        {QStringLiteral("skip-cut"), QStringLiteral("Leave out the script cutting and the statement conversion.")},
    });
}

} // namespace

BenchOptions BenchOptions::parse(const QCoreApplication& application)
{
    QCommandLineParser parser;
    addOptions(parser);
    // process handles --help and unknown options itself and exits before any value is read.
    parser.process(application);
    BenchOptions options;
    options.tableCounts = numberList<int>(parser, QStringLiteral("tables"));
    options.rounds = number<int>(parser, QStringLiteral("rounds"));
    options.largeRounds = number<int>(parser, QStringLiteral("large-rounds"));
    // Both round counts must be at least 1, while cut-repeats and the size options accept 0.
    if (options.rounds < 1 || options.largeRounds < 1)
        usageError(parser, QStringLiteral("--rounds and --large-rounds take at least 1"));
    options.comparedCutSizesMb = numberList<double>(parser, QStringLiteral("compare-cut-mb"));
    options.cutSizeMb = number<double>(parser, QStringLiteral("cut-size-mb"));
    options.cutRepeats = number<int>(parser, QStringLiteral("cut-repeats"));
    // The seed passes through a double, which holds every 32-bit value exactly, before the cast to
    // quint32.
    options.seed = number<quint32>(parser, QStringLiteral("seed"));
    options.connectionString = parser.value(QStringLiteral("odbc"));
    options.socket = parser.value(QStringLiteral("socket"));
    options.client = parser.value(QStringLiteral("client"));
    options.database = parser.value(QStringLiteral("database"));
    options.folder = parser.value(QStringLiteral("keep-files"));
    options.skipUpdate = parser.isSet(QStringLiteral("skip-update"));
    options.skipCut = parser.isSet(QStringLiteral("skip-cut"));
    // A server connection is required only when the structure update runs. With --skip-update, the
    // cut benchmarks run without a server.
    if (!options.skipUpdate && options.connectionString.isEmpty())
        usageError(parser, QStringLiteral("No server: set TASQUEL_TEST_ODBC or --odbc, or give --skip-update."));
    return options;
}

} // namespace Tasquel::Bench
