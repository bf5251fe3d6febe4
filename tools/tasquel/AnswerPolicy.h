#pragma once

#include "tasquel/Answer.h"

#include <QList>
#include <QString>
#include <cstdio>

namespace Tasquel::Cli {

// Answers, on the user's behalf, the questions a failure asks (Abort, Retry
// or Ignore) and counts every failure the user was told about, so that the
// exit status can say whether anything went wrong. Each answer is written to
// `out`, after the question that the caller wrote there.
class AnswerPolicy {
public:
    // A fixed Retry answers at most this many failures, then Abort: a failure
    // that never goes away would otherwise keep a script running forever.
    static constexpr int retryLimit = 10;
    // A fixed Ignore answers the same failure at most this many times in a
    // row, then Abort: ignoring a failed read inside a loop can fail the
    // loop's next step the same way for ever.
    static constexpr int repeatedIgnoreLimit = 100;

    // Asks on the terminal: the question on `out`, the answer from `in`.
    static AnswerPolicy ask(std::FILE* in = stdin, std::FILE* out = stderr);
    // The same answer to every failure.
    static AnswerPolicy always(Answer answer, std::FILE* out = stderr);
    // The answers in order, then Abort.
    static AnswerPolicy inOrder(QList<Answer> answers, std::FILE* out = stderr);
    // No answer: the first failure ends the whole run (RunStopped).
    static AnswerPolicy stop(std::FILE* out = stderr);

    // From the text of --on-error (ask, stop, abort, retry, ignore) and of
    // --answers (a comma-separated list of abort, retry and ignore).
    static AnswerPolicy fromOnError(const QString& text);
    static AnswerPolicy fromAnswers(const QString& text);

    // The answer (Abort, Retry or Ignore) to one more failure; `failure` tells repeats of the same failure apart.
    // Throws RunStopped when the policy stops at the first failure.
    Answer answer(const QString& failure = QString());
    // An answer the user gave elsewhere (in a window), counted and written
    // like the policy's own.
    Answer answered(Answer answer);
    // A failure shown with an OK button only: nothing to decide, so no
    // answer is written, but the user was told that something failed. When
    // the policy stops at the first failure, the stop is left pending.
    void acknowledge();
    // Throws RunStopped when a stop is pending.
    void stopIfPending() const;

    int failuresReported() const { return reported_; }
    bool asksTheUser() const { return mode_ == Mode::Ask; }
    bool stopsTheRun() const { return mode_ == Mode::Stop; }

    static QString answerName(Answer answer);

private:
    enum class Mode { Ask, Always, InOrder, Stop };

    AnswerPolicy(Mode mode, QList<Answer> answers, std::FILE* in, std::FILE* out);

    Answer decide();
    void stopIfAsked() const;
    Answer askOnTerminal();
    Answer limitRetries(Answer answer);
    Answer limitRepeatedIgnores(Answer answer, const QString& failure);
    void writeAnswer(const QString& name);

    Mode mode_;
    QList<Answer> answers_;
    std::FILE* in_;
    std::FILE* out_;
    int reported_ = 0;
    int fixedRetries_ = 0;
    QString lastIgnored_;
    int sameIgnored_ = 0;
    bool stopPending_ = false;
};

} // namespace Tasquel::Cli
