#include "CommandLine.h"

#include "ArgumentConverter.h"
#include "CommandError.h"

namespace {

const QString seeHelp = QStringLiteral("\n(tasquel help shows the usage)");

bool isHelp(const QString& word)
{
    return word == QLatin1String("help") || word == QLatin1String("--help") || word == QLatin1String("-h");
}

// "--name=value" or "--name value": the option's name and its value.
std::pair<QString, QString> splitOption(const QStringList& words, qsizetype& index)
{
    const QString& word = words.at(index);
    const qsizetype equals = word.indexOf(u'=');
    if (equals >= 0)
        return {word.left(equals), word.mid(equals + 1)};
    if (index + 1 >= words.size())
        throw CommandError(word + QStringLiteral(" needs a value") + seeHelp);
    return {word, words.at(++index)};
}

} // namespace

CommandLine CommandLine::parse(const QStringList& words)
{
    if (words.isEmpty())
        throw CommandError(QStringLiteral("no command given") + seeHelp);
    const QString& command = words.first();
    if (isHelp(command))
        return CommandLine(Command::Help);
    if (command == QLatin1String("methods") && words.size() == 1)
        return CommandLine(Command::Methods);
    if (command == QLatin1String("call"))
        return parseCall(words.mid(1));
    throw CommandError(QStringLiteral("unknown command '%1'").arg(words.join(u' ')) + seeHelp);
}

CommandLine CommandLine::parseCall(const QStringList& words)
{
    CommandLine line(Command::Call);
    qsizetype index = 0;
    while (index < words.size() && words.at(index).startsWith(QLatin1String("--"))) {
        if (words.at(index) == QLatin1String("--")) {
            ++index;
            break;
        }
        if (isHelp(words.at(index)))
            return CommandLine(Command::Help);
        index = line.readOption(words, index);
    }
    if (index >= words.size())
        throw CommandError(QStringLiteral("call: the METHOD to call is missing") + seeHelp);
    line.method_ = words.at(index);
    line.arguments_ = words.mid(index + 1);
    return line;
}

qsizetype CommandLine::readOption(const QStringList& words, qsizetype index)
{
    const auto [option, value] = splitOption(words, index);
    if (option == QLatin1String("--odbc"))
        connectionStrings_.append(value);
    else if (option == QLatin1String("--on-error"))
        setAnswerPolicy(option, AnswerPolicy::fromOnError(value));
    else if (option == QLatin1String("--answers"))
        setAnswerPolicy(option, AnswerPolicy::fromAnswers(value));
    else
        throw CommandError(QStringLiteral("unknown option '%1'").arg(option) + seeHelp);
    return index + 1;
}

void CommandLine::setAnswerPolicy(const QString& option, AnswerPolicy policy)
{
    if (answerPolicy_)
        throw CommandError(option + QStringLiteral(": say once how to answer failures, with either --on-error or "
                                                   "--answers"));
    answerPolicy_ = std::move(policy);
}

QString CommandLine::usage()
{
    return QStringLiteral(
               "usage:\n"
               "  tasquel call [--odbc CONN]... [--on-error=WHAT | --answers=LIST] METHOD [ARG]...\n"
               "  tasquel methods      list the methods and their parameters\n"
               "  tasquel help         show this text\n"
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
               "  --on-error=ask|abort|retry|ignore\n"
               "               answers every failure so (retry: up to %3 times, then abort).\n"
               "  --answers=LIST\n"
               "               answers failures in the order given, e.g. ignore,retry; abort after.\n"
               "               Default: ask on a terminal, else abort.\n"
               "\n"
               "Failures and messages are written to standard error.\n"
               "Exit status: 0 done, 1 done but a failure was reported, 2 bad usage or no connection.\n")
        .arg(ArgumentConverter::nullToken, ArgumentConverter::emptyToken)
        .arg(AnswerPolicy::retryLimit);
}
