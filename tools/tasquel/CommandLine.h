#pragma once

#include "AnswerPolicy.h"

#include <QString>
#include <QStringList>
#include <optional>

// The words the tool was started with, read into a command:
//     tasquel help | --help | -h
//     tasquel methods
//     tasquel call [--odbc CONN]... [--on-error=WHAT | --answers=LIST] METHOD [ARG]...
// Options come before METHOD; every word after it is an argument, even one
// that starts with "--".
class CommandLine {
public:
    enum class Command { Help, Methods, Call };

    // `words` without the program's name. Throws CommandError.
    static CommandLine parse(const QStringList& words);

    static QString usage();

    Command command() const { return command_; }
    const QStringList& connectionStrings() const { return connectionStrings_; }
    // Nothing when neither --on-error nor --answers was given.
    const std::optional<AnswerPolicy>& answerPolicy() const { return answerPolicy_; }
    const QString& method() const { return method_; }
    const QStringList& arguments() const { return arguments_; }

private:
    explicit CommandLine(Command command) : command_(command) {}

    static CommandLine parseCall(const QStringList& words);
    // Reads the option at words[index] (and its value, which may be the next
    // word); returns the index of the word after it.
    qsizetype readOption(const QStringList& words, qsizetype index);
    void setAnswerPolicy(const QString& option, AnswerPolicy policy);

    Command command_;
    QStringList connectionStrings_;
    std::optional<AnswerPolicy> answerPolicy_;
    QString method_;
    QStringList arguments_;
};
