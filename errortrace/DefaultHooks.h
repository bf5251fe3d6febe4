#pragma once

namespace Tasquel {

class ErrorPresenter;
class MessageBoxService;

// What the library uses where no hook is installed. Windows live on the
// thread of a running widget application: there failures go to the error
// dialog and messages to a window; a program without widgets, and any other
// thread, gets the message box on the terminal for both. The statement
// observer and the update progress have no default.
class DefaultHooks {
public:
    static ErrorPresenter& errorPresenter();
    static MessageBoxService& messageBox();
};

} // namespace Tasquel
