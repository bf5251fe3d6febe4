#pragma once

#include "platform/pendrix/session/LoginManager.h"

#include <QDialog>

class QComboBox;

namespace Pendrix {

// The shut-down dialog: what the computer should do (shut down, restart,
// or log the user off), OK or Cancel.
class ShutDownDialog : public QDialog {
    Q_OBJECT

public:
    explicit ShutDownDialog(QWidget* owner);

    LoginManager::Ending ending() const;

private:
    QComboBox* choice_;
};

} // namespace Pendrix
