#include "errortrace/Procedure.h"
#include "schema/ByRef.h"
#include "schema/LiteralShield.h"
#include "schema/nkMySQL.h"

#include <optional>

// Lower-cases a statement outside its literals. The walk takes the text apart
// at the quote characters and puts it together again; when the result differs
// from the input in more than case and spaces (the walk met something it does
// not understand), the input is returned unchanged.
QString nkMySQL::CONVERTIRSQL(QString sSQL)
{
    Procedure p(QStringLiteral("nkMySQL"), QStringLiteral("CONVERTIRSQL"), {sSQL});
    QString result;
    return p.run(result, [&] {
        QString quote;
        p.step(0, [&] {
            const bool doubleQuoted = sSQL.contains(u'"') && !sSQL.contains(u'\'');
            quote = doubleQuoted ? QStringLiteral("\"") : QStringLiteral("'");
        });
        std::optional<LiteralShield> shield;
        QString saved;
        p.step(0, [&] {
            shield.emplace(sSQL, quote.at(0));
            saved = shield->shielded();
        });
        QString rest = saved;
        QString output;
        QString segment;
        p.step(0, [&] { segment = self().GetToken(rest, quote, byRef(true)); });
        while (p.test(0, [&] { return !segment.isEmpty(); })) {
            p.step(0, [&] {
                output += segment.toLower();
                if (!rest.isEmpty())
                    output += quote;
            });
            if (p.test(0, [&] { return rest == quote; })) {
                p.step(0, [&] {
                    output += quote;
                    rest.clear();
                });
                break;
            }
            QString literal;
            p.step(0, [&] { literal = self().GetToken(rest, quote, byRef(true)); });
            if (!p.test(0, [&] { return !literal.isEmpty() || !rest.isEmpty(); }))
                break;
            p.step(0, [&] { output += literal + quote; });
            p.step(0, [&] { segment = self().GetToken(rest, quote, byRef(true)); });
            if (p.test(0, [&] { return rest.isEmpty(); })) {
                p.step(0, [&] { output += segment.toLower(); });
                break;
            }
        }
        p.step(0, [&] {
            saved = shield->restore(saved);
            output = shield->restore(output);
        });
        p.step(0, [&] {
            if (self().SinEspacios(saved).toLower() != self().SinEspacios(output).toLower())
                output = saved;
        });
        result = output;
    });
}
