/*
 * Lays out a question dialog inside the dialog given: a 32-pixel style icon top-left, the caller's
 * texts layout beside it taking the spare width, and a button box below whose accepted and
 * rejected signals accept or reject the dialog. The vertical layout is installed as the dialog's
 * top-level layout.
 */
#include "platform/pendrix/session/QuestionLayout.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Pendrix {

void QuestionLayout::apply(QDialog& dialog, QStyle::StandardPixmap icon, QLayout* texts,
                           QDialogButtonBox::StandardButtons buttons, const char* buttonsName)
{
    auto* picture = new QLabel(&dialog);
    picture->setPixmap(dialog.style()->standardIcon(icon).pixmap(32, 32));
    picture->setAlignment(Qt::AlignTop);
    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addLayout(texts, 1);

    auto* box = new QDialogButtonBox(buttons, &dialog);
    box->setObjectName(QLatin1String(buttonsName));
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(top);
    layout->addWidget(box);
}

} // namespace Pendrix
