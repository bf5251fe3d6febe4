#pragma once

#include <QWidget>

class QLabel;
class PropertyTable;
class cdg;

// A form that hosts the dialog control with a button for each of its
// dialogs, and shows the control's properties before and after each call.
class DemoWindow : public QWidget {
    Q_OBJECT

public:
    DemoWindow();

    // Runs a dialog method by name, as a caller through dispatch does.
    void run(const char* method);

    static const QList<const char*>& methods();

private:
    void startingValues();
    QString currentPrinter() const;

    cdg* cdg1_;
    PropertyTable* properties_;
    QLabel* status_;
};
