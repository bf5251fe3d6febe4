/*
 * Builds a word-wrapped label under parent whose text the mouse can select, with name, read as
 * Latin-1, as its object name.
 */
#include "platform/pendrix/dialogs/TextLabel.h"

#include <QLabel>

namespace Pendrix {

QLabel* TextLabel::make(const QString& text, const char* name, QWidget* parent)
{
    auto* shown = new QLabel(text, parent);
    shown->setObjectName(QLatin1String(name));
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    shown->setWordWrap(true);
    return shown;
}

} // namespace Pendrix
