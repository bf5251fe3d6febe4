#pragma once

#include "pendrix/BROWSEINFO.h"

#include <QFileDialog>

namespace Pendrix {

// Qt's own folder chooser set up from a folder-browse record: titled with
// the record's prompt, starting in the root folder, and offering files as
// well when the record asks for them. Qt cannot keep the user below the
// root, so the root is where browsing starts.
class FolderDialog : public QFileDialog {
    Q_OBJECT

public:
    FolderDialog(const BROWSEINFO& record, const QString& root, QWidget* owner);

protected:
    // In its folder mode Qt's dialog takes only folders; a file is taken
    // too when files are offered.
    void accept() override;

private:
    bool includeFiles_;
};

} // namespace Pendrix
