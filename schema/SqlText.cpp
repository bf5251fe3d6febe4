/*
 * Static helpers that build SQL text: quoting names, upper-casing and halving spaces. The last two
 * pass the text to SqlLexer and act only on code, leaving quoted text alone.
 */
#include "schema/SqlText.h"

#include "schema/CaseConversion.h"
#include "schema/SpaceHalver.h"
#include "tasquel/SqlLexer.h"

namespace Tasquel {

QString SqlText::quotedIdentifier(const QString& name)
{
    // The copy keeps `name` unchanged, because replace works in place. For example, a`b becomes
    // `a``b`.
    return u'`' + QString(name).replace(QStringLiteral("`"), QStringLiteral("``")) + u'`';
}

QString SqlText::upperOutsideLiterals(const QString& sql)
{
    return SqlLexer::mapOutsideLiterals(sql, &CaseConversion::upper);
}

QString SqlText::halveSpacesOutsideQuotes(QStringView sql, int passes)
{
    // A text without a run of spaces needs no lexing.
    if (passes < 1 || !sql.contains(u"  "))
        return sql.toString();
    SpaceHalver halver(sql, passes);
    // Literal and Identifier tokens are skipped, so the spaces inside them reach the result
    // untouched.
    SqlLexer::forEachToken(sql, SqlLexer::Backslash::Escapes, [&](const SqlLexer::Token& token) {
        if (token.kind != SqlLexer::Kind::Literal && token.kind != SqlLexer::Kind::Identifier)
            halver.halveRunsIn(token.start, token.end());
    });
    return halver.take();
}

} // namespace Tasquel
