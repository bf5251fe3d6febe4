#pragma once

#include <QObject>

#include <com/sun/star/lang/XComponent.hpp>

namespace Orvelin {

// One spreadsheet document LibreOffice loaded for us.
class CalcWorkbook : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString FullName READ fullName CONSTANT)

public:
    CalcWorkbook(css::uno::Reference<css::lang::XComponent> document, QString fullName, QObject* parent);

    QString fullName() const { return fullName_; }
    // Shows the document's window or hides it; shown, it comes to the front.
    void setWindowVisible(bool visible) const;

private:
    css::uno::Reference<css::lang::XComponent> document_;
    QString fullName_;
};

} // namespace Orvelin
