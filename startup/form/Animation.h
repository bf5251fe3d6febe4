#pragma once

#include <QBasicTimer>
#include <QWidget>

namespace Orvelin {

// A small animation of our own: a ring of dots with one lit dot going round,
// playing while it is shown.
class Animation : public QWidget {
    Q_OBJECT
public:
    explicit Animation(QWidget* parent = nullptr);

    // The lit dot, 0 to DotCount - 1.
    int frame() const { return frame_; }
    static constexpr int DotCount = 8;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QBasicTimer timer_;
    int frame_ = 0;
};

} // namespace Orvelin
