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

    void step(int line, const std::function<void()>& body);
    bool test(int line, const std::function<bool()>& condition);

    template <class Result, class Body>
    Result run(Result& result, Body&& body)
    {
        runBody(std::forward<Body>(body));
        return result;
    }
    template <class Body>
    void run(Body&& body)
    {
        runBody(std::forward<Body>(body));
    }

private:
    enum class Outcome { Done, Ignored };
    struct Aborted {
        const Procedure* procedure;
    };

    void runBody(const std::function<void()>& body);
    Outcome attempt(int line, const std::function<void()>& body);
    // Shows the failure; returns normally for Ignore, false for Retry, and
    // unwinds to run() on Abort.
    bool answer(int line, int number, const QString& description);
    void leave();

    std::function<QString()> comment_;
    bool inTrace_ = false;
};

} // namespace Tasquel
