#pragma once

#include "RunSummary.h"
#include "StatusLine.h"

#include "tasquel/StatementObserver.h"

#include <cstdio>
#include <memory>

namespace Tasquel::Cli {

// Watches the statements a structure command sends. It counts them (a change
// counts once the server has accepted it), prints
// them when asked (--echo-sql), and in a dry run keeps from the server those
// that would change a real table (see DryRunFilter), printing them instead:
// the library takes a held-back statement as done.
//
// Each printed statement is its text as sent, with plain line breaks and
// without a final ";", followed by a line holding only ";". A held-back one
// comes after the line "-- not sent (dry run)". The output reads as a SQL
// script and splits at every "\n;\n".
class StatementPrinter : public StatementObserver {
public:
    static inline const QString heldBackMark = QStringLiteral("-- not sent (dry run)");

    StatementPrinter(bool echo, bool dryRun, std::shared_ptr<StatusLine> statusLine, std::FILE* out = stdout);

    bool beforeSend(const QString& connectionString, const QString& statement) override;
    void afterSend(const QString& connectionString, const QString& statement, const Failure* refusal) override;

    int sent() const { return sent_; }
    // Of those sent, the ones a dry run would have held back and the server
    // accepted: the changes made.
    int changesSent() const { return changesSent_; }
    int heldBack() const { return heldBack_; }

    // --echo-sql=changes: echo only what creates or alters a table.
    void echoChangesOnly() { echoChangesOnly_ = true; }
    // Tells `summary` of every change, sent or held back.
    void reportTo(std::shared_ptr<RunSummary> summary) { summary_ = std::move(summary); }

private:
    void print(const QString& statement, bool held);
    static QString readable(QString statement);

    bool echo_;
    bool dryRun_;
    bool echoChangesOnly_ = false;
    std::shared_ptr<RunSummary> summary_;
    std::shared_ptr<StatusLine> statusLine_;
    std::FILE* out_;
    int sent_ = 0;
    int changesSent_ = 0;
    bool sendingChange_ = false;
    int heldBack_ = 0;
};

} // namespace Tasquel::Cli
