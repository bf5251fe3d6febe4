#pragma once

#include <QWidget>

class QFormLayout;

namespace Pendrix {

// One page of a property sheet: labelled values, one a line.
class PropertyPage : public QWidget {
    Q_OBJECT

public:
    explicit PropertyPage(QWidget* parent = nullptr);

    // A selectable value named `name`, so that it can be found again.
    void addRow(const QString& label, const QString& value, const char* name);

private:
    QFormLayout* rows_;
};

} // namespace Pendrix
