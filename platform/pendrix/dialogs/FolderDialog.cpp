/*
 * Opens Qt's non-native chooser in Directory mode, hiding files unless the record sets
 * BrowseIncludeFiles; a missing or non-folder root falls back to the home folder.
 */
#include "platform/pendrix/dialogs/FolderDialog.h"

#include "platform/pendrix/dialogs/ByteText.h"

#include <QDir>

namespace Pendrix {

FolderDialog::FolderDialog(const BROWSEINFO& record, const QString& root, QWidget* owner)
    : QFileDialog(owner), includeFiles_(record.ulFlags & BrowseInfoFlag::BrowseIncludeFiles)
{
    setOption(DontUseNativeDialog);
    setFileMode(Directory);
    setOption(ShowDirsOnly, !includeFiles_);
    if (record.lpszTitle && *record.lpszTitle)
        setWindowTitle(ByteText::decode(QByteArray(record.lpszTitle)));
    setDirectory(root.isEmpty() || !QFileInfo(root).isDir() ? QDir::homePath() : root);
}

void FolderDialog::accept()
{
    const QStringList chosen = selectedFiles();
    // Skipping QFileDialog::accept() lets a single chosen file close the dialog, which Directory
    // mode would otherwise refuse.
    if (includeFiles_ && chosen.size() == 1 && QFileInfo(chosen.first()).isFile())
        return QDialog::accept();
    QFileDialog::accept();
}

} // namespace Pendrix
