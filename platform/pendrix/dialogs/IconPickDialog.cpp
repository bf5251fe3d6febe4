/*
 * Builds a dialog with a file field, a Browse button and an icon list. showFile is the one path
 * that fills the list: the constructor, a changed field and the file chooser all go through it.
 * shown_ holds the file the list was last filled from, so an edit that ends without changing the
 * text keeps the user's pick. The caller reads file() and index() once the dialog is accepted.
 */
#include "platform/pendrix/dialogs/IconPickDialog.h"

#include "platform/pendrix/dialogs/IconFile.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace Pendrix {

IconPickDialog::IconPickDialog(const QString& file, int index, QWidget* owner)
    : QDialog(owner), fileField_(new QLineEdit(this)), icons_(new QListWidget(this))
{
    setWindowTitle(tr("Change Icon"));
    fileField_->setObjectName(QStringLiteral("iconFileEdit"));
    icons_->setObjectName(QStringLiteral("iconList"));
    icons_->setViewMode(QListView::IconMode);
    icons_->setIconSize(QSize(32, 32));
    // Each 56 px cell leaves room around a 32 px icon. Static stops icons from being dragged, and
    // Adjust reflows them when the dialog is resized.
    icons_->setGridSize(QSize(56, 56));
    icons_->setMovement(QListView::Static);
    icons_->setResizeMode(QListView::Adjust);

    auto* browse = new QPushButton(tr("&Browse..."), this);
    browse->setObjectName(QStringLiteral("browseButton"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileField_, 1);
    fileRow->addWidget(browse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Look for icons in this file:"), this));
    layout->addLayout(fileRow);
    layout->addWidget(new QLabel(tr("Select an icon from the list below:"), this));
    layout->addWidget(icons_, 1);
    layout->addWidget(buttons);

    connect(browse, &QPushButton::clicked, this, &IconPickDialog::browse);
    connect(fileField_, &QLineEdit::editingFinished, this, [this] {
        // Focus leaving the field also ends editing; the list stays as it is.
        if (fileField_->text() != shown_)
            showFile(fileField_->text());
    });
    // Double-clicking an icon picks it and closes the dialog in one step.
    connect(icons_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // OK follows the selection: it is disabled while the current row is -1, as after a file with
    // no icons.
    connect(icons_, &QListWidget::currentRowChanged, this,
            [buttons](int row) { buttons->button(QDialogButtonBox::Ok)->setEnabled(row >= 0); });

    showFile(file);
    // An index past the list's end falls back to the first icon: index 7 for a file of 3 icons
    // selects row 0.
    icons_->setCurrentRow(index < icons_->count() ? index : 0);
    resize(420, 300);
}

QString IconPickDialog::file() const
{
    return fileField_->text();
}

int IconPickDialog::index() const
{
    return icons_->currentRow();
}

void IconPickDialog::showFile(const QString& file)
{
    // Recorded so that a later editingFinished carrying the same text does not refill the list and
    // lose the pick.
    shown_ = file;
    fileField_->setText(file);
    icons_->clear();
    // One unlabelled item per icon, so each row number equals the icon's number in the file.
    for (const QIcon& icon : IconFile::icons(file))
        new QListWidgetItem(icon, QString(), icons_);
    icons_->setCurrentRow(icons_->count() > 0 ? 0 : -1);
}

void IconPickDialog::browse()
{
    // The chooser starts in the folder of the file in the field; relative text resolves against
    // the current folder.
    QFileDialog dialog(this, tr("Change Icon"), QFileInfo(file()).absolutePath(),
                       tr("Icon files (*.ico *.png *.svg *.xpm *.desktop);;All files (*)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Cancel leaves the field and the list as they were; on accept the first selected file is
    // listed.
    if (dialog.exec() == QDialog::Accepted)
        showFile(dialog.selectedFiles().value(0));
}

} // namespace Pendrix
