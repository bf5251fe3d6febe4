#pragma once

#include <QString>
#include <cstdio>

namespace Tasquel::Cli {

// One line of status on a terminal, rewritten in place ("\r" and the text),
// for a run that takes a while. It is shown only when standard error is a
// terminal that understands the line's control codes (TERM set and not
// "dumb"): standard error going to a file or a pipe is a script's, and
// should hold nothing but messages. Standard output does not matter: it may
// go to a file (--echo-sql, --dry-run) while the user watches. Whatever else writes
// to the terminal clears the line first, so that it does not start halfway
// along the status.
class StatusLine {
public:
    // Shown on `out` when `enabled`, else never.
    explicit StatusLine(bool enabled, std::FILE* out = stderr);
    // Enabled when standard error is a terminal that is not dumb.
    static StatusLine forStandardError();

    void show(const QString& text);
    // Leaves the cursor at the start of an empty line; nothing when no
    // status is shown.
    void clear();

private:
    bool enabled_;
    std::FILE* out_;
    bool shown_ = false;
};

} // namespace Tasquel::Cli
