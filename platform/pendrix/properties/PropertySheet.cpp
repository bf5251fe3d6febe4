/*
 * Shows a tabbed dialog with a single OK button that accepts it. Pages are added as tabs, and
 * openPage selects one by title before the dialog runs.
 */
#include "platform/pendrix/properties/PropertySheet.h"

#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Pendrix {

namespace {

QString withoutMnemonics(QString title)
{
    // Every ampersand is removed, so "&General" and "general" match; "A&&B" becomes "AB".
    return title.remove(u'&');
}

} // namespace

PropertySheet::PropertySheet(const QString& title, QWidget* owner)
    : QDialog(owner), pages_(new QTabWidget(this))
{
    setWindowTitle(title);
    pages_->setObjectName(QStringLiteral("propertyPages"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(buttons);
    setMinimumWidth(420);
}

void PropertySheet::addPage(QWidget* page, const QString& title)
{
    pages_->addTab(page, title);
}

void PropertySheet::openPage(const QString& name)
{
    const QString wanted = withoutMnemonics(name);
    for (int i = 0; i < pages_->count(); ++i) {
        if (withoutMnemonics(pages_->tabText(i)).compare(wanted, Qt::CaseInsensitive) == 0) {
            pages_->setCurrentIndex(i);
            return;
        }
    }
    // With no match, an empty name included, the first page opens.
    pages_->setCurrentIndex(0);
}

} // namespace Pendrix
