#pragma once

#include "platform/pendrix/session/LoginManager.h"

#include <QDialog>
#include <cstdint>

namespace Pendrix {

// The restart dialog: why the computer should restart (the caller's
// reason, on top) and whether to do it now, Yes or No. The restart flags
// (EWX_*) choose what "it" is: restart wins over shutting down, and
// neither means logging off.
class RestartPrompt : public QDialog {
    Q_OBJECT

public:
    RestartPrompt(const QString& reason, std::uint32_t flags, QWidget* owner);

    LoginManager::Ending ending() const { return ending_; }

    static LoginManager::Ending endingOf(std::uint32_t flags);

private:
    LoginManager::Ending ending_;
};

} // namespace Pendrix
