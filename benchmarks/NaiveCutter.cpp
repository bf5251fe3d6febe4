/*
 * Cuts a script into statements with repeated GetToken calls on ";" plus CR LF, dropping the
 * comment and blank lines that come before each CREATE.
 */
#include "NaiveCutter.h"

#include "tasquel/_nkMySQL.h"

namespace Tasquel::Bench {

namespace {

QString separator()
{
    return QStringLiteral(";\r\n");
}

} // namespace

QStringList NaiveCutter::cut(QString text)
{
    QStringList statements;
    bool keepBlanks = false;
    QString cutAt = separator();
    while (!text.isEmpty()) {
        QString piece = nk_.GetToken(text, cutAt, keepBlanks);
        // An empty piece ends the loop even if some text remains.
        if (piece.isEmpty())
            break;
        dropLeadingLines(piece);
        statements.append(nk_.GetToken(piece, cutAt, keepBlanks));
    }
    return statements;
}

void NaiveCutter::dropLeadingLines(QString& piece)
{
    bool keepBlanks = false;
    QString lineBreak = QStringLiteral("\r\n");
    // A do-while always drops the first line, since every piece begins with the blank and comment
    // lines above its CREATE.
    do {
        nk_.GetToken(piece, lineBreak, keepBlanks);
    } while (!piece.isEmpty() && !piece.startsWith(QLatin1String("CREATE"), Qt::CaseInsensitive));
}

} // namespace Tasquel::Bench
