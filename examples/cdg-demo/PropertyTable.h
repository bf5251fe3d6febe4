#pragma once

#include <QMetaProperty>
#include <QTableWidget>

// The control's properties, one a row: the value, which the user may edit
// to set the property, and the values before and after the last call, with
// what the call changed marked.
class PropertyTable : public QTableWidget {
    Q_OBJECT

public:
    PropertyTable(QObject* control, QWidget* parent);

    void showBefore();
    void showAfter();

Q_SIGNALS:
    void refused(const QString& message);

private:
    enum Column { Name, Value, Before, After };

    void showValues(int column);
    void writeEdited(QTableWidgetItem* item);

    QObject* control_;
    QList<QMetaProperty> properties_;
};
