#include "errortrace/Procedure.h"
#include "errortrace/TraceOwner.h"
#include "schema/CaseConversion.h"
#include "tasquel/nkMySQL.h"

namespace Tasquel {

// Lower-cases a statement outside its literals and comments, or gives it back
// unchanged where a value might change (CaseConversion says when). The time
// grows with the statement's length, not with the number of its literals.
QString nkMySQL::CONVERTIRSQL(QString sSQL)
{
    Procedure p(TraceOwner::nkMySQLClass(), QStringLiteral("CONVERTIRSQL"), {sSQL});
    QString result;
    return p.run(result, [&] { p.step(0, [&] { result = CaseConversion::lowerOutsideLiterals(sSQL); }); });
}

} // namespace Tasquel
