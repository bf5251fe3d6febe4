#pragma once

#include <exception>

namespace Tasquel::Cli {

// The tool's own exceptions that its hooks throw from inside the library
// (a run stopped, a lost connection) must reach the tool as themselves. A
// call by name runs inside the library, which reports whatever leaves a
// member as an error of its own; so the hooks throw through here, which
// keeps a copy that the call rethrows in place of that error.
class CrossingException {
public:
    template <class E>
    [[noreturn]] static void raise(const E& exception)
    {
        pending() = std::make_exception_ptr(exception);
        throw exception;
    }

    // Forgets what an earlier call left.
    static void forget() { pending() = nullptr; }
    // Rethrows the exception raised since forget(), if any.
    static void rethrowIfAny();

private:
    static std::exception_ptr& pending();
};

} // namespace Tasquel::Cli
