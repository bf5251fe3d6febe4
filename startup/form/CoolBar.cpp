/*
 * Builds a vertical splitter of bandCount empty raised frames, named Band1 onward, split by thin
 * handles the user drags.
 */
#include "startup/form/CoolBar.h"

#include <QFrame>

namespace Orvelin {

CoolBar::CoolBar(int bandCount, QWidget* parent) : QSplitter(Qt::Vertical, parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // No band can be dragged shut; each keeps at least 1 pixel.
    setChildrenCollapsible(false);
    setHandleWidth(2);
    for (int band = 1; band <= bandCount; ++band) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("Band%1").arg(band));
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setMinimumHeight(1);
        addWidget(frame);
    }
}

} // namespace Orvelin
