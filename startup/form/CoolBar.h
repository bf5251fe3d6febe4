#pragma once

#include <QSplitter>

namespace Orvelin {

// A cool bar: bands one under the other whose heights the user trades by
// dragging the line between them.
class CoolBar : public QSplitter {
    Q_OBJECT
public:
    explicit CoolBar(int bandCount, QWidget* parent = nullptr);
};

} // namespace Orvelin
