// The adapter's entry points as an automation server: it serves the
// spreadsheet application, made new or attached to the running one.
#include "CalcApplication.h"
#include "automation/ServerModule.h"

namespace {

Automation::ServerModule& server()
{
    static Automation::ServerModule module({{&Orvelin::CalcApplication::staticMetaObject,
                                             &Orvelin::CalcApplication::start, nullptr, nullptr,
                                             &Orvelin::CalcApplication::attachRunning}},
                                           nullptr);
    return module;
}

} // namespace

AUTOMATION_ENTRY_POINTS(server())
