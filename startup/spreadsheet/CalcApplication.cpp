/*
 * Serves the spreadsheet application's automation object over an OfficeConnection. The static
 * makers start LibreOffice or attach to the running one. The CalcWorkbooks child opens documents
 * on the connection's desktop, and setVisible passes visibility on to it and to each workbook
 * already opened. The destructor decides whether LibreOffice outlives the object.
 */
#include "CalcApplication.h"

#include "CalcWorkbook.h"
#include "CalcWorkbooks.h"

#include <com/sun/star/beans/PropertyValue.hpp>

namespace Orvelin {

// connection_ is declared before workbooks_, so it is filled first and connection_.desktop() reads
// the moved-in connection.
CalcApplication::CalcApplication(OfficeConnection connection, QObject* parent)
    : QObject(parent)
    , connection_(std::move(connection))
    , workbooks_(new CalcWorkbooks(connection_.desktop(), this))
{
}

CalcApplication::~CalcApplication()
{
    if (userControl_ || !connection_.started())
        return;
    try {
        // Ends the whole LibreOffice this object started, not just its documents.
        connection_.desktop()->terminate();
    } catch (const css::uno::Exception&) {
        // Gone already: the bridge answers with an error.
    }
}

QObject* CalcApplication::start(QObject* parent)
{
    std::optional<OfficeConnection> connection = OfficeConnection::start();
    return connection ? new CalcApplication(std::move(*connection), parent) : nullptr;
}

QObject* CalcApplication::attachRunning(QObject* parent)
{
    std::optional<OfficeConnection> connection = OfficeConnection::attachRunning();
    return connection ? new CalcApplication(std::move(*connection), parent) : nullptr;
}

QObject* CalcApplication::workbooks() const
{
    return workbooks_;
}

void CalcApplication::setVisible(bool visible)
{
    visible_ = visible;
    // Set first, so that workbooks opened later load in the same state.
    workbooks_->setShowOpened(visible);
    for (const CalcWorkbook* workbook : workbooks_->opened())
        workbook->setWindowVisible(visible);
    // An empty spreadsheet is opened only when the application is shown and nothing is opened.
    if (visible && workbooks_->opened().isEmpty())
        showEmptySpreadsheet();
}

void CalcApplication::showEmptySpreadsheet() const
{
    try {
        // The "_blank" frame puts the new spreadsheet in a window of its own.
        connection_.desktop()->loadComponentFromURL("private:factory/scalc", "_blank", 0, {});
    } catch (const css::uno::Exception&) {
        // LibreOffice went away: nothing can be shown.
    }
}

} // namespace Orvelin
