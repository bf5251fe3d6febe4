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

// Whether the first six characters of `text`, upper-cased, are CREATE,
// whatever follows them, as the cutting has always tested. Only the ASCII
// letters c, r, e, a and t upper-case to those letters, one for one, so
// the test needs no upper-cased copy.
bool startsWithCreateLetters(QStringView text)
{
    return text.startsWith(QLatin1String("CREATE"), Qt::CaseInsensitive);
}

// Where the next ";" CR LF begins at `from` or after it, or -1. Semicolons
// are few, and one character is found several times faster than three.
qsizetype findSeparator(QStringView text, qsizetype from)
{
    for (qsizetype semicolon = text.indexOf(u';', from); semicolon >= 0;
         semicolon = text.indexOf(u';', semicolon + 1)) {
        if (text.sliced(semicolon + 1).startsWith(ScriptCutter::lineBreak))
            return semicolon;
    }
    return -1;
}

// The line feeds in `text`, found one by one faster than counted.
qsizetype countLineFeeds(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype feed = text.indexOf(u'\n'); feed >= 0; feed = text.indexOf(u'\n', feed + 1))
        ++count;
    return count;
}

} // namespace

const QString ScriptCutter::separator = QStringLiteral(";\r\n");
const QString ScriptCutter::lineBreak = QStringLiteral("\r\n");

ScriptCutter::ScriptCutter(const QString& text) : text_(text)
{
    for (qsizetype at = findSeparator(text_, 0); at >= 0; at = findSeparator(text_, at + separator.size()))
        separators_.append(at);
    pieceCount_ = int(separators_.size());
    if (!text_.endsWith(separator) && !text_.isEmpty())
        ++pieceCount_;
}

// One reading of the text: replacing the line breaks in place would move the
// rest of the text at each of them.
QString ScriptCutter::withCrLf(QString text)
{
    const QStringView view(text);
    QString result(text.size() + countLineFeeds(view), Qt::Uninitialized);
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
    const qsizetype end = piecesRead_ < separators_.size() ? separators_.at(piecesRead_) : -1;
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
    } while (!piece.isEmpty() && !startsWithCreateLetters(piece));

    const qsizetype statementStart = pieceEnd - piece.size();
    noteSkippedCreates(pieceStart, statementStart, false);
    statementStart_ = statementStart;
    return SqlText::halveSpacesOutsideQuotes(piece, piecesRead_ + droppedLines + 1);
}

void ScriptCutter::noteSkippedCreates(qsizetype from, qsizetype to, bool afterEnd)
{
    const QStringView dropped = QStringView(text_).mid(from, to - from);
    std::optional<int> firstLine;
    for (const qsizetype start : SqlLexer::statementStarts(dropped)) {
        if (!beginsWithCreate(dropped.mid(start)))
            continue;
        if (!firstLine)
            firstLine = lineAt(from);
        const int line = lineAt(from + start);
        SkippedCreate::Reason reason = SkippedCreate::Reason::AfterEnd;
        if (!afterEnd)
            reason = line == *firstLine ? SkippedCreate::Reason::FirstLine : SkippedCreate::Reason::NotAtLineStart;
        skippedCreates_.append({line, reason});
    }
}

int ScriptCutter::statementLine() const
{
    return statementStart_ < 0 ? 0 : lineAt(statementStart_);
}

int ScriptCutter::lineAt(qsizetype position) const
{
    if (position < countedTo_) {
        countedTo_ = 0;
        linesCounted_ = 1;
    }
    linesCounted_ += int(countLineFeeds(QStringView(text_).mid(countedTo_, position - countedTo_)));
    countedTo_ = position;
    return linesCounted_;
}

} // namespace Tasquel
