// Random statement text through the lexer and the case conversion, built with
// the address and undefined-behaviour sanitizers.
//
// The test command runs a fixed number of texts from a fixed seed. To run
// longer, give the seconds to run for, and a seed if the texts should differ
// from the last run's:
//     TASQUEL_FUZZ_SECONDS=600 TASQUEL_FUZZ_SEED=7 build/tests/schema/sql_lexer_fuzz
// A failure prints the seed, the text and the property it broke, and the
// program exits with status 1.

#include "schema/CaseConversion.h"
#include "tasquel/SqlLexer.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <random>

using namespace Tasquel;

namespace {

using Token = SqlLexer::Token;
using Kind = SqlLexer::Kind;

// Pieces that mean something to the lexer, and some that only look as if
// they might.
const QList<QString>& pieces()
{
    static const QList<QString> all = {
        u"'"_qs, u"\""_qs, u"\\"_qs, u"`"_qs, u"''"_qs, u"\\'"_qs, u"\\\""_qs, u"``"_qs, u"--"_qs, u"-- "_qs,
        u"--\t"_qs, u"-"_qs, u"#"_qs, u"/*"_qs, u"*/"_qs, u"/*!"_qs, u"/*M!"_qs, u"/*!50100 "_qs, u"*"_qs, u"/"_qs,
        u"!"_qs, u";"_qs, u"\n"_qs, u"\r\n"_qs, u" "_qs, u"\t"_qs, u"SELECT"_qs, u"From"_qs, u"a"_qs, u"Z"_qs,
        u"x1"_qs, u"0x"_qs, u"42"_qs, u"é"_qs, u"Ñ"_qs, u"ß"_qs, u"Σ"_qs, u"\u0130"_qs, u"\u212A"_qs, u"\u00A0"_qs,
        u"\U0001D538"_qs, QString(QChar(0xD800)), QString(QChar(0xDC00)), QString(QChar(0)), u"\u007F"_qs,
    };
    return all;
}

class TextMaker {
public:
    explicit TextMaker(quint64 seed) : random_(seed) {}

    // Either any run of pieces, or whole literals, names and comments with
    // code between them, which the conversion takes rather than gives back.
    QString next()
    {
        return pick(2) == 0 ? anyPieces(pick(40)) : wholeStretches(pick(12));
    }

private:
    int pick(int below) { return int(std::uniform_int_distribution<int>(0, below - 1)(random_)); }

    QString anyPieces(int count)
    {
        QString text;
        for (int i = 0; i < count; ++i)
            text += pieces().at(pick(int(pieces().size())));
        return text;
    }

    // Pieces without the marks that open or close a stretch of `kind`.
    QString inner(const QString& forbidden)
    {
        QString text = anyPieces(pick(6));
        for (const QChar mark : forbidden)
            text.remove(mark);
        return text;
    }

    QString wholeStretches(int count)
    {
        QString text;
        for (int i = 0; i < count; ++i) {
            switch (pick(7)) {
            case 0: text += u'\'' + inner(u"'\\"_qs).replace(u"x"_qs, u"''"_qs) + u'\''; break;
            case 1: text += u'"' + inner(u"\"\\"_qs) + (pick(2) ? u"\"\""_qs : u"\\n"_qs) + u'"'; break;
            case 2: text += u'`' + inner(u"`"_qs) + u'`'; break;
            case 3: text += u"-- "_qs + inner(u"\n"_qs) + u'\n'; break;
            case 4: text += u"/*"_qs + inner(u"*"_qs) + u"*/"_qs; break;
            case 5: text += u"/*!"_qs + inner(u"*'\"`#-/"_qs) + u"*/"_qs; break;
            default: text += u' ' + inner(u"'\"`#-/\\"_qs) + u' '; break;
            }
        }
        return text;
    }

    std::mt19937_64 random_;
};

class Checker {
public:
    explicit Checker(quint64 seed) : seed_(seed) {}

