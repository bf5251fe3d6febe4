/*
 * Splits a caller's table text into database and table with SqlLexer, so points and backquotes
 * inside quoted names are respected. It also turns the parts back into quoted or plain text.
 */
#include "schema/TableReference.h"

#include "tasquel/SqlLexer.h"
#include "schema/ByRef.h"
#include "schema/SqlText.h"
#include "tasquel/_nkMySQL.h"

namespace Tasquel {

namespace {

// One part of the reference: the name inside its backquotes when the part
// is one whole backquoted name, else the part as written.
QString partName(QStringView part)
{
    const QList<SqlLexer::Token> tokens = SqlLexer::tokens(part);
    // A part that is not exactly one terminated backquoted name is kept as written. For example,
    // "`a" is unterminated and stays "`a".
    const bool quoted = tokens.size() == 1 && tokens.first().kind == SqlLexer::Kind::Identifier
                        && !tokens.first().unterminated;
    return quoted ? SqlLexer::identifierName(part) : part.toString();
}

// Where the database part ends: the first point outside backquotes.
qsizetype separatorIn(QStringView text)
{
    for (const SqlLexer::Token& token : SqlLexer::tokens(text)) {
        // Only Code tokens are searched, so the point in `a.b` does not split the text.
        if (token.kind != SqlLexer::Kind::Code)
            continue;
        const qsizetype point = token.in(text).indexOf(u'.');
        if (point >= 0)
            return token.start + point;
    }
    return -1;
}

} // namespace

TableReference::TableReference(const QString& text)
{
    const qsizetype point = separatorIn(text);
    if (point < 0) {
        table_ = partName(text);
        return;
    }
    database_ = partName(QStringView(text).left(point));
    table_ = partName(QStringView(text).mid(point + 1));
}

QString TableReference::quoted() const
{
    const QString table = SqlText::quotedIdentifier(table_);
    return database_.isEmpty() ? table : SqlText::quotedIdentifier(database_) + u'.' + table;
}

QString TableReference::textFor(const QString& table)
{
    const TableReference readBack(table);
    // Reading the name back decides the form: "orders" returns unchanged and stays bare, while
    // "a.b" reads as database a, so it becomes `a.b`.
    return readBack.database().isEmpty() && readBack.table() == table ? table : SqlText::quotedIdentifier(table);
}

QString TableReference::existenceText(_nkMySQL& nk, const Connection& cnn) const
{
    // The parts are joined unquoted, in the "database.table" form that ExisteTabla splits at its
    // first point.
    if (!database_.isEmpty())
        return database_ + u'.' + table_;
    if (!table_.contains(u'.'))
        return table_;
    return nk.GetODBC(byRef(QStringLiteral("DATABASE")), byRef(cnn.ConnectionString())) + u'.' + table_;
}

} // namespace Tasquel
