/*
 * Draws a ring of DotCount dots and lights one of them, moving the lit dot one place on each timer
 * tick while the widget is shown. showEvent starts the timer and hideEvent stops it. timerEvent
 * advances frame_ and asks for a repaint, and paintEvent draws the ring from frame_.
 */
#include "startup/form/Animation.h"

#include <QPainter>
#include <QTimerEvent>
#include <QtMath>

namespace Orvelin {

namespace {

// At 120 ms a step, the lit dot goes once round the 8 dots in 960 ms.
constexpr int FrameMilliseconds = 120;

} // namespace

Animation::Animation(QWidget* parent) : QWidget(parent)
{
}

void Animation::showEvent(QShowEvent* event)
{
    timer_.start(FrameMilliseconds, this);
    QWidget::showEvent(event);
}

// A hidden animation costs no wake-ups.
void Animation::hideEvent(QHideEvent* event)
{
    timer_.stop();
    QWidget::hideEvent(event);
}

void Animation::timerEvent(QTimerEvent* event)
{
    // Events from any other timer go on to the base class unchanged.
    if (event->timerId() != timer_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    // Wraps round: after dot 7 of 8 the lit dot is 0 again.
    frame_ = (frame_ + 1) % DotCount;
    update();
}

void Animation::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPointF centre = QRectF(rect()).center();
    // The ring's radius is 35% of the shorter side. A 100 by 60 widget gives 21 pixels and dots of
    // radius about 4.6; a dot's radius is never below 1.5.
    const double ring = std::min(width(), height()) * 0.35;
    const double dot = std::max(1.5, ring * 0.22);
    for (int i = 0; i < DotCount; ++i) {
        const double angle = 2 * M_PI * i / DotCount;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * ring;
        painter.setBrush(i == frame_ ? palette().highlight() : palette().mid());
        painter.drawEllipse(at, dot, dot);
    }
}

} // namespace Orvelin
