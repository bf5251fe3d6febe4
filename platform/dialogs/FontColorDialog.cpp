#include "platform/dialogs/FontColorDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace Pendrix {

FontColorDialog::FontColorDialog(QWidget* owner)
    : QDialog(owner),
      fonts_(new QFontDialog(this)),
      colorLabel_(new QLabel(tr("&Color:"), this)),
      colorButton_(new QPushButton(this))
{
    setWindowTitle(tr("Font"));
    fonts_->setOptions(QFontDialog::DontUseNativeDialog | QFontDialog::NoButtons);
    fonts_->setWindowFlags(Qt::Widget);
    fonts_->setSizeGripEnabled(false);
    fonts_->installEventFilter(this);
    // The picker closes itself on Return in its family and style lists and
    // on Escape; the whole dialog closes with it, with the same answer.
    connect(fonts_, &QDialog::finished, this, &QDialog::done);
    colorButton_->setObjectName(QStringLiteral("colorButton"));
    colorLabel_->setBuddy(colorButton_);
    connect(colorButton_, &QPushButton::clicked, this, &FontColorDialog::chooseColor);

    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(colorLabel_);
    colorRow->addWidget(colorButton_);
    colorRow->addStretch();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fonts_);
    layout->addLayout(colorRow);
    layout->addWidget(buttons);
    fonts_->show();
    setColor(Qt::black);
}

void FontColorDialog::setCurrentFont(const QFont& font)
{
    fonts_->setCurrentFont(font);
}

QFont FontColorDialog::currentFont() const
{
    return fonts_->currentFont();
}

void FontColorDialog::setColor(const QColor& color)
{
    color_ = color;
    QPixmap swatch(28, 14);
    swatch.fill(color);
    colorButton_->setIcon(QIcon(swatch));
    colorButton_->setIconSize(swatch.size());
    colorButton_->setText(color.name().toUpper());
    if (auto* sample = fonts_->findChild<QLineEdit*>(QStringLiteral("qt_fontDialog_sampleEdit"))) {
        QPalette palette = sample->palette();
        palette.setColor(QPalette::Text, color);
        sample->setPalette(palette);
    }
}

void FontColorDialog::setEffectsShown(bool shown)
{
    for (auto* group : fonts_->findChildren<QGroupBox*>())
        if (group->findChild<QCheckBox*>())
            group->setVisible(shown);
    colorLabel_->setVisible(shown);
    colorButton_->setVisible(shown);
}

void FontColorDialog::chooseColor()
{
    QColorDialog dialog(color_, this);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setWindowTitle(tr("Color"));
    if (dialog.exec() == QDialog::Accepted)
        setColor(dialog.selectedColor());
}

// Qt's picker is a dialog of its own and without buttons: Return or Enter
// that its other fields pass on to it would find no default button there
// and do nothing, so they confirm this dialog instead.
bool FontColorDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fonts_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Enter || key == Qt::Key_Return) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace Pendrix
