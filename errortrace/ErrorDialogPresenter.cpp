/*
 * Shows an error report in the error form, with the call trace listed in its grid. present() runs
 * a fixed list of steps, and for any step that fails the user can retry, ignore or give up. A
 * thread-local slot holds the form and a busy mark that sends nested reports to a plain message
 * box.
 */
#include "tasquel/ErrorDialogPresenter.h"

#include "tasquel/ErrorReport.h"
#include "errortrace/GridRemover.h"
#include "errortrace/MessageBoxPresenter.h"
#include "errortrace/frmError.h"
#include "tasquel/Failure.h"
#include "platform/tasquel/grid/FlexGrid.h"
#include "tasquel/MessageBoxService.h"

#include <QPointer>
#include <QTextEdit>
#include <functional>

namespace Tasquel {

// Headers for the grid's three columns: an empty fixed one, the trace number and the procedure.
const QString ErrorDialogPresenter::formatString =
    QStringLiteral("  |>No.  |<Procedimiento                                                       ");

namespace {

struct DialogSlot {
    QPointer<frmError> form;
    bool inUse = false;
};

DialogSlot& slot()
{
    // There is one slot per thread, so each thread has its own form and busy mark.
    thread_local DialogSlot s;
    return s;
}

enum class StepOutcome { Done, GiveUp };

// Runs one step of the driver; a failure goes to the message box.
StepOutcome runStep(const std::function<void()>& step)
{
    // Retry runs the same step again, Ignore goes on to the next step, and any other answer gives
    // up on the report.
    for (;;) {
        QString description;
        try {
            step();
            return StepOutcome::Done;
        } catch (const Failure& failure) {
            description = failure.description();
        } catch (const std::exception& failure) {
            description = QString::fromLocal8Bit(failure.what());
        }
        const Answer answer = MessageBoxPresenter::ask(description);
        if (answer == Answer::Ignore)
            return StepOutcome::Done;
        if (answer != Answer::Retry)
            return StepOutcome::GiveUp;
    }
}

frmError& requireForm()
{
    if (!slot().form)
        throw Failure::objectNotSet();
    return *slot().form;
}

class InUse {
public:
    InUse() { slot().inUse = true; }
    ~InUse()
    {
        slot().inUse = false;
        // Runs on every exit, giving up included, so the form is never left behind.
        delete slot().form.data();
    }
};

} // namespace

Answer ErrorDialogPresenter::present(const ErrorReport& report)
{
    if (slot().inUse) {
        MessageBoxPresenter messageBox;
        return messageBox.present(report);
    }
    const InUse inUse;
    Answer answer = Answer::None;
    const std::function<void()> steps[] = {
        [] {
            if (!slot().form)
                slot().form = new frmError;
        },
        [&] {
            requireForm().load();
            requireForm().txtDes->setPlainText(report.text());
        },
        [] { requireForm().grd->setRows(2); },
        [] { requireForm().grd->setCols(3); },
        [] { requireForm().grd->Clear(); },
        [] { requireForm().grd->setFixedCols(1); },
        [] { requireForm().grd->setFixedRows(1); },
        [] { requireForm().grd->setFormatString(formatString); },
        [] { requireForm().grd->setWordWrapOn(true); },
        [&] {
            const QStringList& trace = report.trace();
            // Rows are numbered from 1 in trace order, and each item is tab-separated into the
            // three columns.
            for (int position = 1; position <= trace.size(); ++position)
                requireForm().grd->AddItem(QStringLiteral("\t%1\t").arg(position) + trace.at(position - 1));
        },
        [] {
            FlexGrid* grid = requireForm().grd;
            int firstRow = 1;
            GridRemover::GRDRemover(grid, firstRow);
        },
        [] { requireForm().exec(); },
        [&] { answer = requireForm().Respuesta(); },
        [] { requireForm().unload(); },
        [] {
            delete slot().form.data();
            slot().form = nullptr;
        },
    };
    for (const auto& step : steps) {
        // Giving up returns the answer read so far, which is None unless the form was already
        // answered.
        if (runStep(step) == StepOutcome::GiveUp)
            return answer;
    }
    return answer;
}

} // namespace Tasquel
