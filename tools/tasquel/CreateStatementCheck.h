#pragma once

#include <QString>

namespace Tasquel::Cli {

// What create accepts: exactly one CREATE TABLE statement. The library runs
// whatever it is given (an UPDATE rewrites every row, a DROP TABLE is passed
// over in silence) and both end as if a table had been created; the tool
// refuses them before anything is sent.
class CreateStatementCheck {
public:
    // Throws CommandError naming what `statement` is instead.
    static void require(const QString& statement);

private:
    // The start of `statement` on one line, shortened, for the message.
    static QString shown(const QString& statement);
};

} // namespace Tasquel::Cli
