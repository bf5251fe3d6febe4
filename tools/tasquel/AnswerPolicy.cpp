/*
 * Answers Abort/Retry/Ignore failures in one of four modes, chosen through the factory functions,
 * and counts every failure reported. answer is the path for failures the policy decides: it counts
 * the failure, throws RunStopped in stop mode, picks an answer by mode, caps fixed retries and
 * repeated ignores, then writes "Answer: X" to out. answered and acknowledge count failures
 * settled elsewhere. acknowledge only records a pending stop, which stopIfPending raises later. A
 * bad option word becomes a CommandError.
 */
#include "AnswerPolicy.h"

#include "CommandError.h"
#include "CrossingException.h"
#include "RunStopped.h"

#include "tasquel/TerminalMessageBox.h"

#include <unistd.h>

namespace Tasquel::Cli {

namespace {

// One of abort, retry, ignore, in any case.
Answer answerFromWord(const QString& word, const QString& option)
{
    // The comparison ignores case, so "RETRY" gives Retry.
    for (Answer answer : {Answer::Abort, Answer::Retry, Answer::Ignore}) {
        if (word.compare(AnswerPolicy::answerName(answer), Qt::CaseInsensitive) == 0)
            return answer;
    }
    // Only --on-error also accepts ask and stop, so only its message lists them.
    const QString others = option == QLatin1String("--on-error") ? QStringLiteral("ask, stop, ") : QString();
    throw CommandError(
        QStringLiteral("%1: '%2' is not an answer; use %3abort, retry or ignore").arg(option, word, others));
}

} // namespace

AnswerPolicy::AnswerPolicy(Mode mode, QList<Answer> answers, std::FILE* in, std::FILE* out)
    : mode_(mode), answers_(std::move(answers)), in_(in), out_(out)
{
}

AnswerPolicy AnswerPolicy::ask(std::FILE* in, std::FILE* out)
{
    return AnswerPolicy(Mode::Ask, {}, in, out);
}

AnswerPolicy AnswerPolicy::always(Answer answer, std::FILE* out)
{
    return AnswerPolicy(Mode::Always, {answer}, nullptr, out);
}

AnswerPolicy AnswerPolicy::inOrder(QList<Answer> answers, std::FILE* out)
{
    return AnswerPolicy(Mode::InOrder, std::move(answers), nullptr, out);
}

AnswerPolicy AnswerPolicy::stop(std::FILE* out)
{
    return AnswerPolicy(Mode::Stop, {}, nullptr, out);
}

AnswerPolicy AnswerPolicy::fromOnError(const QString& text)
{
    if (text.compare(QLatin1String("ask"), Qt::CaseInsensitive) == 0)
        return ask();
    if (text.compare(QLatin1String("stop"), Qt::CaseInsensitive) == 0)
        return stop();
    // Anything other than ask or stop must be an answer word: "Ignore" gives always(Ignore).
    return always(answerFromWord(text, QStringLiteral("--on-error")));
}

AnswerPolicy AnswerPolicy::fromAnswers(const QString& text)
{
    QList<Answer> answers;
    // "retry, ignore" gives [Retry, Ignore]. An empty word, as in "retry,," or an empty text,
    // fails answerFromWord and throws.
    for (const QString& word : text.split(u','))
        answers.append(answerFromWord(word.trimmed(), QStringLiteral("--answers")));
    return inOrder(answers);
}

Answer AnswerPolicy::answer(const QString& failure)
{
    // Counted before the stop check, so a stopped run still counts this failure.
    ++reported_;
    stopIfAsked();
    const Answer answer = limitRepeatedIgnores(decide(), failure);
    writeAnswer(answerName(answer));
    return answer;
}

Answer AnswerPolicy::answered(Answer answer)
{
    ++reported_;
    writeAnswer(answerName(answer));
    return answer;
}

void AnswerPolicy::acknowledge()
{
    ++reported_;
    // Assigned rather than or-ed: in Stop mode every acknowledge leaves a stop pending; in any
    // other mode it is false.
    stopPending_ = mode_ == Mode::Stop;
}

void AnswerPolicy::stopIfPending() const
{
    if (stopPending_)
        CrossingException::raise(RunStopped());
}

void AnswerPolicy::stopIfAsked() const
{
    if (mode_ == Mode::Stop)
        CrossingException::raise(RunStopped());
}

Answer AnswerPolicy::decide()
{
    switch (mode_) {
    case Mode::Ask:
        return askOnTerminal();
    case Mode::Always:
        // answers_ holds the single answer given to always().
        return limitRetries(answers_.first());
    case Mode::InOrder:
        // The list is consumed: [Retry] answers the first failure with Retry and every later one
        // with Abort.
        return answers_.isEmpty() ? Answer::Abort : answers_.takeFirst();
    case Mode::Stop:
        break;
    }
    return Answer::Abort;
}

Answer AnswerPolicy::askOnTerminal()
{
    const Answer answer = TerminalMessageBox::askAbortRetryIgnore(in_, out_);
    // Typed answers end the prompt's line themselves, through the terminal's
    // echo; answers read from a pipe do not, nor does the end of the input.
    if (!isatty(fileno(in_)) && !std::feof(in_))
        std::fputc('\n', out_);
    return answer;
}

Answer AnswerPolicy::limitRetries(Answer answer)
{
    if (answer != Answer::Retry)
        return answer;
    // fixedRetries_ counts across all failures and is never reset: with a limit of 10, the
    // eleventh Retry becomes Abort.
    if (fixedRetries_ == retryLimit) {
        std::fprintf(out_, "(retried %d times; giving up)\n", retryLimit);
        return Answer::Abort;
    }
    ++fixedRetries_;
    return answer;
}

Answer AnswerPolicy::limitRepeatedIgnores(Answer answer, const QString& failure)
{
    // Answers from Ask mode are never limited, and any answer other than Ignore ends the streak.
    if (mode_ == Mode::Ask || answer != Answer::Ignore) {
        sameIgnored_ = 0;
        return answer;
    }
    // The same failure text ignored 100 times in a row still passes; the 101st gives Abort. A
    // different text restarts the count at 1.
    sameIgnored_ = failure == lastIgnored_ ? sameIgnored_ + 1 : 1;
    lastIgnored_ = failure;
    if (sameIgnored_ <= repeatedIgnoreLimit)
        return answer;
    std::fprintf(out_, "(the same failure ignored %d times in a row; giving up)\n", repeatedIgnoreLimit);
    return Answer::Abort;
}

void AnswerPolicy::writeAnswer(const QString& name)
{
    std::fprintf(out_, "Answer: %s\n", name.toUtf8().constData());
    // Flushed so the answer appears right after the question, before any later output.
    std::fflush(out_);
}

QString AnswerPolicy::answerName(Answer answer)
{
    switch (answer) {
    case Answer::Abort:
        return QStringLiteral("Abort");
    case Answer::Retry:
        return QStringLiteral("Retry");
    case Answer::Ignore:
        return QStringLiteral("Ignore");
    default:
        // A value outside the three is printed as its number.
        return QString::number(int(answer));
    }
}

} // namespace Tasquel::Cli
