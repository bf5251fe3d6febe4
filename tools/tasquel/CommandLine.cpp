/*
 * parse dispatches on the first word: help, version and the build's --man and --bash-completion
 * return at once, while call and the structure commands run an option loop whose shared readOption
 * tries client flags, structure flags and then valued options. After the loop, addClientConnection
 * may add a connection named by client options or ~/.my.cnf, structure commands are checked by
 * requireStructureForm, and withConnectionSettings then asks for a password and writes PWD into
 * each connection string. usage() is the one text CommandHelp cuts help and completion from, so
 * its layout is read by other code.
 */
#include "CommandLine.h"

#include "ArgumentConverter.h"
#include "CommandError.h"
#include "PasswordPrompt.h"
#include "SecretSource.h"
#include "ServerUrl.h"

#include "tasquel/ConnectionString.h"
#include "tasquel/ScratchTableLock.h"

#include <algorithm>
#include <iterator>

namespace Tasquel::Cli {

namespace {

// Appended to usage errors, after a line break.
const QString seeHelp = QStringLiteral("\n(tasquel help shows the usage)");

// How each structure command is written: its name, how many words besides
// options it takes, and its usage line.
struct StructureForm {
    CommandLine::Command command;
    const char* name;
    // Words besides options: exact for sync and copy; for update 1 means one or more, which
    // requireStructureForm checks; create has 0 because its statement comes from --sql or --file.
    qsizetype arguments;
    const char* usage;
};

// Looked up by command and by name; a command is a structure command exactly when it appears here.
const StructureForm structureForms[] = {
    // update takes one FILE or more.
    {CommandLine::Command::Update, "update", 1, "tasquel update --odbc CONN [OPTION]... FILE..."},
    {CommandLine::Command::Create, "create", 0, "tasquel create --odbc CONN (--sql TEXT | --file FILE) [OPTION]..."},
    {CommandLine::Command::Sync, "sync", 2,
     "tasquel sync --odbc CONN [--dest-odbc CONN] [OPTION]... SOURCE_TABLE DEST_TABLE"},
    {CommandLine::Command::Copy, "copy", 2,
     "tasquel copy --odbc CONN [--dest-odbc CONN] [OPTION]... SOURCE_TABLE DEST_TABLE"},
};

const StructureForm* structureForm(CommandLine::Command command)
{
    const auto found = std::find_if(std::begin(structureForms), std::end(structureForms),
                                    [&](const StructureForm& form) { return form.command == command; });
    return found == std::end(structureForms) ? nullptr : found;
}

const StructureForm* structureForm(const QString& name)
{
    const auto found = std::find_if(std::begin(structureForms), std::end(structureForms),
                                    [&](const StructureForm& form) { return name == QLatin1String(form.name); });
    return found == std::end(structureForms) ? nullptr : found;
}

// Only the top level sees "help" and "-h"; inside the option loops only words starting "--" reach
// this test, so there only "--help" counts.
bool isHelp(const QString& word)
{
    return word == QLatin1String("help") || word == QLatin1String("--help") || word == QLatin1String("-h");
}

// Flags only structure commands take; readFlag matches them by the text before any "=".
bool isFlagName(const QString& option)
{
    return option == QLatin1String("--echo-sql") || option == QLatin1String("--dry-run")
           || option == QLatin1String("--check");
}

// "--name=value" or "--name value": the option's name and its value.
std::pair<QString, QString> splitOption(const QStringList& words, qsizetype& index)
{
    // "--odbc=DSN=x;UID=u" splits at the first "=" into "--odbc" and "DSN=x;UID=u". Without "=",
    // the next word is the value and index moves onto it, so the caller's index + 1 skips both.
    const QString& word = words.at(index);
    const qsizetype equals = word.indexOf(u'=');
    if (equals >= 0)
        return {word.left(equals), word.mid(equals + 1)};
    if (index + 1 >= words.size())
        throw CommandError(word + QStringLiteral(" needs a value") + seeHelp);
    return {word, words.at(++index)};
}

bool formatIsJson(const QString& value)
{
    // Exact and case-sensitive: "JSON" is refused.
    if (value != QLatin1String("json") && value != QLatin1String("text"))
        throw CommandError(QStringLiteral("--format: '%1' is neither text nor json").arg(value));
    return value == QLatin1String("json");
}

void setOnce(std::optional<QString>& slot, const QString& option, const QString& value)
{
    // A repeat throws even with the same value.
    if (slot)
        throw CommandError(option + QStringLiteral(" given twice"));
    slot = value;
}

} // namespace

CommandLine CommandLine::parse(const QStringList& words)
{
    if (words.isEmpty())
        throw CommandError(QStringLiteral("no command given") + seeHelp);
    const QString& command = words.first();
    // "help update" and "--help update" give update's help; "help" alone gives an empty topic.
    if (isHelp(command))
        return help(words.size() > 1 ? words.at(1) : QString());
    if (command == QLatin1String("version") || command == QLatin1String("--version"))
        return CommandLine(Command::Version);
    // For the build, which makes the man page and the completion script.
    if (command == QLatin1String("--man"))
        return CommandLine(Command::ManPage);
    if (command == QLatin1String("--bash-completion"))
        return CommandLine(Command::BashCompletion);
    const bool plainCommand = command == QLatin1String("methods") || command == QLatin1String("version");
    // "methods --help" shows methods' help; methods with any other extra word falls through to the
    // unknown-command error, which quotes every word.
    if (plainCommand && words.size() == 2 && isHelp(words.at(1)))
        return help(command);
    if (command == QLatin1String("methods") && words.size() == 1)
        return CommandLine(Command::Methods);
    // withConnectionSettings runs only after parsing succeeded, so a usage error never prompts for
    // a password.
    if (command == QLatin1String("call"))
        return parseCall(words.mid(1)).withConnectionSettings();
    if (const StructureForm* form = structureForm(command))
        return parseStructure(form->command, words.mid(1)).withConnectionSettings();
    throw CommandError(QStringLiteral("unknown command '%1'").arg(words.join(u' ')) + seeHelp);
}

CommandLine CommandLine::help(const QString& topic)
{
    CommandLine line(Command::Help);
    line.helpTopic_ = topic;
    return line;
}

CommandLine CommandLine::parseCall(const QStringList& words)
{
    CommandLine line(Command::Call);
    qsizetype index = 0;
    // Options come only before METHOD: the first word not starting "--" is the method and every
    // later word is an argument, even "--odbc". "--" ends the options early. E.g. "call --odbc X
    // GetToken 'a;b;c' ';'" calls GetToken with two arguments.
    while (index < words.size() && words.at(index).startsWith(QLatin1String("--"))) {
        if (words.at(index) == QLatin1String("--")) {
            ++index;
            break;
        }
        if (isHelp(words.at(index)))
            return help(QStringLiteral("call"));
        if (words.at(index) == QLatin1String("--by-name")) {
            line.byName_ = true;
            ++index;
            continue;
        }
        index = line.readOption(words, index);
    }
    // Reached when only options, or nothing, follow call.
    if (index >= words.size())
        throw CommandError(QStringLiteral("call: the METHOD to call is missing") + seeHelp);
    line.method_ = words.at(index);
    line.arguments_ = words.mid(index + 1);
    // A call gets a client connection only when --host or the like names a server.
    line.addClientConnection();
    return line;
}

CommandLine CommandLine::parseStructure(Command command, const QStringList& words)
{
    CommandLine line(command);
    bool optionsEnded = false;
    qsizetype index = 0;
    while (index < words.size()) {
        const QString& word = words.at(index);
        // Options and table or file names may mix in any order; after "--" every word is a name,
        // even one starting "--".
        if (optionsEnded || !word.startsWith(QLatin1String("--"))) {
            line.arguments_.append(word);
            ++index;
        } else if (word == QLatin1String("--")) {
            optionsEnded = true;
            ++index;
        } else if (isHelp(word)) {
            // Any --help wins: "sync a --help" shows sync's help and the rest is ignored.
            return help(line.commandName());
        } else {
            index = line.readOption(words, index);
        }
    }
    // The client connection is added before the form check so that ~/.my.cnf can supply the one
    // connection the check demands.
    line.addClientConnection();
    line.requireStructureForm();
    return line;
}

// Returns the index of the next unread word. Flags are tested before splitOption, which would
// otherwise take the word after "--dry-run" as its value; "--echo-sql=changes" is caught by
// readFlag for the same reason. An option still unknown after the connection and structure options
// is named without its value.
qsizetype CommandLine::readOption(const QStringList& words, qsizetype index)
{
    if (words.at(index) == QLatin1String("--gui")) {
        gui_ = true;
        return index + 1;
    }
    if (clientOptions_.readFlag(words.at(index)))
        return index + 1;
    if (readFlag(words.at(index)))
        return index + 1;
    const auto [option, value] = splitOption(words, index);
    // Each --odbc appends a string; structure commands then accept exactly one. The last argument
    // is false here, for text typed on the command line, and true for --odbc-env and --odbc-file.
    if (option == QLatin1String("--odbc"))
        connectionStrings_.append(ServerUrl::connectionString(value, option, false));
    else if (option == QLatin1String("--url"))
        connectionStrings_.append(ServerUrl::parse(value, option, false).connectionString());
    else if (option == QLatin1String("--on-error"))
        setAnswerPolicy(option, AnswerPolicy::fromOnError(value));
    else if (option == QLatin1String("--answers"))
        setAnswerPolicy(option, AnswerPolicy::fromAnswers(value));
    else if (!readConnectionOption(option, value) && !readStructureOption(option, value))
        throw CommandError(QStringLiteral("unknown option '%1'").arg(option) + seeHelp);
    return index + 1;
}

bool CommandLine::readConnectionOption(const QString& option, const QString& value)
{
    // --password-env and --password-file fill one slot, so giving both throws "given twice";
    // timeouts take their last value. ClientOptions throws for --password itself instead of
    // returning false.
    if (option == QLatin1String("--odbc-env"))
        connectionStrings_.append(ServerUrl::connectionString(SecretSource::fromEnvironment(value, option), option, true));
    else if (option == QLatin1String("--odbc-file"))
        connectionStrings_.append(ServerUrl::connectionString(SecretSource::fromFile(value, option), option, true));
    else if (option == QLatin1String("--password-env"))
        setOnce(password_, option, SecretSource::fromEnvironment(value, option));
    else if (option == QLatin1String("--password-file"))
        setOnce(password_, option, SecretSource::fromFile(value, option));
    else if (option == QLatin1String("--connect-timeout"))
        timeouts_.connect = seconds(option, value);
    else if (option == QLatin1String("--read-timeout"))
        timeouts_.read = seconds(option, value);
    else if (option == QLatin1String("--write-timeout"))
        timeouts_.write = seconds(option, value);
    else if (!clientOptions_.readOption(option, value))
        return false;
    return true;
}

int CommandLine::seconds(const QString& option, const QString& value)
{
    bool number = false;
    // "-5" and "abc" are refused; 0 passes, which the usage text gives as no limit.
    const int seconds = value.toInt(&number);
    if (!number || seconds < 0)
        throw CommandError(QStringLiteral("%1: '%2' is not a number of seconds (0 or more)").arg(option, value));
    return seconds;
}

// Goes on when client options name a server, or when a structure command has no connection string
// yet: call without --host returns, update --odbc X returns, update with neither reads ~/.my.cnf,
// and update --odbc X --host h adds a second string that requireStructureForm then refuses.
void CommandLine::addClientConnection()
{
    // A structure command needs a connection: without --odbc, ~/.my.cnf alone
    // may name it. A call has none unless asked for.
    if (!clientOptions_.namesServer() && !(isStructureCommand() && connectionStrings_.isEmpty()))
        return;
    // A password given otherwise keeps the file's password out. When nothing is named nothing is
    // added, and the missing --odbc is reported later.
    if (const auto text = clientOptions_.connectionString(password_ || clientOptions_.passwordPrompt()))
        connectionStrings_.append(*text);
}

CommandLine CommandLine::withConnectionSettings() const
{
    // Works on a copy, so the parsed line stays as read.
    CommandLine line = *this;
    if (clientOptions_.passwordPrompt()) {
        // A prompt alongside --password-env or --password-file is refused instead of one silently
        // winning.
        if (password_)
            throw CommandError(QStringLiteral("--password-prompt: the password is given already"));
        line.password_ = PasswordPrompt::ask();
    }
    const std::optional<QString>& password = line.password_;
    const auto complete = [&](const QString& connectionString) {
        QString text = connectionString;
        // A CONN carrying its own PWD or PASSWORD keeps it; otherwise the common password is added
        // as PWD, e.g. "DSN=x;UID=u" with --password-env P gains PWD from P's value.
        const bool ownPassword = ConnectionString::value(text, QStringLiteral("PWD"))
                                 || ConnectionString::value(text, QStringLiteral("PASSWORD"));
        if (password && !ownPassword)
            text = ConnectionString::withPair(text, QStringLiteral("PWD"), *password);
        return text;
    };
    for (QString& connectionString : line.connectionStrings_)
        connectionString = complete(connectionString);
    if (line.destinationConnection_)
        line.destinationConnection_ = complete(*line.destinationConnection_);
    return line;
}

bool CommandLine::readFlag(const QString& word)
{
    // The name before any "=" is matched, so "--dry-run=x" is recognised as a flag and then
    // refused; for call these words go on to the valued options and end as unknown.
    if (!isStructureCommand() || !isFlagName(word.section(u'=', 0, 0)))
        return false;
    // Repeats are allowed; the last --echo-sql form wins.
    if (word == QLatin1String("--echo-sql=changes"))
        echo_ = Echo::Changes;
    else if (word.contains(u'='))
        throw CommandError(word.section(u'=', 0, 0) + QStringLiteral(" takes no value")
                           + (word.startsWith(QLatin1String("--echo-sql=")) ? QStringLiteral(" but changes")
                                                                             : QString()));
    else if (word == QLatin1String("--echo-sql"))
        echo_ = Echo::All;
    else if (word == QLatin1String("--dry-run"))
        dryRun_ = true;
    else
        check_ = true;
    return true;
}

bool CommandLine::readStructureOption(const QString& option, const QString& value)
{
    // --lock-timeout and --format keep their last value; the others may appear once.
    if (!isStructureCommand())
        return false;
    if (option == QLatin1String("--dest-odbc"))
        setOnce(destinationConnection_, option, ServerUrl::connectionString(value, option, false));
    else if (option == QLatin1String("--sql"))
        setOnce(sqlText_, option, value);
    else if (option == QLatin1String("--file"))
        setOnce(sqlFile_, option, value);
    else if (option == QLatin1String("--encoding"))
        setOnce(encoding_, option, value);
    else if (option == QLatin1String("--lock-timeout"))
        lockTimeout_ = seconds(option, value);
    else if (option == QLatin1String("--format"))
        jsonSummary_ = formatIsJson(value);
    else
        return false;
    return true;
}

void CommandLine::setAnswerPolicy(const QString& option, AnswerPolicy policy)
{
    // A second --on-error alone throws too: the policy is set at most once.
    if (answerPolicy_)
        throw CommandError(option + QStringLiteral(": say once how to answer failures, with either --on-error or "
                                                   "--answers"));
    answerPolicy_ = std::move(policy);
}

void CommandLine::requireStructureForm() const
{
    // Called only for structure commands, so the lookup is not null here. The checks run in order,
    // so a missing or repeated connection is reported first.
    const StructureForm& form = *structureForm(command_);
    const QString usageLine = QStringLiteral("\n  usage: ") + QLatin1String(form.usage);
    const QString name = QLatin1String(form.name);
    if (connectionStrings_.size() != 1)
        throw CommandError(name + QStringLiteral(": give the database with --odbc CONN, once") + usageLine);
    // Only sync and copy, the two-table commands, take a destination.
    if (destinationConnection_ && form.arguments != 2)
        throw CommandError(name + QStringLiteral(" takes no --dest-odbc") + usageLine);
    if ((sqlText_ || sqlFile_) && command_ != Command::Create)
        throw CommandError(name + QStringLiteral(" takes no --sql or --file") + usageLine);
    // Only a file read has an encoding; a statement given with --sql is text already.
    if (lockTimeout_ && command_ != Command::Update && command_ != Command::Create)
        throw CommandError(name + QStringLiteral(" takes no --lock-timeout: it uses no scratch table") + usageLine);
    // create --sql with --encoding is refused, as is encoding for sync and copy.
    if (encoding_ && command_ != Command::Update && !(command_ == Command::Create && sqlFile_))
        throw CommandError(name + QStringLiteral(" takes --encoding only with a file to read") + usageLine);
    // Both or neither fail alike, since the two has_value() results are compared for equality.
    if (command_ == Command::Create && sqlText_.has_value() == sqlFile_.has_value())
        throw CommandError(name + QStringLiteral(": give the statement with either --sql or --file") + usageLine);
    // update needs one word or more, the others exactly their count: "sync a" fails with "('a')",
    // no words with "(none)".
    const bool wordsFit = command_ == Command::Update ? !arguments_.isEmpty() : arguments_.size() == form.arguments;
    if (!wordsFit) {
        const QString given = arguments_.isEmpty() ? QStringLiteral("none") : u'\'' + arguments_.join(u' ') + u'\'';
        throw CommandError(QStringLiteral("%1: wrong number of words (%2)").arg(name, given) + usageLine);
    }
}

bool CommandLine::isStructureCommand() const
{
    return structureForm(command_) != nullptr;
}

QString CommandLine::commandName() const
{
    // An empty name for commands that are neither; parseStructure uses this as the help topic.
    if (const StructureForm* form = structureForm(command_))
        return QLatin1String(form->name);
    return command_ == Command::Call ? QStringLiteral("call") : QString();
}

QString CommandLine::usage()
{
    // CommandHelp reads this layout: synopsis lines start "  tasquel NAME", entries start at two
    // spaces with "--" or capitals and continue further indented, and the common block follows its
    // head line. The first .arg fills %1 and %2 with the tokens; each later .arg fills the lowest
    // number left, so %3 is the retry limit, %4 to %6 the timeouts, %7 the lock's default and %8
    // its table, wherever they stand in the text.
    return QStringLiteral(
               "usage:\n"
               "  tasquel update --odbc CONN [OPTION]... FILE...\n"
               "  tasquel create --odbc CONN (--sql TEXT | --file FILE) [OPTION]...\n"
               "  tasquel sync   --odbc CONN [--dest-odbc CONN] [OPTION]... SOURCE_TABLE DEST_TABLE\n"
               "  tasquel copy   --odbc CONN [--dest-odbc CONN] [OPTION]... SOURCE_TABLE DEST_TABLE\n"
               "  tasquel call [--odbc CONN]... [--by-name] [--on-error=WHAT | --answers=LIST] METHOD [ARG]...\n"
               "  tasquel methods      list the methods and their parameters\n"
               "  tasquel help [COMMAND]  show this text, or COMMAND's options and an example\n"
               "  tasquel --version    show the version\n"
               "\n"
               "update brings the database of CONN into step with FILE, a script of CREATE TABLE\n"
               "statements: missing tables are created, existing ones gain the script's columns and\n"
               "indexes; no column is dropped. create does the same for one CREATE TABLE statement\n"
               "and refuses any other. sync brings DEST_TABLE into step with SOURCE_TABLE; copy\n"
               "creates DEST_TABLE like SOURCE_TABLE unless it exists. Both work on CONN, or from\n"
               "CONN to the --dest-odbc connection. On a server with lower_case_table_names=0,\n"
               "update and create refuse, before any change, tables whose names have capitals.\n"
               "Several FILEs are applied in order; the first that cannot run stops the rest.\n"
               "FILE - is the script on standard input (also for create --file -).\n"
               "\n"
               "  --echo-sql   prints every statement sent, each followed by a line holding only \";\".\n"
               "  --echo-sql=changes\n"
               "               prints only the statements that create or alter a table.\n"
               "  --dry-run    changes no table: statements that would create or alter one are\n"
               "               printed after \"-- not sent (dry run)\" instead of sent.\n"
               "  --check      a dry run that exits with 3 when the database differs.\n"
               "  --format=json\n"
               "               ends with one JSON object on standard output: the tables created,\n"
               "               altered and unchanged, statements sent, changes, failures, exit status.\n"
               "  --encoding NAME\n"
               "               reads FILE of update and create in NAME (e.g. windows-1252) instead of\n"
               "               the code page of the locale; a byte-order mark names its own encoding.\n"
               "  --lock-timeout S\n"
               "               seconds update and create wait for another run of the same database to\n"
               "               finish its turn with the scratch table %8 (default %7).\n"
               "update reads FILE before it starts and reports on standard error each CREATE\n"
               "statement that the script's layout keeps from running, with its line.\n"
               "A summary goes to standard error; so does the progress, when standard error is a\n"
               "terminal and TERM is set and not dumb.\n"
               "\n"
               "call runs one method of nkMySQL and prints one line of JSON:\n"
               "  {\"result\": ..., \"args\": {PARAMETER: final value, ...}}\n"
               "with the final value of every argument passed by reference.\n"
               "\n"
               "  ARG          fills the method's parameters in order; [optional] ones may be left out.\n"
               "               Flags: true/false, yes/no, -1/1/0. Numbers: decimal.\n"
               "               Variants: the text, or %1 (Null), %2 (Empty); @@x passes the text @x.\n"
               "  --odbc CONN  opens CONN for the method's connection parameters, in order;\n"
               "               the last one serves the rest. Without it a connection is nothing.\n"
               "  --by-name    creates nkMySQL by its name through the class registry, as a\n"
               "               client that does not link the library does, and calls it there.\n"
               "\n"
               "Every command but methods and help:\n"
               "  --on-error=ask|stop|abort|retry|ignore\n"
               "               answers every failure so (retry: up to %3 times, then abort); stop\n"
               "               ends the whole run at its first failure, sends nothing more and exits 1.\n"
               "  --answers=LIST\n"
               "               answers failures in the order given, e.g. ignore,retry; abort after.\n"
               "               Default: ask on a terminal or in a window, else stop.\n"
               "  --gui        asks in the error dialog window; so does --on-error=ask when a\n"
               "               display is available. The dialog's content still goes to standard error.\n"
               "  --odbc-env NAME, --odbc-file FILE\n"
               "               take CONN from the environment variable NAME or from FILE (which only\n"
               "               its owner may read), in place of --odbc CONN: ps shows no password.\n"
               "  --password-env NAME, --password-file FILE\n"
               "               the password (PWD) of every CONN that names none.\n"
               "  --password-prompt\n"
               "               asks for that password on the terminal, without echo.\n"
               "  --host H, --port P, --socket PATH, --user U, --database DB\n"
               "               name the server in place of --odbc CONN, over the [client] section\n"
               "               of ~/.my.cnf (read also without them when update, create, sync or\n"
               "               copy has no --odbc; its password only if only its owner may read it).\n"
               "               No host or localhost: the socket; a --port: TCP to 127.0.0.1.\n"
               "  --no-defaults\n"
               "               reads no ~/.my.cnf.\n"
               "  --url mysql://USER@HOST:PORT/DB, or that URL as any CONN (also mariadb://)\n"
               "               each part optional; a password in it only through --odbc-env/-file.\n"
               "  --connect-timeout S, --read-timeout S, --write-timeout S\n"
               "               seconds to wait for the server (0: no limit) unless CONN sets its own\n"
               "               CONN_TIMEOUT, READ_TIMEOUT, WRITE_TIMEOUT; defaults %4, %5, %6. When the\n"
               "               connection is lost or times out, the run stops with one report.\n"
               "\n"
               "Failures and messages are written to standard error.\n"
               "Exit status: 0 done, 1 done but a failure was reported (or stopped at it), 2 bad\n"
               "usage, no connection, a refused server or statement, or nothing done (e.g. a missing\n"
               "FILE), 3 --check found differences, 4 update: FILE holds CREATE statements that are\n"
               "not run.\n")
        .arg(ArgumentConverter::nullToken, ArgumentConverter::emptyToken)
        .arg(AnswerPolicy::retryLimit)
        .arg(ConnectionTimeouts::defaultConnect)
        .arg(ConnectionTimeouts::defaultRead)
        .arg(ConnectionTimeouts::defaultWrite)
        .arg(ScratchTableLock::defaultTimeoutSeconds)
        .arg(ScratchTableLock::tableName);
}

} // namespace Tasquel::Cli
