#pragma once

#include "OfficeConnection.h"

#include <QObject>

namespace Orvelin {

class CalcWorkbooks;

// The spreadsheet application by name, served by LibreOffice Calc: an
// object attached to a LibreOffice of this user over UNO, with the members
// a caller of the spreadsheet application uses: Workbooks.Open, Visible and
// UserControl.
//
// Released without UserControl, an application this object started is
// ended; with UserControl, or attached to one the user already ran, it
// stays open and only the bridge to it is closed.
class CalcApplication : public QObject {
    Q_OBJECT
    Q_CLASSINFO("ProgId", "Excel.Application")
    Q_CLASSINFO("ClassId", "{3C9A5E21-7B4D-4F08-A6E2-51D0C8B94F17}")
    Q_CLASSINFO("InterfaceId", "{3C9A5E22-7B4D-4F08-A6E2-51D0C8B94F17}")
    Q_CLASSINFO("InterfaceName", "_Application")
    Q_PROPERTY(QObject* Workbooks READ workbooks CONSTANT)
    Q_PROPERTY(bool Visible READ visible WRITE setVisible)
    Q_PROPERTY(bool UserControl READ userControl WRITE setUserControl)

public:
    CalcApplication(OfficeConnection connection, QObject* parent);
    ~CalcApplication() override;

    // The class's two makers: a new LibreOffice, or the running one; null
    // when there is none.
    //@{
    static QObject* start(QObject* parent);
    static QObject* attachRunning(QObject* parent);
    //@}

    QObject* workbooks() const;
    bool visible() const { return visible_; }
    // Shown, the workbooks' windows come to the front; with no workbook
    // opened, an empty spreadsheet is shown in their place, so that the
    // application is seen at all.
    void setVisible(bool visible);
    bool userControl() const { return userControl_; }
    void setUserControl(bool userControl) { userControl_ = userControl; }

private:
    void showEmptySpreadsheet() const;

    OfficeConnection connection_;
    CalcWorkbooks* workbooks_;
    bool visible_ = false;
    bool userControl_ = false;
};

} // namespace Orvelin
