#include "errortrace/Procedure.h"

#include "errortrace/ModError.h"
#include "tasquel/Failure.h"

namespace Tasquel {

Procedure::Procedure(const QString& owner, const QString& traceName, const QVariantList& recorded)
{
    ModError::setProcedimiento(owner + u':' + traceName + ModError::FormatearArgumentos(recorded));
    ModError::EntrarTraza();
    inTrace_ = true;
}

Procedure::~Procedure()
{
    leave();
}

void Procedure::leave()
{
    if (inTrace_) {
        inTrace_ = false;
        ModError::SalirTraza();
    }
}

void Procedure::runBody(const std::function<void()>& body)
{
    try {
        body();
    } catch (const Aborted& aborted) {
        if (aborted.procedure != this)
            throw;
    }
    leave();
}

void Procedure::step(int line, const std::function<void()>& body)
{
    attempt(line, body);
}

bool Procedure::test(int line, const std::function<bool()>& condition)
{
    bool held = false;
    if (attempt(line, [&] { held = condition(); }) == Outcome::Ignored)
        return true;
    return held;
}

Procedure::Outcome Procedure::attempt(int line, const std::function<void()>& body)
{
    for (;;) {
        try {
            body();
            return Outcome::Done;
        } catch (const Aborted&) {
            throw;
        } catch (const Failure& failure) {
            if (answer(line, failure.number(), failure.description()))
                return Outcome::Ignored;
        } catch (const std::bad_alloc&) {
            if (answer(line, Failure::OutOfMemory, QStringLiteral("Out of memory")))
                return Outcome::Ignored;
        } catch (const std::exception& failure) {
            if (answer(line, Failure::InternalError, QString::fromLocal8Bit(failure.what())))
                return Outcome::Ignored;
        }
    }
}

bool Procedure::answer(int line, int number, const QString& description)
{
    const Answer response =
        ModError::MostrarError(number, description, comment_ ? comment_() : QString(), line);
    ModError::setRespuesta(response);
    switch (response) {
    case Answer::Retry:
        return false;
    case Answer::Ignore:
        return true;
    default:
        throw Aborted{this};
    }
}

} // namespace Tasquel
