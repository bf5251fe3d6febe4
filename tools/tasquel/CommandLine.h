#pragma once

#include "AnswerPolicy.h"
#include "ClientOptions.h"
#include "ConnectionTimeouts.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace Tasquel::Cli {

// The words the tool was started with, read into a command:
//     tasquel help [COMMAND] | --help | -h | COMMAND --help
//     tasquel version | --version
//     tasquel methods
//     tasquel call [--odbc CONN]... [--by-name] [--on-error=WHAT | --answers=LIST] METHOD [ARG]...
//     tasquel update --odbc CONN [OPTION]... FILE...
//     tasquel create --odbc CONN (--sql TEXT | --file FILE) [OPTION]...
//     tasquel sync|copy --odbc CONN [--dest-odbc CONN] [OPTION]... SOURCE_TABLE DEST_TABLE
// For call, options come before METHOD and every word after it is an
// argument, even one that starts with "--". The structure commands (update,
// create, sync, copy) take their options anywhere; "--" ends them.
class CommandLine {
public:
    enum class Command { Help, Methods, Call, Update, Create, Sync, Copy, Version, ManPage, BashCompletion };
    // What --echo-sql prints: nothing, every statement sent, or only those
    // that change a table.
    enum class Echo { None, All, Changes };

    // `words` without the program's name. Throws CommandError.
    static CommandLine parse(const QStringList& words);

    static QString usage();

    Command command() const { return command_; }
    bool isStructureCommand() const;
    // The word that names the command: "call", "update", ...
    QString commandName() const;
    // With the password of --password-env or --password-file where they
    // name none.
    const QStringList& connectionStrings() const { return connectionStrings_; }
    const ConnectionTimeouts& timeouts() const { return timeouts_; }
    // Nothing when neither --on-error nor --answers was given.
    const std::optional<AnswerPolicy>& answerPolicy() const { return answerPolicy_; }
    const QString& method() const { return method_; }
    // Of help: the command to tell about; empty for the whole usage.
    const QString& helpTopic() const { return helpTopic_; }
    // The ARGs of call; the FILEs of update ("-" is standard input); SOURCE_TABLE and DEST_TABLE of sync
    // and copy.
    const QStringList& arguments() const { return arguments_; }

    // Of sync and copy; nothing when the source's connection serves both.
    const std::optional<QString>& destinationConnection() const { return destinationConnection_; }
    // Of create: the statement itself, or the file that holds it.
    const std::optional<QString>& sqlText() const { return sqlText_; }
    const std::optional<QString>& sqlFile() const { return sqlFile_; }
    // Of update and create: the encoding to read FILE in, if not the locale's.
    const std::optional<QString>& encoding() const { return encoding_; }
    // Of update and create: how long to wait for another run's turn with the
    // scratch table, if not the library's default.
    const std::optional<int>& lockTimeout() const { return lockTimeout_; }
    bool echoSql() const { return echo_ != Echo::None; }
    Echo echo() const { return echo_; }
    // --format=json: a summary in JSON on standard output at the end.
    bool jsonSummary() const { return jsonSummary_; }
    bool gui() const { return gui_; }
    // call --by-name: the library's class is created through the class
    // registry rather than linked.
    bool byName() const { return byName_; }
    // --check is a dry run too.
    bool dryRun() const { return dryRun_ || check_; }
    bool check() const { return check_; }

private:
    explicit CommandLine(Command command) : command_(command) {}

    static CommandLine help(const QString& topic);
    static CommandLine parseCall(const QStringList& words);
    static CommandLine parseStructure(Command command, const QStringList& words);
    // Reads the option at words[index] (and its value, which may be the next
    // word); returns the index of the word after it.
    qsizetype readOption(const QStringList& words, qsizetype index);
    bool readFlag(const QString& word);
    bool readStructureOption(const QString& option, const QString& value);
    // Where connection strings and passwords come from, and the timeouts.
    bool readConnectionOption(const QString& option, const QString& value);
    static int seconds(const QString& option, const QString& value);
    CommandLine withConnectionSettings() const;
    // The connection that --host, --port, ... and ~/.my.cnf name, when they
    // are to be used.
    void addClientConnection();
    void setAnswerPolicy(const QString& option, AnswerPolicy policy);
    void requireStructureForm() const;

    Command command_;
    QStringList connectionStrings_;
    std::optional<AnswerPolicy> answerPolicy_;
    QString method_;
    QString helpTopic_;
    QStringList arguments_;
    std::optional<QString> destinationConnection_;
    std::optional<QString> sqlText_;
    std::optional<QString> sqlFile_;
    std::optional<QString> encoding_;
    std::optional<int> lockTimeout_;
    std::optional<QString> password_;
    ClientOptions clientOptions_;
    ConnectionTimeouts timeouts_;
    Echo echo_ = Echo::None;
    bool jsonSummary_ = false;
    bool gui_ = false;
    bool byName_ = false;
    bool dryRun_ = false;
    bool check_ = false;
};

} // namespace Tasquel::Cli
