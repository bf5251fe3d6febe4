#include "errortrace/Procedure.h"
#include "errortrace/TraceOwner.h"
#include "platform/tasquel/dynamic/DynamicObject.h"
#include "tasquel/nkMySQL.h"

namespace Tasquel {

// Works on any object that offers Rows, FixedRows, RemoveItem, Visible,
// Enabled and SetFocus by name.
void nkMySQL::GRDRemover(QObject*& grd, int& i)
{
    Procedure p(TraceOwner::nkMySQLClass(), QStringLiteral("GRDRemover"), {QVariant::fromValue(grd)});
    DynamicObject grid(grd);
    p.run([&] {
        if (p.test(0, [&] { return grid.get("Rows").toInt() <= 2; })) {
            p.step(0, [&] { grid.set("FixedRows", 1); });
            p.step(0, [&] { grid.set("Rows", 1); });
        } else {
            p.step(0, [&] { grid.call("RemoveItem", {i}); });
        }
        if (p.test(0, [&] { return (grid.get("Visible").toInt() & grid.get("Enabled").toInt()) != 0; }))
            p.step(0, [&] { grid.call("SetFocus"); });
    });
}

} // namespace Tasquel
