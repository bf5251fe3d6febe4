#include "platform/pendrix/session/SessionEnding.h"

#include "platform/pendrix/dialogs/MessageBox.h"

namespace Pendrix {

namespace {

// The platform's style: a stop icon and OK.
constexpr std::uint32_t ErrorStyle = 0x10;

} // namespace

bool SessionEnding::request(QWidget* owner, LoginManager::Ending ending, bool force, const QString& caption)
{
    const QString refusal = LoginManager().end(ending, force);
    if (refusal.isEmpty())
        return true;
    MessageBox::show(owner, refusal, caption, ErrorStyle);
    return false;
}

} // namespace Pendrix
