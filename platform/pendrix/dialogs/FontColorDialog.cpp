#include "platform/pendrix/dialogs/FontColorDialog.h"

#include "platform/pendrix/dialogs/FontSizeField.h"
#include "platform/pendrix/dialogs/QtDialogPart.h"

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
      sample_(qobject_cast<QLineEdit*>(QtDialogPart::find(*fonts_, u"qt_fontDialog_sampleEdit"))),
      size_(new FontSizeField(*fonts_, sample_)),
      colorLabel_(new QLabel(tr("&Color:"), this)),
      colorButton_(new QPushButton(this))
{
    setWindowTitle(tr("Font"));
    // The picker starts in its family list; taken into this dialog it loses
    // that focus, which would go to the first button, where Enter opens
    // the colours.
    const QPointer<QWidget> start = fonts_->focusWidget();
    embedPicker();
    layOut();
    setColor(Qt::black);
    size_->setPoints(fonts_->currentFont().pointSizeF());
    watchButtons();
    warnOfMissingParts();
    if (start)
        start->setFocus();
}

void FontColorDialog::embedPicker()
{
    fonts_->setOptions(QFontDialog::DontUseNativeDialog | QFontDialog::NoButtons);
    fonts_->setWindowFlags(Qt::Widget);
    fonts_->setSizeGripEnabled(false);
    fonts_->installEventFilter(this);
    // The picker closes itself on Return in its family and style lists and
    // on Escape; the whole dialog closes with it, with the same answer.
    connect(fonts_, &QDialog::finished, this, &QDialog::done);
}

void FontColorDialog::layOut()
{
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
}

void FontColorDialog::warnOfMissingParts() const
{
    if (!sample_)
        qWarning("Pendrix: Qt's font picker has no sample field of a known name; the sample keeps its colour");
    if (!size_->found())
        qWarning("Pendrix: Qt's font picker has no size field of a known form; sizes go in whole points");
}

void FontColorDialog::setCurrentFont(const QFont& font)
{
    fonts_->setCurrentFont(font);
    size_->setPoints(font.pointSizeF());
}

QFont FontColorDialog::currentFont() const
{
    return size_->applied(fonts_->currentFont());
}

void FontColorDialog::setColor(const QColor& color)
{
    color_ = color;
    QPixmap swatch(28, 14);
    swatch.fill(color);
    colorButton_->setIcon(QIcon(swatch));
    colorButton_->setIconSize(swatch.size());
    colorButton_->setText(color.name().toUpper());
    if (sample_) {
        QPalette palette = sample_->palette();
        palette.setColor(QPalette::Text, color);
        sample_->setPalette(palette);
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

// Qt's picker has closed itself when Return in one of its lists confirms;
// a dialog that stays open shows it again.
void FontColorDialog::done(int result)
{
    if (result == Accepted && !size_->holdsASize()) {
        fonts_->show();
        size_->refuse();
        return;
    }
    QDialog::done(result);
}

void FontColorDialog::watchButtons()
{
    for (QPushButton* button : findChildren<QPushButton*>())
        button->installEventFilter(this);
}

bool FontColorDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (confirmsOnEnter(watched, event)) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Enter confirms the dialog wherever the focus is. Qt's picker is a dialog
// of its own and without buttons: Return or Enter that its fields pass on
// to it would find no default button there and do nothing. A button takes
// Enter for itself only when the user went to it (Tab, a click, its
// shortcut); one that merely holds the focus, as the colour button may
// when the dialog opens, passes Enter on to the dialog. A focus that comes
// back with the window keeps what the user did before.
bool FontColorDialog::confirmsOnEnter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && qobject_cast<QPushButton*>(watched)) {
        switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::MouseFocusReason:
        case Qt::ShortcutFocusReason:
            buttonChosen_ = true;
            break;
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
            break;
        default:
            buttonChosen_ = false;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Enter && key != Qt::Key_Return)
        return false;
    return watched == fonts_ || (qobject_cast<QPushButton*>(watched) && !buttonChosen_);
}

} // namespace Pendrix
