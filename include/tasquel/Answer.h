#pragma once

namespace Tasquel {

// The answer to a failure shown to the user, or to a message box. The
// numbers are the platform's button codes: callers store and compare them,
// and the error dialog hands them on as they are.
enum class Answer : int {
    // No answer: the error dialog could not be shown and the user gave up
    // on it. The procedure that failed takes it as Abort.
    None = 0,
    // The only button of a box that tells without asking.
    Ok = 1,
    // Give up: the failing procedure returns what it holds.
    Abort = 3,
    // Run the failing step again.
    Retry = 4,
    // Go on as though the failing step had succeeded.
    Ignore = 5,
};

} // namespace Tasquel
