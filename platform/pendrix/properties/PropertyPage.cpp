#include "platform/pendrix/properties/PropertyPage.h"

#include <QFormLayout>
#include <QLabel>

namespace Pendrix {

PropertyPage::PropertyPage(QWidget* parent) : QWidget(parent), rows_(new QFormLayout(this)) {}

void PropertyPage::addRow(const QString& label, const QString& value, const char* name)
{
    auto* shown = new QLabel(value, this);
    shown->setObjectName(QLatin1String(name));
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    shown->setWordWrap(true);
    rows_->addRow(label, shown);
}

} // namespace Pendrix
