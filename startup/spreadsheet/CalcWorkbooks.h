#pragma once

#include <QList>
#include <QObject>

#include <com/sun/star/frame/XDesktop2.hpp>

namespace Orvelin {

class CalcWorkbook;

// The workbooks opened through one application object.
class CalcWorkbooks : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Count READ count)

public:
    CalcWorkbooks(css::uno::Reference<css::frame::XDesktop2> desktop, QObject* parent);

    // Opens the spreadsheet file at `path` (any local path: "//Prueba.xls"
    // is the file at the root) and answers its workbook; null when the file
    // does not exist or LibreOffice cannot load it. The document's window
    // is shown only while the application is visible.
    Q_INVOKABLE QObject* Open(const QString& path);

    int count() const { return int(opened_.size()); }
    const QList<CalcWorkbook*>& opened() const { return opened_; }
    // Whether documents opened from now on are shown.
    void setShowOpened(bool show) { showOpened_ = show; }

private:
    css::uno::Reference<css::frame::XDesktop2> desktop_;
    QList<CalcWorkbook*> opened_;
    bool showOpened_ = false;
};

} // namespace Orvelin
