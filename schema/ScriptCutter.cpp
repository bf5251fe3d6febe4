#include "tasquel/ScriptCutter.h"

#include "tasquel/SqlLexer.h"
#include "schema/SqlText.h"

#include <algorithm>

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

// Where the next ";" CR LF begins at `from` or after it, or -1. The line
// feeds alone are found several times faster than the three characters.
qsizetype findSeparator(QStringView text, qsizetype from)
{
    for (qsizetype feed = text.indexOf(u'\n', from + 2); feed >= 0; feed = text.indexOf(u'\n', feed + 1)) {
        if (text.at(feed - 1) == u'\r' && text.at(feed - 2) == u';')
            return feed - 2;
    }
    return -1;
}

} // namespace

const QString ScriptCutter::separator = QStringLiteral(";\r\n");
const QString ScriptCutter::lineBreak = QStringLiteral("\r\n");

ScriptCutter::ScriptCutter(const QString& text) : text_(text)
{
    for (qsizetype at = findSeparator(text_, 0); at >= 0; at = findSeparator(text_, at + separator.size()))
        ++pieceCount_;
    if (!text_.endsWith(separator) && !text_.isEmpty())
        ++pieceCount_;
}

// One reading of the text: replacing the line breaks in place would move the
// rest of the text at each of them.
QString ScriptCutter::withCrLf(QString text)
{
    const QStringView view(text);
    QString result(text.size() + view.count(u'\n'), Qt::Uninitialized);
    QChar* out = result.data();
    qsizetype from = 0;
    for (qsizetype feed = view.indexOf(u'\n'); feed >= 0; feed = view.indexOf(u'\n', from)) {
        const qsizetype lineEnd = feed > from && view.at(feed - 1) == u'\r' ? feed - 1 : feed;
        out = std::copy(view.begin() + from, view.begin() + lineEnd, out);
        *out++ = u'\r';
        *out++ = u'\n';
        from = feed + 1;
    }
    out = std::copy(view.begin() + from, view.end(), out);
    result.truncate(out - result.constData());
    return result;
}

std::optional<QString> ScriptCutter::next()
{
    if (ended_ || position_ >= text_.size()) {
        ended_ = true;
        return std::nullopt;
    }
    const qsizetype end = findSeparator(text_, position_);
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
