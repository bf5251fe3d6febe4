#pragma once

#include <QString>
#include <QVariantList>
#include <functional>

namespace Tasquel {

// One run of a procedure that follows the retry protocol. Construction enters
// the procedure's descriptor in the trace; leaving the scope removes it.
// Each step of the body runs through step() or test(): a failure there is
// shown with the step's line number, and the answer decides: Retry runs the
// step again, Ignore carries on after it (a failed test counts as passed),
// Abort ends the body, and run() returns the result held at that moment.
//
//     Procedure p("nkMySQL", "ExisteTabla", {QVariant::fromValue(cnn), sTabla});
//     bool result = false;
//     return p.run(result, [&] {
//         p.step(10100, [&] { rs = Recordset::create(); });
//         if (p.test(10110, [&] { return !sTabla.contains('.'); })) { ... }
//     });
class Procedure {
public:
    Procedure(const QString& owner, const QString& traceName, const QVariantList& recorded);
    ~Procedure();
    Procedure(const Procedure&) = delete;
    Procedure& operator=(const Procedure&) = delete;

    // The comment shown with a failure, read when the failure happens.
    void setComment(std::function<QString()> comment) { comment_ = std::move(comment); }

    // Steps and tests are templates, so that the lambdas of a body run
    // without a std::function each: a structure update runs hundreds of
    // thousands of them.
    template <class Body>
    void step(int line, Body&& body)
    {
        attempt(line, body);
    }
    template <class Condition>
    bool test(int line, Condition&& condition)
    {
        bool held = false;
        if (attempt(line, [&] { held = condition(); }) == Outcome::Ignored)
            return true;
        return held;
    }

    template <class Result, class Body>
    Result run(Result& result, Body&& body)
    {
        runBody(body);
        return result;
    }
    template <class Body>
    void run(Body&& body)
    {
        runBody(body);
    }

private:
    enum class Outcome { Done, Ignored };
    struct Aborted {
        const Procedure* procedure;
    };

    template <class Body>
    void runBody(Body&& body)
    {
        try {
            body();
        } catch (const Aborted& aborted) {
            if (aborted.procedure != this)
                throw;
        }
        leave();
    }
    template <class Body>
    Outcome attempt(int line, Body&& body)
    {
        for (;;) {
            try {
                body();
                return Outcome::Done;
            } catch (...) {
                if (answerCurrentFailure(line))
                    return Outcome::Ignored;
            }
        }
    }
    // From inside a handler: shows the failure being handled and returns
    // true for Ignore, false for Retry; unwinds to run() on Abort. What is
    // not a failure of the step (an abort of any procedure, an exception of
    // another kind) passes on as it is.
    bool answerCurrentFailure(int line);
    // Shows the failure; returns true for Ignore, false for Retry, and
    // unwinds to run() on Abort.
    bool answer(int line, int number, const QString& description);
    void leave();

    std::function<QString()> comment_;
    bool inTrace_ = false;
};

} // namespace Tasquel
