/*
 * Sits between the library and the server. beforeSend classifies each statement with DryRunFilter,
 * counts it as sent or held back, and tells the summary of changes. It prints the statement when
 * echo or a hold asks for it, and returns false to keep a held-back statement from the server.
 * afterSend then counts a sent change only when no refusal came back.
 */
#include "StatementPrinter.h"

#include "DryRunFilter.h"

namespace Tasquel::Cli {

StatementPrinter::StatementPrinter(bool echo, bool dryRun, std::shared_ptr<StatusLine> statusLine, std::FILE* out)
    : echo_(echo), dryRun_(dryRun), statusLine_(std::move(statusLine)), out_(out)
{
}

bool StatementPrinter::beforeSend(const QString&, const QString& statement)
{
    const bool change = DryRunFilter::holdsBack(statement);
    const bool hold = dryRun_ && change;
    if (hold) {
        ++heldBack_;
    } else {
        ++sent_;
        // Carries the statement's kind to the matching afterSend, which relies on the two calls
        // coming in pairs.
        sendingChange_ = change;
    }
    if (change && summary_)
        summary_->change(statement);
    // A held-back statement is printed even without --echo-sql, since the output is its only
    // trace.
    if ((echo_ && (change || !echoChangesOnly_)) || hold)
        print(statement, hold);
    return !hold;
}

void StatementPrinter::afterSend(const QString&, const QString&, const Failure* refusal)
{
    if (sendingChange_ && !refusal)
        ++changesSent_;
    sendingChange_ = false;
}

void StatementPrinter::print(const QString& statement, bool held)
{
    QString text = readable(statement) + QStringLiteral("\n;\n");
    if (held)
        text.prepend(heldBackMark + u'\n');
    // Clears the status line first, so the statement starts at the beginning of a line.
    statusLine_->clear();
    std::fputs(text.toUtf8().constData(), out_);
    std::fflush(out_);
}

// Scripts are read with CR LF line ends, which a terminal or a diff shows as
// clutter.
QString StatementPrinter::readable(QString statement)
{
    statement.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    statement = statement.trimmed();
    // Strips every final semicolon along with the blanks around it: "a ; ;" gives "a".
    while (statement.endsWith(u';'))
        statement = statement.chopped(1).trimmed();
    return statement;
}

} // namespace Tasquel::Cli
