#pragma once

#include <QString>

namespace Tasquel::Cli {

// The manual page tasquel(1) in roff, made from the usage text and the
// help of each command, so that it says what `tasquel help` says. The
// build writes it with `tasquel --man`.
class ManPage {
public:
    static QString text();

private:
    // `text` as lines roff shows as they are.
    static QString verbatim(const QString& text);
    static QString escaped(const QString& line);
};

} // namespace Tasquel::Cli
