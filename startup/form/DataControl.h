#pragma once

#include <QFrame>

class QLabel;

namespace Orvelin {

// A data control as a form shows it: its caption between the buttons that
// move to the first, previous, next and last record. Bound to no data, the
// buttons move nothing.
class DataControl : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption)
public:
    explicit DataControl(const QString& caption, QWidget* parent = nullptr);

    QString caption() const;

private:
    QLabel* caption_;
};

} // namespace Orvelin
