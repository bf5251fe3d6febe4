/*
 * Holds label and value rows in a form layout the page owns; each value comes from TextLabel::make
 * with the given object name.
 */
#include "platform/pendrix/properties/PropertyPage.h"

#include "platform/pendrix/dialogs/TextLabel.h"

#include <QFormLayout>
#include <QLabel>

namespace Pendrix {

PropertyPage::PropertyPage(QWidget* parent) : QWidget(parent), rows_(new QFormLayout(this)) {}

void PropertyPage::addRow(const QString& label, const QString& value, const char* name)
{
    rows_->addRow(label, TextLabel::make(value, name, this));
}

} // namespace Pendrix
