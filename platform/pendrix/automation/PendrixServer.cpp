// The library's entry points as an automation server: it serves the cdg
// control, which lives on a form, and whose members report
// Pendrix::DialogError by number and description: thrown by its own
// members, kept by the ones Qt's meta-object reaches (the Show methods,
// Action and the printer properties).
#include "automation/ServerModule.h"
#include "pendrix/DialogError.h"
#include "pendrix/cdg.h"

namespace {

QObject* makeDialogControl(QObject* parent)
{
    auto* form = qobject_cast<QWidget*>(parent);
    return form ? new cdg(form) : nullptr;
}

void forgetKeptError(QObject* object)
{
    static_cast<cdg*>(object)->clearLastError();
}

bool keptError(QObject* object, Automation::ExceptionInfo* info)
{
    const std::optional<Pendrix::DialogError>& error = static_cast<cdg*>(object)->lastError();
    if (!error)
        return false;
    info->number = error->number();
    info->description = error->description();
    return true;
}

Automation::ServerModule& server()
{
    static Automation::ServerModule module({{&cdg::staticMetaObject, &makeDialogControl, &forgetKeptError, &keptError}},
                                           &Automation::describeError<Pendrix::DialogError>);
    return module;
}

} // namespace

AUTOMATION_ENTRY_POINTS(server())
