/*
 * Keeps one process-wide slot for an installed message box service; current() answers with the
 * installed service, or else with the default hook's box, and install() ties a service to that
 * slot.
 */
#include "tasquel/MessageBoxService.h"

#include "errortrace/DefaultHooks.h"

namespace Tasquel {

namespace {

ScopedHook<MessageBoxService>::Slot& installed()
{
    static ScopedHook<MessageBoxService>::Slot services;
    return services;
}

} // namespace

MessageBoxService::~MessageBoxService() = default;

QString MessageBoxService::defaultCaption()
{
    return QStringLiteral("Tasquel");
}

MessageBoxService& MessageBoxService::current()
{
    MessageBoxService* service = installed().current();
    return service ? *service : DefaultHooks::messageBox();
}

ScopedHook<MessageBoxService> MessageBoxService::install(std::shared_ptr<MessageBoxService> service)
{
    return {installed(), std::move(service)};
}

} // namespace Tasquel
