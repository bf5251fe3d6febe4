#include "errortrace/GridRemover.h"

#include "errortrace/Procedure.h"
#include "errortrace/TraceOwner.h"
#include "tasquel/Failure.h"
#include "platform/tasquel/grid/FlexGrid.h"

namespace Tasquel {

namespace {

// Throws Failure::objectNotSet for a null grid, so a missing grid becomes a step failure answered
// like any other.
FlexGrid& grid(FlexGrid* grd)
{
    if (!grd)
        throw Failure::objectNotSet();
    return *grd;
}

} // namespace

void GridRemover::GRDRemover(FlexGrid*& grd, int& i)
{
    Procedure p(TraceOwner::errorModule(), QStringLiteral("GRDRemover"), {QVariant::fromValue<QObject*>(grd)});
    p.run([&] {
        if (p.test(0, [&] { return grid(grd).Rows() < 3; })) {
            p.step(0, [&] { grid(grd).setFixedRows(1); });
            p.step(0, [&] { grid(grd).setRows(1); });
        } else {
            p.step(0, [&] { grid(grd).RemoveItem(i); });
        }
        if (p.test(0, [&] { return grid(grd).Visible() && grid(grd).Enabled(); })) {
            p.step(0, [&] {
                if (grid(grd).window()->isVisible())
                    grd->SetFocus();
            });
        }
    });
}

} // namespace Tasquel
