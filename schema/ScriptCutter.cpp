#include "tasquel/ScriptCutter.h"

#include "tasquel/SqlLexer.h"
#include "schema/SqlText.h"

namespace Tasquel {

namespace {

// Whether `text` begins with the word CREATE, in any case.
bool beginsWithCreate(QStringView text)
{
    static const QString create = QStringLiteral("CREATE");
    if (!text.startsWith(create, Qt::CaseInsensitive))
        return false;
    const QChar after = text.size() > create.size() ? text.at(create.size()) : QChar(u' ');
    return !after.isLetterOrNumber() && after != u'_' && after != u'$';
}

} // namespace

const QString ScriptCutter::separator = QStringLiteral(";\r\n");
const QString ScriptCutter::lineBreak = QStringLiteral("\r\n");

ScriptCutter::ScriptCutter(const QString& text) : text_(text)
{
    pieceCount_ = int(text_.count(separator));
    if (!text_.endsWith(separator) && !text_.isEmpty())
        ++pieceCount_;
}

QString ScriptCutter::withCrLf(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
}

std::optional<QString> ScriptCutter::next()
{
    if (ended_ || position_ >= text_.size()) {
        ended_ = true;
        return std::nullopt;
    }
    const qsizetype end = text_.indexOf(separator, position_);
    const qsizetype pieceEnd = end < 0 ? text_.size() : end;
    const qsizetype pieceStart = position_;
    position_ = end < 0 ? text_.size() : end + separator.size();
    if (pieceEnd == pieceStart) {
        ended_ = true;
        noteSkippedCreates(position_, text_.size(), true);
        return std::nullopt;
    }
    ++piecesRead_;

    QStringView piece = QStringView(text_).mid(pieceStart, pieceEnd - pieceStart);
    int droppedLines = 0;
    do {
        const qsizetype lineEnd = piece.indexOf(lineBreak);
        piece = lineEnd < 0 ? QStringView() : piece.mid(lineEnd + lineBreak.size());
        ++droppedLines;
    } while (!piece.isEmpty() && piece.left(6).toString().toUpper() != QLatin1String("CREATE"));

    const qsizetype statementStart = pieceEnd - piece.size();
    noteSkippedCreates(pieceStart, statementStart, false);
    statementLine_ = lineAt(statementStart);
    return SqlText::halveSpacesOutsideQuotes(piece.toString(), piecesRead_ + droppedLines + 1);
}

void ScriptCutter::noteSkippedCreates(qsizetype from, qsizetype to, bool afterEnd)
{
    const QStringView dropped = QStringView(text_).mid(from, to - from);
    const int firstLine = lineAt(from);
    for (const qsizetype start : SqlLexer::statementStarts(dropped)) {
        if (!beginsWithCreate(dropped.mid(start)))
            continue;
        const int line = lineAt(from + start);
        SkippedCreate::Reason reason = SkippedCreate::Reason::AfterEnd;
        if (!afterEnd)
            reason = line == firstLine ? SkippedCreate::Reason::FirstLine : SkippedCreate::Reason::NotAtLineStart;
        skippedCreates_.append({line, reason});
    }
}

int ScriptCutter::lineAt(qsizetype position)
{
    if (position < countedTo_) {
        countedTo_ = 0;
        linesCounted_ = 1;
    }
    linesCounted_ += int(QStringView(text_).mid(countedTo_, position - countedTo_).count(u'\n'));
    countedTo_ = position;
    return linesCounted_;
}

} // namespace Tasquel
