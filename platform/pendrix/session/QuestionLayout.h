#pragma once

#include <QDialogButtonBox>
#include <QStyle>

class QDialog;
class QLayout;

namespace Pendrix {

// The layout the session dialogs share: an icon on the left, the texts and
// fields beside it, and the buttons below, which accept or reject.
class QuestionLayout {
public:
    static void apply(QDialog& dialog, QStyle::StandardPixmap icon, QLayout* texts,
                      QDialogButtonBox::StandardButtons buttons, const char* buttonsName);
};

} // namespace Pendrix
