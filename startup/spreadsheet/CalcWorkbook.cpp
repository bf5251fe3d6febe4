/*
 * Holds one loaded document and its absolute path. setWindowVisible reaches the document's
 * container window through its model, controller and frame.
 */
#include "CalcWorkbook.h"

#include <com/sun/star/awt/XTopWindow.hpp>
#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XModel.hpp>

namespace Orvelin {

using css::uno::Reference;

CalcWorkbook::CalcWorkbook(Reference<css::lang::XComponent> document, QString fullName, QObject* parent)
    : QObject(parent)
    , document_(std::move(document))
    , fullName_(std::move(fullName))
{
}

void CalcWorkbook::setWindowVisible(bool visible) const
{
    try {
        // With UNO_QUERY_THROW, a document that is not a model ends in the catch below, like a
        // closed one.
        const Reference<css::frame::XModel> model(document_, css::uno::UNO_QUERY_THROW);
        const Reference<css::awt::XWindow> window =
            model->getCurrentController()->getFrame()->getContainerWindow();
        window->setVisible(visible);
        // Only a top-level window can be brought forward; any other window is only shown.
        if (const Reference<css::awt::XTopWindow> top{window, css::uno::UNO_QUERY}; visible && top.is())
            top->toFront();
    } catch (const css::uno::Exception&) {
        // The user closed it meanwhile: there is nothing left to show.
    }
}

} // namespace Orvelin
