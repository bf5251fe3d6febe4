/*
 * Opens files on the LibreOffice desktop and keeps each loaded document as a CalcWorkbook child,
 * in the order it was opened. That list gives Count and lets the application change the windows'
 * visibility.
 */
#include "CalcWorkbooks.h"

#include "CalcWorkbook.h"
#include "LocalFileUrl.h"
#include "UnoText.h"

#include <QFileInfo>

#include <com/sun/star/beans/PropertyValue.hpp>

namespace Orvelin {

using css::uno::Reference;

CalcWorkbooks::CalcWorkbooks(Reference<css::frame::XDesktop2> desktop, QObject* parent)
    : QObject(parent)
    , desktop_(std::move(desktop))
{
}

QObject* CalcWorkbooks::Open(const QString& path)
{
    // A missing file is answered here: LibreOffice would report it in a
    // window of its own.
    if (!QFileInfo(path).isFile())
        return nullptr;
    css::uno::Sequence<css::beans::PropertyValue> arguments(1);
    arguments.getArray()[0].Name = "Hidden";
    // Hidden while the application is not visible, so a file opened before Visible is set loads
    // without a window.
    arguments.getArray()[0].Value <<= !showOpened_;
    try {
        const Reference<css::lang::XComponent> document =
            desktop_->loadComponentFromURL(toOUString(localFileUrl(path)), "_blank", 0, arguments);
        if (!document.is())
            return nullptr;
        // The workbook is a child of this object, which deletes it with the collection.
        auto* workbook = new CalcWorkbook(document, QFileInfo(path).absoluteFilePath(), this);
        opened_.append(workbook);
        return workbook;
    } catch (const css::uno::Exception&) {
        return nullptr;
    }
}

} // namespace Orvelin
