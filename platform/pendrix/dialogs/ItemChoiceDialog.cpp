/*
 * Builds a dialog that lists the given names with OK and Cancel under an optional prompt; chosen()
 * reads the current item's text once the dialog returns.
 */
#include "platform/pendrix/dialogs/ItemChoiceDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace Pendrix {

ItemChoiceDialog::ItemChoiceDialog(const QString& title, const QString& prompt, const QStringList& names,
                                   QWidget* owner)
    : QDialog(owner), names_(new QListWidget(this))
{
    setWindowTitle(title);
    names_->setObjectName(QStringLiteral("names"));
    names_->addItems(names);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    // OK starts disabled because no row is current yet; the connection below enables it once a row
    // is, and disables it if the current row becomes -1.
    ok->setEnabled(false);
    // The button is the connection's context, so the lambda is never called after the button is
    // gone.
    connect(names_, &QListWidget::currentRowChanged, ok, [ok](int row) { ok->setEnabled(row >= 0); });
    // Double-clicking a name picks it and accepts the dialog at once.
    connect(names_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    // An empty prompt adds no label, so the list sits at the top of the dialog.
    if (!prompt.isEmpty())
        layout->addWidget(new QLabel(prompt, this));
    layout->addWidget(names_);
    layout->addWidget(buttons);
}

QString ItemChoiceDialog::chosen() const
{
    const QListWidgetItem* item = names_->currentItem();
    return item ? item->text() : QString();
}

} // namespace Pendrix
