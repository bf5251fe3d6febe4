#include "schema/SqlText.h"

#include "schema/CaseConversion.h"
#include "tasquel/SqlLexer.h"

namespace Tasquel {

QString SqlText::quotedIdentifier(const QString& name)
{
    return u'`' + QString(name).replace(QStringLiteral("`"), QStringLiteral("``")) + u'`';
}

QString SqlText::upperOutsideLiterals(const QString& sql)
{
    return SqlLexer::mapOutsideLiterals(sql, &CaseConversion::upper);
}

QString SqlText::halveSpacesOutsideQuotes(const QString& sql, int passes)
{
    static const QString twoSpaces = QStringLiteral("  ");
    QString result;
    result.reserve(sql.size());
    for (const SqlLexer::Token& token : SqlLexer::tokens(sql)) {
        QString piece = token.in(sql).toString();
        const bool quoted = token.kind == SqlLexer::Kind::Literal || token.kind == SqlLexer::Kind::Identifier;
        for (int i = 0; !quoted && i < passes && piece.contains(twoSpaces); ++i)
            piece.replace(twoSpaces, QStringLiteral(" "));
        result += piece;
    }
    return result;
}

} // namespace Tasquel
