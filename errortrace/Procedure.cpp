/*
 * Enters and leaves the trace for one procedure run, and turns a caught failure into the user's
 * answer.
 */
#include "errortrace/Procedure.h"

#include "errortrace/ModError.h"
#include "tasquel/Failure.h"

namespace Tasquel {

Procedure::Procedure(const QString& owner, const QString& traceName, const QVariantList& recorded)
{
    ModError::setProcedimiento(TraceDescriptor(owner, traceName, recorded));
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

bool Procedure::answerCurrentFailure(int line)
{
    try {
        // Rethrows the exception being handled so its type picks the branch; aborts and exceptions
        // of other kinds propagate unchanged.
        throw;
    } catch (const Aborted&) {
        throw;
    } catch (const Failure& failure) {
        return answer(line, failure.number(), failure.description());
    } catch (const std::bad_alloc&) {
        return answer(line, Failure::OutOfMemory, QStringLiteral("Out of memory"));
    } catch (const std::exception& failure) {
        return answer(line, Failure::InternalError, QString::fromLocal8Bit(failure.what()));
    }
}

bool Procedure::answer(int line, int number, const QString& description)
{
    const Answer response =
        ModError::MostrarError(number, description, comment_ ? comment_() : QString(), line);
    // Stored as the thread's last answer before acting; None, from an abandoned dialog, falls to
    // default and counts as Abort.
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
