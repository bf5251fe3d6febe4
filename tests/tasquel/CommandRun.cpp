/*
 * Runs the built tasquel binary as a child process for the tests in four ways: with piped input,
 * with standard error on a raw pseudo-terminal, with a chosen HOME, or in a new session whose
 * controlling terminal is a pseudo-terminal the test types on. All of them go through finish,
 * which sets the environment, starts the process, feeds and closes standard input, runs an
 * optional callback while the child runs, and collects the exit code and both outputs. The
 * remaining helpers read JSON output and "Answer:" lines, check usage errors, and turn JSON into
 * compact text for comparisons.
 */
#include "CommandRun.h"

#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <QTemporaryDir>

#include <poll.h>
#include <sys/ioctl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

namespace Tasquel::Cli {

namespace {

QProcessEnvironment runEnvironment(const QString& home, const QString& term)
{
    // With a display the command would ask in a window, which nobody here
    // answers; these runs are about the terminal.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A home of the run's own: the user's ~/.my.cnf or settings must not
    // change what a test sees.
    static const QTemporaryDir emptyHome;
    environment.insert(QStringLiteral("HOME"), home.isEmpty() ? emptyHome.path() : home);
    if (!term.isEmpty())
        environment.insert(QStringLiteral("TERM"), term);
    return environment;
}

// What the terminal behind `master` shows within `milliseconds`, read until
// it shows `until` (or, when `until` is empty, until nothing more comes).
QByteArray readTerminal(int master, const QByteArray& until, int milliseconds)
{
    QByteArray shown;
    pollfd ready {master, POLLIN, 0};
    // The timeout restarts on each wait, so reading stops when `until` has shown, when nothing
    // comes within `milliseconds`, or when poll fails.
    while ((until.isEmpty() || !shown.contains(until)) && poll(&ready, 1, milliseconds) > 0) {
        char buffer[256];
        const ssize_t got = read(master, buffer, sizeof buffer);
        // An end of input or an error from read also ends the reading.
        if (got <= 0)
            break;
        shown.append(buffer, got);
    }
    return shown;
}

} // namespace

CommandRun CommandRun::tasquel(const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    return finish(process, arguments, input);
}

CommandRun CommandRun::tasquelOnTerminal(const QStringList& arguments, const QString& term)
{
    // Non-blocking, so the read loop after the run stops once everything written has been drained,
    // instead of waiting for more.
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) {
        ADD_FAILURE() << "no pseudo-terminal: " << std::strerror(errno);
        return CommandRun();
    }
    // Raw, so that the terminal passes the bytes on as written; held open
    // here, so that what the run wrote can still be read after its end.
    const int side = open(ptsname(terminal), O_RDWR | O_NOCTTY);
    termios settings{};
    tcgetattr(side, &settings);
    cfmakeraw(&settings);
    tcsetattr(side, TCSANOW, &settings);
    QProcess process;
    process.setStandardErrorFile(QString::fromLocal8Bit(ptsname(terminal)));
    // No callback is passed: the terminal is read only after the run ends, which is why only runs
    // that print little there fit.
    CommandRun run = finish(process, arguments, {}, QString(), {}, term);
    QByteArray written;
    char buffer[4096];
    // The loop ends when read returns 0 or fails with EAGAIN because the buffer is empty.
    for (ssize_t got; (got = read(terminal, buffer, sizeof buffer)) > 0;)
        written.append(buffer, got);
    run.err = QString::fromUtf8(written);
    close(side);
    close(terminal);
    return run;
}

CommandRun CommandRun::tasquelAtHome(const QString& home, const QStringList& arguments)
{
    QProcess process;
    return finish(process, arguments, {}, home);
}

CommandRun CommandRun::tasquelTyping(const QString& home, const QStringList& arguments, const QByteArray& prompt,
                                     const QByteArray& typed)
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        ADD_FAILURE() << "no pseudo-terminal: " << std::strerror(errno);
        return CommandRun();
    }
    const QByteArray slave = ptsname(master);
    QProcess process;
    // A session of its own, whose first terminal opened becomes its
    // controlling terminal: /dev/tty.
    process.setChildProcessModifier([slave] {
        setsid();
        const int terminal = open(slave.constData(), O_RDWR);
        ioctl(terminal, TIOCSCTTY, 0);
    });
    QByteArray shown;
    // The callback waits up to 30 seconds for the prompt and types only if it appeared, so a
    // missing prompt leaves the run without input.
    CommandRun run = finish(process, arguments, {}, home, [&] {
        shown = readTerminal(master, prompt, 30000);
        if (shown.contains(prompt) && write(master, typed.constData(), typed.size()) != typed.size())
            ADD_FAILURE() << "could not type on the terminal";
    });
    // After the run ends, a further read that stops after 200 ms of quiet collects whatever the
    // terminal showed after the prompt.
    shown += readTerminal(master, {}, 200);
    close(master);
    run.terminal = QString::fromUtf8(shown);
    return run;
}

CommandRun CommandRun::finish(QProcess& process, const QStringList& arguments, const QByteArray& input,
                              const QString& home, const std::function<void()>& whileRunning, const QString& term)
{
    process.setProcessEnvironment(runEnvironment(home, term));
    process.start(QStringLiteral(TASQUEL_BINARY), arguments);
    CommandRun run;
    // A timeout of -1 waits with no limit, both here and in waitForFinished.
    if (!process.waitForStarted(-1)) {
        ADD_FAILURE() << "tasquel did not start: " << process.errorString().toStdString();
        return run;
    }
    process.write(input);
    // Closing the write channel gives the child end of input right after `input`, or at once when
    // `input` is empty.
    process.closeWriteChannel();
    if (whileRunning)
        whileRunning();
    process.waitForFinished(-1);
    // A crash gives -1, the same value a run that never started keeps.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QJsonObject CommandRun::json() const
{
    // Exactly one newline, and it must be the last character.
    EXPECT_TRUE(out.endsWith(u'\n') && out.count(u'\n') == 1) << "not one line: " << out.toStdString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(out.toUtf8(), &error);
    EXPECT_TRUE(document.isObject()) << error.errorString().toStdString() << " in: " << out.toStdString();
    return document.object();
}

QStringList CommandRun::answers() const
{
    QStringList found;
    // MultilineOption lets ^ and $ match at each line, and \w+ captures a single word, so "Answer:
    // retry" yields "retry".
    static const QRegularExpression answerLine(QStringLiteral("^Answer: (\\w+)$"),
                                               QRegularExpression::MultilineOption);
    for (auto it = answerLine.globalMatch(err); it.hasNext();)
        found.append(it.next().captured(1));
    return found;
}

void expectUsageError(const QStringList& arguments, const QString& message)
{
    SCOPED_TRACE(arguments.join(u' ').toStdString());
    const CommandRun run = CommandRun::tasquel(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.startsWith(QLatin1String("tasquel: "))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(message)) << run.err.toStdString();
    // Compared as std::string so a failure prints the unexpected output.
    EXPECT_EQ(run.out.toStdString(), "");
}

std::string compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

std::string compact(const char* json)
{
    // A literal that is not a JSON object adds a failure and is compared as an empty object, since
    // QJsonDocument::object() then returns {}.
    const QJsonDocument document = QJsonDocument::fromJson(json);
    EXPECT_TRUE(document.isObject()) << "expected JSON does not parse: " << json;
    return compact(document.object());
}

} // namespace Tasquel::Cli
