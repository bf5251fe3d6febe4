/*
 * Refuses, with a CommandError, any text given to create that is not a single CREATE TABLE
 * statement. The message quotes the start of the text, cut to a fixed length.
 */
#include "CreateStatementCheck.h"

#include "CommandError.h"
#include "SqlWords.h"

#include "tasquel/SqlLexer.h"

namespace Tasquel::Cli {

namespace {

// At most this many characters of the statement appear in a message.
constexpr qsizetype shownLength = 60;

} // namespace

void CreateStatementCheck::require(const QString& statement)
{
    const QString expected = QStringLiteral("create takes one CREATE TABLE statement");
    // This is checked before the first words, so "CREATE TABLE t (...); DROP TABLE u" is refused
    // as a second statement despite its valid start.
    if (SqlLexer::holdsSecondStatement(statement))
        throw CommandError(expected + QStringLiteral(", but got more than one: ") + shown(statement));
    SqlWords words(statement);
    // Text with no words to read is reported as no statement instead of being quoted.
    if (words.atEnd())
        throw CommandError(expected + QStringLiteral(", but got no statement"));
    if (!words.skip(QStringLiteral("CREATE")) || !words.skip(QStringLiteral("TABLE")))
        throw CommandError(expected + QStringLiteral(", but got: ") + shown(statement));
}

QString CreateStatementCheck::shown(const QString& statement)
{
    // From the statement's first word: leading comments say nothing of it.
    const QString line = statement.mid(SqlLexer::statementStarts(statement).value(0)).simplified();
    // A 70-character line shows as its first 60 characters plus "...", in single quotes.
    return u'\'' + (line.size() > shownLength ? line.left(shownLength) + QStringLiteral("...") : line) + u'\'';
}

} // namespace Tasquel::Cli
