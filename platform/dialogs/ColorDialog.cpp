#include "platform/dialogs/ColorDialog.h"

#include "platform/dialogs/ColorRef.h"

#include <QDialogButtonBox>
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
// luminance bar, the value fields and the buttons beside the colour grids.
void ColorDialog::setPickerShown(bool shown)
{
    for (QWidget* child : findChildren<QWidget*>()) {
        const bool picker = child->inherits("QColorPicker") || child->inherits("QColorLuminancePicker")
                            || child->inherits("QColorShower");
        const bool gridButton =
            qobject_cast<QPushButton*>(child) && !qobject_cast<QDialogButtonBox*>(child->parentWidget());
        if (picker || gridButton)
            child->setVisible(shown);
    }
    adjustSize();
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
