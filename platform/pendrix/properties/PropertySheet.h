#pragma once

#include "pendrix/PendrixExport.h"

#include <QDialog>

class QTabWidget;

namespace Pendrix {

// A modal sheet of pages about one object (a file, a printer, the system),
// closed with OK.
class PENDRIX_EXPORT PropertySheet : public QDialog {
    Q_OBJECT

public:
    PropertySheet(const QString& title, QWidget* owner);

    void addPage(QWidget* page, const QString& title);
    // Opens the page whose title is `name`, compared without case and
    // mnemonic marks ("&"); the first page when none is.
    void openPage(const QString& name);

    // The pages, for those who read what the sheet shows.
    QTabWidget* pages() const { return pages_; }

private:
    QTabWidget* pages_;
};

} // namespace Pendrix
