#pragma once

#include "pendrix/PendrixExport.h"

#include <QDialog>
#include <QPixmap>

namespace Pendrix {

// The about box of an application: its title and first line from the
// application text ("title#first line", or one text for both), more text
// of the caller's, an icon, and what this machine is: the operating system
// (os-release), the Qt version and the memory installed (MachineFacts).
class PENDRIX_EXPORT AboutBox : public QDialog {
    Q_OBJECT

public:
    AboutBox(const QString& app, const QString& other, const QPixmap& icon, QWidget* owner);
};

} // namespace Pendrix
