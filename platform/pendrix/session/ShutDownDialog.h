#pragma once

#include "platform/pendrix/session/LoginManager.h"

#include <QDialog>

class QComboBox;

namespace Pendrix {

// The shut-down dialog: what the computer should do (shut down, restart,
// or log the user off), OK or Cancel. It shows at once; a choice the login
// manager then says the user may not make, or this system cannot do, is
// greyed out.
class ShutDownDialog : public QDialog {
    Q_OBJECT

public:
    explicit ShutDownDialog(QWidget* owner);

    LoginManager::Ending ending() const;

private:
    void askWhetherPossible();
    void disableChoice(int row);

    QComboBox* choice_;
};

} // namespace Pendrix
