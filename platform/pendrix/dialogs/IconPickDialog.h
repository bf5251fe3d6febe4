#pragma once

#include <QDialog>
#include <QIcon>

class QLineEdit;
class QListWidget;

namespace Pendrix {

// Shows the icons a file holds (see IconFile) and lets the user pick one,
// or choose another file by typing its path or browsing for it.
class IconPickDialog : public QDialog {
    Q_OBJECT

public:
    IconPickDialog(const QString& file, int index, QWidget* owner);

    QString file() const;
    // The picked icon's number; -1 for none.
    int index() const;

    // Lists the icons of another file.
    void showFile(const QString& file);

private:
    void browse();

    QLineEdit* fileField_;
    QListWidget* icons_;
    QString shown_;
};

} // namespace Pendrix
