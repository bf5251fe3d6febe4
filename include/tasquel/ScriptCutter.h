#pragma once

#include "tasquel/TasquelExport.h"
#include "tasquel/SkippedCreate.h"

#include <QList>
#include <QString>
#include <optional>

namespace Tasquel {

// Cuts a script of CREATE TABLE statements into the statements to run.
//
// The text is cut at each ";" followed by CR LF. Of each piece the first line
// is dropped, then further lines until the piece starts with "CREATE"; the
// rest is the statement (empty when no line started with "CREATE"). An empty
// piece ends the script. Runs of spaces outside literals and backquoted names
// shrink as they always have: every cut halves them in all the text still to
// be read, so a statement has them halved once per piece cut so far, once
// per dropped line and once more. Inside literals and backquoted names they
// are values and names and stay as written.
//
// The cut walks the text once instead of rewriting what is left of it at
// every cut, so a script of many megabytes is read in linear time.
//
// What the cutting drops is dropped silently, as it always was; the CREATE
// statements in it are noted on the way (skippedCreates), so that a caller
// can tell the user which statements of the script are never run.
class TASQUEL_EXPORT ScriptCutter {
public:
    // Cuts `text`, whose lines end in CR LF (see withCrLf).
    explicit ScriptCutter(const QString& text);

    // `text` with every line ending in CR LF, as the cutting expects: scripts
    // written on Linux end their lines with a line feed alone.
    static QString withCrLf(QString text);

    // The next piece's statement; nothing once the script has ended.
    std::optional<QString> next();

    // The line of the text on which the statement last returned begins;
    // counted when asked for, since the update itself never asks.
    int statementLine() const;
    // The CREATE statements dropped so far, in the order of the text.
    const QList<SkippedCreate>& skippedCreates() const { return skippedCreates_; }

    // How many pieces the script holds at most, for progress.
    int pieceCount() const { return pieceCount_; }
    // How many pieces have been read so far.
    int piecesRead() const { return piecesRead_; }

    // ";" and CR LF, where the text is cut, and CR LF alone.
    //@{
    static const QString separator;
    static const QString lineBreak;
    //@}

private:
    // Notes the CREATE statements that begin in text_[from, to), dropped
    // text that starts where a statement may start.
    void noteSkippedCreates(qsizetype from, qsizetype to, bool afterEnd);
    // The line of `position`; cheap when positions only grow.
    int lineAt(qsizetype position) const;

    QString text_;
    // Where each ";" CR LF begins, found once for the count and the cuts.
    QList<qsizetype> separators_;
    qsizetype position_ = 0;
    bool ended_ = false;
    int pieceCount_ = 0;
    int piecesRead_ = 0;
    // Where the statement last returned begins; -1 before the first.
    qsizetype statementStart_ = -1;
    QList<SkippedCreate> skippedCreates_;
    // The lines before countedTo_, counted so far.
    mutable qsizetype countedTo_ = 0;
    mutable int linesCounted_ = 1;
};

} // namespace Tasquel
