#include "startup/form/CoolBar.h"

#include <QToolBar>

namespace Orvelin {

CoolBar::CoolBar(int bandCount, QWidget* parent) : QSplitter(Qt::Vertical, parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setChildrenCollapsible(false);
    setHandleWidth(2);
    for (int band = 1; band <= bandCount; ++band) {
        auto* toolBar = new QToolBar(this);
        toolBar->setObjectName(QStringLiteral("Band%1").arg(band));
        toolBar->setMinimumHeight(1);
        addWidget(toolBar);
    }
}

} // namespace Orvelin
