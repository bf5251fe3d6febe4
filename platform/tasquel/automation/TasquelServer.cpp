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

Automation::ServerModule& server()
{
    static Automation::ServerModule module({{&Tasquel::nkMySQL::staticMetaObject, &makeSchemaObject}},
                                           &Automation::describeError<Tasquel::Failure>);
    return module;
}

} // namespace

AUTOMATION_ENTRY_POINTS(server())
