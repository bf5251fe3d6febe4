/*
 * Starts the report engine and the spreadsheet application, opens the workbook in the program
 * folder and shows the application to the user. run performs the steps in order, each through
 * skippingFailure, which records a CallError's number in errorNumber_ so that later steps still
 * run. Calls on an unset spreadsheet_ raise the run-time's object-not-set error.
 */
#include "StartupProcedure.h"

#include "automation/CallError.h"
#include "automation/Dispatcher.h"
#include "automation/ObjectFactory.h"

#include <QObject>

namespace Orvelin {

using Automation::AutomationObject;
using Automation::ObjectFactory;

namespace {

// The run-time's numbers for calls on an empty reference and for a method
// of the spreadsheet application that failed.
constexpr int ObjectNotSetNumber = 91;
constexpr int MethodFailedNumber = 1004;

Automation::CallError objectNotSet()
{
    return Automation::CallError(ObjectNotSetNumber, QStringLiteral("Object variable not set"), Automation::E_POINTER);
}

// Throws error 91 instead of dereferencing an empty reference.
const AutomationObject& requireSet(const std::optional<AutomationObject>& reference)
{
    if (!reference)
        throw objectNotSet();
    return *reference;
}

} // namespace

StartupProcedure::StartupProcedure(QString programFolder)
    : programFolder_(std::move(programFolder))
{
}

QString StartupProcedure::workbookPath(const QString& programFolder)
{
    return programFolder + QLatin1Char('/') + QLatin1String(WorkbookName);
}

// errorNumber_ reflects only the last step: 0 after success, or the error's number after a
// CallError. Other exceptions pass through.
template <typename Step>
void StartupProcedure::skippingFailure(Step step)
{
    try {
        step();
        errorNumber_ = 0;
    } catch (const Automation::CallError& error) {
        errorNumber_ = error.number();
    }
}

void StartupProcedure::run()
{
    skippingFailure([this] { createReportEngine(); });
    errorNumber_ = 0;
    skippingFailure([this] { spreadsheet_ = ObjectFactory::getRunning(QLatin1String(SpreadsheetProgId)); });
    // A running instance is reused, and a new one is created only when attaching to it failed.
    if (errorNumber_ != 0)
        skippingFailure([this] { spreadsheet_ = ObjectFactory::create(QLatin1String(SpreadsheetProgId)); });
    skippingFailure([this] { openWorkbook(); });
    skippingFailure([this] { requireSet(spreadsheet_).setProperty(QStringLiteral("Visible"), true); });
    skippingFailure([this] { requireSet(spreadsheet_).setProperty(QStringLiteral("UserControl"), true); });
}

void StartupProcedure::createReportEngine()
{
    reportEngine_ = ObjectFactory::create(QLatin1String(ReportEngineClassId));
}

void StartupProcedure::openWorkbook()
{
    // A missing Workbooks collection raises the same error as an unset reference.
    auto* workbooks = requireSet(spreadsheet_).property(QStringLiteral("Workbooks")).value<QObject*>();
    if (!workbooks)
        throw objectNotSet();
    const QString path = workbookPath(programFolder_);
    workbook_ = Automation::Dispatcher(Automation::CallTarget(workbooks))
                    .call(QStringLiteral("Open"), {path})
                    .value<QObject*>();
    // A null result from Open raises 1004 naming the path, which run records before going on.
    if (!workbook_)
        throw Automation::CallError(MethodFailedNumber, QStringLiteral("Cannot open %1").arg(path), Automation::E_FAIL,
                                    QLatin1String(SpreadsheetProgId));
}

} // namespace Orvelin
