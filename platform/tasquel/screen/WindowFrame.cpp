#include "platform/tasquel/screen/WindowFrame.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace Tasquel {

namespace {

WindowFrame* keeperOf(const QWidget& window)
{
    return window.findChild<WindowFrame*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

WindowFrame& WindowFrame::watch(QWidget& window)
{
    if (WindowFrame* keeper = keeperOf(window))
        return *keeper;
    return *new WindowFrame(window);
}

WindowFrame::WindowFrame(QWidget& window) : QObject(&window), window_(window)
{
    normalFrame_ = marginsOf(window);
    framed_ = !normalFrame_.isNull();
    placedAt_ = window.geometry().topLeft();
    window.installEventFilter(this);
}

// While the manager is still reparenting the window, the frame may read as
// nonsense (negative widths); it counts as unknown until it settles.
QMargins WindowFrame::marginsOf(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    if (!handle || !handle->handle())
        return {};
    const QMargins frame = handle->frameMargins();
    const bool settled = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
    return settled ? frame : QMargins();
}

QRect WindowFrame::normalOuterGeometry(const QWidget& window)
{
    // A maximised window may wear another frame than its normal one, and a
    // window being closed may have lost its frame already.
    const WindowFrame* keeper = keeperOf(window);
    const QMargins frame = keeper && keeper->framed_ ? keeper->normalFrame_ : marginsOf(window);
    return window.normalGeometry().marginsAdded(frame);
}

bool WindowFrame::isNormal() const
{
    return !(window_.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

// The manager frames the window between its showing and its first painting;
// no event of its own tells when.
bool WindowFrame::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
    case QEvent::Paint:
        noticeFrame();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void WindowFrame::noticeFrame()
{
    const QMargins frame = window_.isVisible() ? marginsOf(window_) : QMargins();
    if (frame.isNull()) {
        if (!framed_)
            placedAt_ = window_.geometry().topLeft();
        return;
    }
    if (!isNormal())
        return;
    const bool changed = frame != normalFrame_;
    normalFrame_ = frame;
    if (framed_) {
        if (changed)
            Q_EMIT frameChanged();
        return;
    }
    framed_ = true;
    // Not from inside the event that told: it may be a painting.
    QMetaObject::invokeMethod(this, &WindowFrame::giveOuterGeometryBack, Qt::QueuedConnection);
}

// Before framing the inner geometry stood for the whole window: its size
// becomes the outer size, and the frame's corner goes where the window was
// placed (managers differ in where they put the frame of a placed window).
void WindowFrame::giveOuterGeometryBack()
{
    const QSize outer = window_.size();
    window_.resize(outer.shrunkBy(normalFrame_));
    window_.move(placedAt_);
    Q_EMIT frameChanged();
}

} // namespace Tasquel
