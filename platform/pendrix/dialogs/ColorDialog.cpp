#include "platform/pendrix/dialogs/ColorDialog.h"

#include "platform/pendrix/dialogs/ColorRef.h"
#include "platform/pendrix/dialogs/QtDialogPart.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

namespace Pendrix {

ColorDialog::ColorDialog(const CHOOSECOLOR& record, QWidget* owner) : QColorDialog(owner)
{
    setOption(DontUseNativeDialog);
    // Qt keeps one set of custom colours for the whole application; each
    // dialog starts from the record's table.
    for (int i = 0; i < CustomColorCount; ++i)
        setCustomColor(i, ColorRef::toColor(record.lpCustColors ? record.lpCustColors[i] : 0xFFFFFF));
    setCurrentColor((record.Flags & ChooseColorFlag::RgbInit) ? ColorRef::toColor(record.rgbResult) : QColor(Qt::black));
    const bool preventFull = record.Flags & ChooseColorFlag::PreventFullOpen;
    if (preventFull || !(record.Flags & ChooseColorFlag::FullOpen)) {
        setPickerShown(false);
        addDefineButton(!preventFull);
    }
}

void ColorDialog::readCustomColors(COLORREF* table)
{
    if (!table)
        return;
    for (int i = 0; i < CustomColorCount; ++i)
        table[i] = ColorRef::fromColor(customColor(i));
}

// The picker is everything that defines a new colour: the spectrum, the
// luminance bar, the value fields, the buttons beside the colour grids and
// the note under the screen-colour button, which is blank until the user
// picks from the screen but still takes two lines of room.
void ColorDialog::setPickerShown(bool shown)
{
    if (!QtDialogPart::find(*this, u"QColorPicker"))
        qWarning("Pendrix: Qt's colour dialog has no picker of a known name; the dialog stays in its full form");
    for (QWidget* child : findChildren<QWidget*>()) {
        if (isPickerPart(*child))
            child->setVisible(shown);
    }
    adjustSize();
}

bool ColorDialog::isPickerPart(const QWidget& child) const
{
    if (child.parentWidget() != this)
        return false;
    for (const char16_t* name : {u"QColorPicker", u"QColorLuminancePicker", u"QColorShower"})
        if (QtDialogPart::is(child, name))
            return true;
    if (qobject_cast<const QPushButton*>(&child))
        return true;
    const auto* label = qobject_cast<const QLabel*>(&child);
    return label && label->text().trimmed().isEmpty();
}

void ColorDialog::addDefineButton(bool enabled)
{
    auto* buttons = findChild<QDialogButtonBox*>();
    if (!buttons)
        return;
    defineButton_ = buttons->addButton(tr("&Define Custom Colors >>"), QDialogButtonBox::ActionRole);
    defineButton_->setObjectName(QStringLiteral("defineCustomColors"));
    defineButton_->setEnabled(enabled);
    connect(defineButton_, &QPushButton::clicked, this, [this] {
        defineButton_->setEnabled(false);
        setPickerShown(true);
    });
}

} // namespace Pendrix
