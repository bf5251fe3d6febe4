#pragma once

namespace Tasquel {

// A CREATE statement that the cutting of a script passes over: it is never
// run, and the library says nothing of it.
struct SkippedCreate {
    // Why the cutting passes over the statement.
    enum class Reason {
        // On the first line of a piece, which is always dropped: the file's
        // first line, or the line right after a ";" that ends a line.
        FirstLine,
        // On a dropped line but not at its start: indented, or after
        // something else on the line.
        NotAtLineStart,
        // After an empty piece (a ";" at the start of what is left), which
        // ends the reading.
        AfterEnd,
    };

    // The line of the text on which the statement begins, counted from 1.
    int line = 0;
    // Why it is never run.
    Reason reason = Reason::FirstLine;

    // Equal in line and reason.
    bool operator==(const SkippedCreate&) const = default;
};

} // namespace Tasquel
