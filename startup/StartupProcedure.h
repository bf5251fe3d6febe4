#pragma once

#include "automation/AutomationObject.h"

#include <QString>
#include <optional>

class QObject;

namespace Orvelin {

// What the program does before it shows its form: it creates the report
// engine's application object, attaches to the running spreadsheet
// application or starts one, opens the workbook next to the program in it,
// shows it and hands it to the user. Each step that fails is skipped and
// the next one runs; nothing is reported to the user. The references it
// keeps live until it is destroyed, at the program's end; the spreadsheet
// application stays open then, under the user's control.
class StartupProcedure {
public:
    // The class identifier of the report engine's application object.
    static constexpr const char* ReportEngineClassId = "{AF3768F8-6120-4E28-96DD-63FD2DC27B7A}";
    static constexpr const char* SpreadsheetProgId = "Excel.Application";
    static constexpr const char* WorkbookName = "Prueba.xls";

    // `programFolder` as the run-time gives it: without a trailing
    // separator, except at the root ("/").
    explicit StartupProcedure(QString programFolder);

    void run();

    // The folder, a separator and the workbook's name: "//Prueba.xls" for
    // a program at the root, which still names the file at the root.
    static QString workbookPath(const QString& programFolder);

    // The references start-up keeps; empty where a step failed.
    //@{
    const std::optional<Automation::AutomationObject>& reportEngine() const { return reportEngine_; }
    const std::optional<Automation::AutomationObject>& spreadsheet() const { return spreadsheet_; }
    QObject* workbook() const { return workbook_; }
    //@}

private:
    void createReportEngine();
    void openWorkbook();
    // Runs one step and keeps its error number (0 when it succeeded), as
    // the run-time keeps the last error of a skipped step.
    template <typename Step>
    void skippingFailure(Step step);

    QString programFolder_;
    int errorNumber_ = 0;
    std::optional<Automation::AutomationObject> reportEngine_;
    std::optional<Automation::AutomationObject> spreadsheet_;
    QObject* workbook_ = nullptr;
};

} // namespace Orvelin
