#pragma once

#include <QStringList>

namespace Tasquel {
class _nkMySQL;
} // namespace Tasquel

namespace Tasquel::Bench {

// Cuts a script the way its format describes, step by step with GetToken on
// the whole remaining text: every cut rewrites all of the text still to be
// read, so the time grows with the square of the script's size. It is the
// yardstick the script cutter must agree with.
class NaiveCutter {
public:
    explicit NaiveCutter(_nkMySQL& nk) : nk_(nk) {}

    // The statements of a script whose lines end with CR LF.
    QStringList cut(QString text);

private:
    // Drops the first line of `piece`, then further lines until it starts
    // with CREATE.
    void dropLeadingLines(QString& piece);

    _nkMySQL& nk_;
};

} // namespace Tasquel::Bench
