/*
 * Sets up Qt's non-native file dialog from a file-dialog record: the flags choose the file mode,
 * the overwrite and link handling and whether a read-only box is added, and the record's strings
 * give title, folder, filters, default suffix and preselected name. On accept, a single chosen
 * file is first checked against the path-must-exist and create-prompt flags.
 */
#include "platform/pendrix/dialogs/FileNameDialog.h"

#include "platform/pendrix/dialogs/ByteText.h"
#include "platform/pendrix/dialogs/FileFilterList.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QMessageBox>

namespace Pendrix {

namespace {

namespace Flag = OpenFileNameFlag;

QFileDialog::FileMode fileModeFor(std::uint32_t flags, QFileDialog::AcceptMode mode)
{
    // Qt has no mode for several names that may not exist yet, so a
    // multiple selection always picks existing files.
    if (mode == QFileDialog::AcceptOpen && (flags & Flag::AllowMultiSelect))
        return QFileDialog::ExistingFiles;
    // Save dialogs, and open dialogs without multi-select, take one file, and only an existing one
    // under FileMustExist.
    return (flags & Flag::FileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile;
}

// A null record string reads as empty, which the constructor treats as not given.
QString text(const char* bytes)
{
    return bytes ? ByteText::decode(QByteArray(bytes)) : QString();
}

} // namespace

FileNameDialog::FileNameDialog(const OPENFILENAME& record, AcceptMode mode, QWidget* owner)
    : QFileDialog(owner), flags_(record.Flags)
{
    setOption(DontUseNativeDialog);
    setOption(HideNameFilterDetails);
    setAcceptMode(mode);
    setFileMode(fileModeFor(flags_, mode));
    setOption(DontConfirmOverwrite, !(flags_ & Flag::OverwritePrompt));
    setOption(DontResolveSymlinks, flags_ & Flag::NoDereferenceLinks);
    if (const QString title = text(record.lpstrTitle); !title.isEmpty())
        setWindowTitle(title);
    if (const QString folder = text(record.lpstrInitialDir); !folder.isEmpty())
        setDirectory(folder);
    setUpFilters(record);
    setDefaultSuffix(text(record.lpstrDefExt));
    preselect(record);
    if (mode == AcceptOpen && !(flags_ & Flag::HideReadOnly))
        addReadOnlyBox(flags_ & Flag::ReadOnly);
}

bool FileNameDialog::openReadOnly() const
{
    // False when no box was added: save dialogs, HideReadOnly, or a layout that is not a grid.
    return readOnly_ && readOnly_->isChecked();
}

void FileNameDialog::setUpFilters(const OPENFILENAME& record)
{
    const QStringList filters = FileFilterList::fromText(record.lpstrFilter);
    if (filters.isEmpty())
        return;
    setNameFilters(filters);
    selectNameFilter(FileFilterList::selected(filters, record.nFilterIndex));
}

void FileNameDialog::preselect(const OPENFILENAME& record)
{
    if (!record.lpstrFile || record.nMaxFile == 0)
        return;
    // A buffer the name fills completely has no NUL.
    const QByteArray name = ByteText::untilNul(record.lpstrFile, record.nMaxFile)
                                .value_or(QByteArray(record.lpstrFile, qsizetype(record.nMaxFile)));
    if (!name.isEmpty())
        selectFile(ByteText::decode(name));
}

void FileNameDialog::addReadOnlyBox(bool checked)
{
    // The box goes in a new full-width row at the bottom of Qt's grid; without a grid no box is
    // added and openReadOnly() stays false.
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (!grid)
        return;
    readOnly_ = new QCheckBox(tr("Open as &read-only"), this);
    readOnly_->setObjectName(QStringLiteral("readOnlyBox"));
    readOnly_->setChecked(checked);
    grid->addWidget(readOnly_, grid->rowCount(), 0, 1, grid->columnCount());
}

void FileNameDialog::accept()
{
    const QStringList files = selectedFiles();
    // Multi-file selections come only from ExistingFiles mode, so just a single file is checked;
    // returning without calling the base keeps the dialog open.
    if (files.size() == 1 && !confirmNewFile(files.first()))
        return;
    QFileDialog::accept();
}

// Qt accepts any name in a folder that exists; the record's flags may ask
// for the folder to be checked and for a new file to be confirmed.
bool FileNameDialog::confirmNewFile(const QString& path)
{
    const QFileInfo file(path);
    // An existing file needs no prompt; under FileMustExist Qt's ExistingFile mode has already
    // refused a missing one.
    if (file.exists() || (flags_ & Flag::FileMustExist))
        return true;
    // CreatePrompt implies the folder check too: a missing folder warns and keeps the dialog open.
    if ((flags_ & (Flag::PathMustExist | Flag::CreatePrompt)) && !file.absoluteDir().exists()) {
        QMessageBox::warning(this, windowTitle(),
                             tr("%1\nThe folder does not exist. Check the name and try again.").arg(path));
        return false;
    }
    if (!(flags_ & Flag::CreatePrompt))
        return true;
    // Answering No keeps the dialog open for another name.
    return QMessageBox::question(this, windowTitle(), tr("%1\nThe file does not exist. Create it?").arg(path))
           == QMessageBox::Yes;
}

} // namespace Pendrix
