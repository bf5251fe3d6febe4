#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace Pendrix {

// A list of names to pick one from, for the folder-browse dialog's items
// that are not files: the print system's printers, the computer.
class ItemChoiceDialog : public QDialog {
    Q_OBJECT

public:
    ItemChoiceDialog(const QString& title, const QString& prompt, const QStringList& names, QWidget* owner);

    // The name picked; empty when none is.
    QString chosen() const;

private:
    QListWidget* names_;
};

} // namespace Pendrix
