/*
 * Keeps, for each thread, the last exception raised through the hooks, so that rethrowIfAny
 * rethrows it once.
 */
#include "CrossingException.h"

namespace Tasquel::Cli {

void CrossingException::rethrowIfAny()
{
    std::exception_ptr raised = pending();
    // The exception is cleared before the rethrow, so a later call cannot raise it again.
    forget();
    if (raised)
        std::rethrow_exception(raised);
}

std::exception_ptr& CrossingException::pending()
{
    thread_local std::exception_ptr raised;
    return raised;
}

} // namespace Tasquel::Cli
