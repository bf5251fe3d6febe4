#pragma once

#include "pendrix/OPENFILENAME.h"

#include <QFileDialog>

class QCheckBox;

namespace Pendrix {

// Qt's own file dialog set up from a file-dialog record: title, folder,
// filters, preselected name, default extension and the flags that mean
// something here.
class FileNameDialog : public QFileDialog {
    Q_OBJECT

public:
    FileNameDialog(const OPENFILENAME& record, AcceptMode mode, QWidget* owner);

    // The "open as read-only" box, for dialogs that show it.
    bool openReadOnly() const;

protected:
    void accept() override;

private:
    void setUpFilters(const OPENFILENAME& record);
    void preselect(const OPENFILENAME& record);
    void addReadOnlyBox(bool checked);
    bool confirmNewFile(const QString& path);

    std::uint32_t flags_;
    QCheckBox* readOnly_ = nullptr;
};

} // namespace Pendrix
