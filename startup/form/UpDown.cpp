/*
 * Builds an up-down control on QAbstractSlider's value and range. Two expanding arrow buttons are
 * stacked with no margin or gap. Each click triggers a single-step add or subtract, so the value
 * moves by singleStep and QAbstractSlider keeps it within 0 to 10.
 */
#include "startup/form/UpDown.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace Orvelin {

namespace {

QToolButton* arrowButton(const char* name, Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setArrowType(arrow);
    // A button held down repeats its clicks, so the value keeps stepping.
    button->setAutoRepeat(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return button;
}

} // namespace

UpDown::UpDown(QWidget* parent) : QAbstractSlider(parent)
{
    setOrientation(Qt::Vertical);
    setRange(0, 10);
    auto* up = arrowButton("Up", Qt::UpArrow, this);
    auto* down = arrowButton("Down", Qt::DownArrow, this);
    // Going through triggerAction, the step also emits actionTriggered, as a slider's own steps
    // do.
    connect(up, &QToolButton::clicked, this, [this] { triggerAction(SliderSingleStepAdd); });
    connect(down, &QToolButton::clicked, this, [this] { triggerAction(SliderSingleStepSub); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(up);
    column->addWidget(down);
}

} // namespace Orvelin
