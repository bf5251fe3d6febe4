#pragma once

#include "platform/pendrix/session/LoginManager.h"

class QWidget;

namespace Pendrix {

// What the restart and shut-down dialogs do once the user confirmed: ask
// the login manager and, when it does not take the request, tell the user
// why in a message box over `owner`.
class SessionEnding {
public:
    // Whether the login manager took the request.
    static bool request(QWidget* owner, LoginManager::Ending ending, bool force, const QString& caption);
};

} // namespace Pendrix
