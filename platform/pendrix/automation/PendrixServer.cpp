// The library's entry points as an automation server: it serves the cdg
// control, which lives on a form, and whose members report
// Pendrix::DialogError by number and description.
#include "automation/ServerModule.h"
#include "pendrix/DialogError.h"
#include "pendrix/cdg.h"

namespace {

QObject* makeDialogControl(QObject* parent)
{
    auto* form = qobject_cast<QWidget*>(parent);
    return form ? new cdg(form) : nullptr;
}

Automation::ServerModule& server()
{
    static Automation::ServerModule module({{&cdg::staticMetaObject, &makeDialogControl}},
                                           &Automation::describeError<Pendrix::DialogError>);
    return module;
}

} // namespace

AUTOMATION_ENTRY_POINTS(server())
