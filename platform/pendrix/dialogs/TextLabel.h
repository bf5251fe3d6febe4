#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace Pendrix {

// The text our dialogs show the user: wrapped to the dialog's width,
// selectable so that it can be copied into a report, and named so that
// tests and accessibility tools find it.
class TextLabel {
public:
    static QLabel* make(const QString& text, const char* name, QWidget* parent);
};

} // namespace Pendrix
