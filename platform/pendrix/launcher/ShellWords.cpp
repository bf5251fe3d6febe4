/*
 * Splits a command line into words in one left-to-right pass. The state carried through the pass
 * is the open quote character, the word built so far and whether a word has begun.
 */
#include "platform/pendrix/launcher/ShellWords.h"

namespace Pendrix {

namespace {

bool escapableInDoubleQuotes(QChar c)
{
    return c == u'"' || c == u'\\' || c == u'$' || c == u'`' || c == u'\n';
}

} // namespace

QStringList ShellWords::split(const QString& commandLine)
{
    QStringList words;
    QString word;
    // inWord is kept apart from whether word is empty, so that "" or '' still yields an empty
    // word.
    bool inWord = false;
    QChar quote;
    for (qsizetype at = 0; at < commandLine.size(); ++at) {
        const QChar c = commandLine[at];
        const bool hasNext = at + 1 < commandLine.size();
        if (quote == u'\'') {
            if (c == u'\'')
                quote = QChar();
            else
                word.append(c);
        } else if (quote == u'"') {
            if (c == u'"')
                quote = QChar();
            else if (c == u'\\' && hasNext && escapableInDoubleQuotes(commandLine[at + 1]))
                word.append(commandLine[++at]);
            else
                word.append(c);
        } else if (c.isSpace()) {
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
            continue;
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'\\' && hasNext) {
            word.append(commandLine[++at]);
        } else {
            word.append(c);
        }
        // Every non-blank character reaches this line, opening quotes included, so a bare pair of
        // quotes starts a word.
        inWord = true;
    }
    if (inWord)
        words.append(word);
    return words;
}

} // namespace Pendrix
