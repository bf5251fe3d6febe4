#pragma once

#include <QString>

namespace Tasquel::Cli {

class SqlWords;

// Decides, in a dry run, which statements may still go to the server: those
// that only read (SHOW, SELECT, DESCRIBE, EXPLAIN) and those that create,
// alter or drop the scratch table __TEMPORAL, through which an update works
// out what an existing table lacks. Everything else is held back. That
// covers the CREATE TABLE and ALTER TABLE statements that would change a real
// table, and also any statement this rule does not understand: a dry run
// must leave the database as it found it. A text that may hold a second
// statement is held back whatever its first one is, since a connection
// string may let the driver run it whole.
//
// The text is taken as it reaches the server: in any case, with comments
// and line breaks, table names in backquotes or not, with or without a
// database in front. An executable comment ("/*! ... */") is code to the
// server, so a statement that holds one where the rule reads words is held
// back.
class DryRunFilter {
public:
    static bool holdsBack(const QString& statement);

private:
    static bool onlyReads(const QString& firstWord);
    static bool onlyTouchesScratchTable(SqlWords& words, const QString& firstWord);
};

} // namespace Tasquel::Cli
