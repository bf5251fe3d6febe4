#pragma once

#include <QString>
#include <cstdio>

// One line of status on a terminal, rewritten in place ("\r" and the text),
// for a run that takes a while. It is shown only when standard output is a
// terminal: a run whose output goes to a file or a pipe is a script's, and
// its standard error should hold nothing but messages. Whatever else writes
// to the terminal clears the line first, so that it does not start halfway
// along the status.
class StatusLine {
public:
    // Shown on `out` when `enabled`, else never.
    explicit StatusLine(bool enabled, std::FILE* out = stderr);
    // Enabled when standard output is a terminal.
    static StatusLine forStandardOutput();

    void show(const QString& text);
    // Leaves the cursor at the start of an empty line; nothing when no
    // status is shown.
    void clear();

private:
    bool enabled_;
    std::FILE* out_;
    bool shown_ = false;
};
