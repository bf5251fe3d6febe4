#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>
#include <string>

class QProcess;

namespace Tasquel::Cli {

// One run of the built tasquel command: its arguments and standard input
// in, its exit status, standard output and standard error out.
class CommandRun {
public:
    // Runs tasquel with `arguments`; `input` is all its standard input, which
    // then ends, as in a script.
    static CommandRun tasquel(const QStringList& arguments, const QByteArray& input = {});
    // Runs tasquel with its standard error on a terminal of its own whose
    // TERM is `term`, as a user at a terminal would; `err` is what reached
    // the terminal. Only for runs that print little there: nobody reads the
    // terminal until the run ends.
    static CommandRun tasquelOnTerminal(const QStringList& arguments, const QString& term = QStringLiteral("xterm"));
    // Runs tasquel with `home` as its HOME, so that it reads the option
    // files placed there and no others.
    static CommandRun tasquelAtHome(const QString& home, const QStringList& arguments);
    // Runs tasquel in a session whose controlling terminal is a new one, as
    // a user logged in at it; once the terminal shows `prompt`, `typed` is
    // typed there. `terminal` then holds all the terminal showed.
    static CommandRun tasquelTyping(const QString& home, const QStringList& arguments, const QByteArray& prompt,
                                    const QByteArray& typed);

    int exitCode = -1;
    QString out;
    QString err;
    QString terminal;

    // Standard output read as the one line of JSON a call prints; adds a test
    // failure when it is anything else.
    QJsonObject json() const;
    // The answers given to failures, in order, from the "Answer: ..." lines.
    QStringList answers() const;

private:
    // Starts `process` with `arguments` and `input`, and waits for its end.
    // Runs `whileRunning`, if any, once the process has started.
    static CommandRun finish(QProcess& process, const QStringList& arguments, const QByteArray& input,
                             const QString& home = {}, const std::function<void()>& whileRunning = {},
                             const QString& term = {});
};

// Runs tasquel with `arguments` and expects it to refuse them as bad usage:
// status 2, "tasquel: " and `message` on standard error, nothing on standard
// output.
void expectUsageError(const QStringList& arguments, const QString& message);

// A JSON object as compact text, so that a failed comparison shows both.
std::string compact(const QJsonObject& object);
std::string compact(const char* json);

// Lets a failed comparison show texts as text.
inline void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

} // namespace Tasquel::Cli
