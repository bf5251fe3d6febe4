// The library's entry points as an automation server: it serves nkMySQL,
// whose members report the library's Failure by number and description.
#include "automation/ServerModule.h"
#include "tasquel/Failure.h"
#include "tasquel/nkMySQL.h"

namespace {

QObject* makeSchemaObject(QObject* parent)
{
    return new Tasquel::nkMySQL(parent);
}

bool describeFailure(Automation::ExceptionInfo* info)
{
    try {
        throw;
    } catch (const Tasquel::Failure& failure) {
        info->number = failure.number();
        info->description = failure.description();
        return true;
    } catch (...) {
        return false;
    }
}

Automation::ServerModule& server()
{
    static Automation::ServerModule module({{&Tasquel::nkMySQL::staticMetaObject, &makeSchemaObject}},
                                           &describeFailure);
    return module;
}

} // namespace

AUTOMATION_ENTRY_POINTS(server())
