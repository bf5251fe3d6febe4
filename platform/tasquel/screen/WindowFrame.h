#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

namespace Tasquel {

// Under a window manager a window is framed only after it is first shown:
// until then its frame is unknown, and a size given to it cannot allow for
// the frame. A window watched by this keeper takes its inner geometry before
// framing as its outer geometry, and gets exactly that outer geometry back
// once the frame is known (the inner size shrinks by the frame, the frame's
// corner stays where the window was placed). Where no manager frames
// windows the frame stays empty and nothing changes.
class WindowFrame : public QObject {
    Q_OBJECT

public:
    // The keeper of `window`, attached on first use; it lives as long as
    // the window.
    static WindowFrame& watch(QWidget& window);

    // The frame the manager has put round the window so far.
    static QMargins marginsOf(const QWidget& window);
    // The outer geometry of the window in its normal state, also while it
    // is maximised or minimised.
    static QRect normalOuterGeometry(const QWidget& window);

Q_SIGNALS:
    // The frame became known (and the outer geometry has been given back),
    // or the frame of the normal window changed.
    void frameChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WindowFrame(QWidget& window);
    void noticeFrame();
    void giveOuterGeometryBack();
    bool isNormal() const;

    QWidget& window_;
    bool framed_ = false;
    // Where the window was placed before it was framed.
    QPoint placedAt_;
    // The frame last seen while the window was in its normal state.
    QMargins normalFrame_;
};

} // namespace Tasquel
