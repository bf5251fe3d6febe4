/*
 * Shows a message as a modal Qt dialog, turning the style's icon and button set into Qt's and the
 * pressed button back into an Answer.
 */
#include "tasquel/QtMessageBox.h"

#include <QMessageBox>

namespace Tasquel {

Answer QtMessageBox::show(const QString& text, int style, const QString& caption)
{
    QMessageBox box;
    box.setWindowTitle(caption.isEmpty() ? defaultCaption() : caption);
    box.setText(text);
    box.setIcon(icon(style) == Question   ? QMessageBox::Question
                : icon(style) == Critical ? QMessageBox::Critical
                                          : QMessageBox::NoIcon);
    if (buttons(style) == AbortRetryIgnore) {
        box.setStandardButtons(QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore);
        box.setDefaultButton(QMessageBox::Abort);
        // Escape and closing the dialog also count as Abort.
        box.setEscapeButton(QMessageBox::Abort);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    switch (box.exec()) {
    case QMessageBox::Retry:
        return Answer::Retry;
    case QMessageBox::Ignore:
        return Answer::Ignore;
    case QMessageBox::Abort:
        return Answer::Abort;
    // Covers the Ok button of the plain box and any other result.
    default:
        return Answer::Ok;
    }
}

} // namespace Tasquel
