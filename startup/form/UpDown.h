#pragma once

#include <QAbstractSlider>

namespace Orvelin {

// A pair of arrow buttons, one above the other, that step a value up and
// down within its range; it shows no number of its own.
class UpDown : public QAbstractSlider {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);
};

} // namespace Orvelin
