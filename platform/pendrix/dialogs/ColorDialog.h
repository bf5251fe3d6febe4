#pragma once

#include "pendrix/CHOOSECOLOR.h"

#include <QColorDialog>

class QPushButton;

namespace Pendrix {

// Qt's colour dialog set up from a colour record. Qt always shows its
// picker for any colour; unless the record asks for the full dialog, that
// part starts hidden behind a "Define Custom Colors" button, and the button
// is disabled when the record forbids the full dialog.
class ColorDialog : public QColorDialog {
    Q_OBJECT

public:
    ColorDialog(const CHOOSECOLOR& record, QWidget* owner);

    // The custom colours as the user left them.
    static void readCustomColors(COLORREF* table);

private:
    void setPickerShown(bool shown);
    bool isPickerPart(const QWidget& child) const;
    void addDefineButton(bool enabled);

    QPushButton* defineButton_ = nullptr;
};

} // namespace Pendrix