    bool check(const QString& text)
    {
        text_ = &text;
        for (const SqlLexer::Backslash backslash : {SqlLexer::Backslash::Escapes, SqlLexer::Backslash::Plain}) {
            if (!coversText(text, SqlLexer::tokens(text, backslash)))
                return fail("the tokens do not cover the text end to end in order");
        }
        const QString once = CaseConversion::lowerOutsideLiterals(text);
        converted_ += once != text ? 1 : 0;
        if (!sameLiteralsAndComments(text, once))
            return fail("a literal or comment changed or moved");
        if (CaseConversion::lowerOutsideLiterals(once) != once)
            return fail("converting twice differs from converting once");
        // Case is mapped one character for one, so the texts line up.
        if (once.size() != text.size() || CaseConversion::lower(once) != CaseConversion::lower(text))
            return fail("the conversion changed more than letter case");
        if (SqlLexer::mapOutsideLiterals(text, [](QStringView code) { return code.toString(); }) != text)
            return fail("mapping code to itself changed the text");
        if (!text.contains(u';') && SqlLexer::holdsSecondStatement(text))
            return fail("a second statement found in a text without a semicolon");
        for (const Token& token : SqlLexer::tokens(text)) {
            if (token.kind != Kind::Identifier || token.unterminated)
                continue;
            const QString name = SqlLexer::identifierName(token.in(text));
            if (u'`' + QString(name).replace(u"`"_qs, u"``"_qs) + u'`' != token.in(text))
                return fail("a backquoted name does not quote back to itself");
        }
        return true;
    }

    long converted() const { return converted_; }

private:
    static bool coversText(const QString& text, const QList<Token>& tokens)
    {
        qsizetype at = 0;
        for (const Token& token : tokens) {
            if (token.start != at || token.length <= 0)
                return false;
            at = token.end();
        }
        return at == text.size();
    }

    static bool sameLiteralsAndComments(const QString& input, const QString& output)
    {
        const QList<Token> before = SqlLexer::tokens(input);
        const QList<Token> after = SqlLexer::tokens(output);
        if (before.size() != after.size())
            return false;
        for (qsizetype i = 0; i < before.size(); ++i) {
            if (before.at(i).kind != after.at(i).kind || before.at(i).start != after.at(i).start)
                return false;
            const bool value = before.at(i).kind == Kind::Literal || before.at(i).kind == Kind::Comment;
            if (value && before.at(i).in(input) != after.at(i).in(output))
                return false;
        }
        return true;
    }

    bool fail(const char* property) const
    {
        QString shown;
        for (const QChar c : *text_)
            shown += c.unicode() >= 0x20 && c.unicode() < 0x7F ? QString(c) : u"\\u%1"_qs.arg(uint(c.unicode()), 4, 16, QChar(u'0'));
        std::fprintf(stderr, "sql_lexer_fuzz: seed %llu: %s\n  text: %s\n", static_cast<unsigned long long>(seed_),
                     property, shown.toUtf8().constData());
        return false;
    }

    quint64 seed_;
    const QString* text_ = nullptr;
    long converted_ = 0;
};

} // namespace

int main()
{
    const qint64 seconds = qEnvironmentVariableIntValue("TASQUEL_FUZZ_SECONDS");
    const quint64 seed = qEnvironmentVariableIsSet("TASQUEL_FUZZ_SEED")
                             ? qEnvironmentVariable("TASQUEL_FUZZ_SEED").toULongLong()
                             : 20261213;
    const long fixedRuns = 60000;
    TextMaker maker(seed);
    Checker checker(seed);
    QElapsedTimer clock;
    clock.start();
    long runs = 0;
    while (seconds > 0 ? clock.elapsed() < seconds * 1000 : runs < fixedRuns) {
        if (!checker.check(maker.next()))
            return EXIT_FAILURE;
        ++runs;
    }
    std::printf("sql_lexer_fuzz: seed %llu: %ld texts, %ld converted, %lld ms\n", static_cast<unsigned long long>(seed),
                runs, checker.converted(), static_cast<long long>(clock.elapsed()));
    return EXIT_SUCCESS;
}
