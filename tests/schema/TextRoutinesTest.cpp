/*
 * Exercises nkMySQL's text helpers GetToken, SinEspacios, Texto and GetODBC, partly offline and
 * partly against a test server. Each test watches presenter->reports for protocol failures and
 * box->shown for messages to the user. The routines take their arguments by reference and may
 * write back through them. byRef lets a temporary stand in such a place. One test calls the
 * routines by name through Qt's meta-object system to show they can be invoked with a plain
 * pointer array.
 */
#include "ProtocolFixture.h"

#include "errortrace/Procedure.h"
#include "tasquel/Recordset.h"
#include "schema/ByRef.h"
#include "tasquel/nkMySQL.h"
#include "tests/fixtures/TestServer.h"

#include <QMetaMethod>

namespace Tasquel {

namespace {

class TextRoutines : public ProtocolFixture {
protected:
    // Calls `name` the way a client by name does: through the meta-object,
    // with an array of pointers to the return value and the arguments.
    void invokeByName(const char* name, void** argv)
    {
        // Only methods from methodOffset on are searched, skipping QObject's own. The first
        // matching name is called, so overloads are not told apart.
        const QMetaObject* meta = nk.metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).name() == name) {
                // argv[0] receives the return value and the rest point at the arguments in
                // declared order; the callee writes through those pointers, which is how
                // by-reference results come back.
                nk.qt_metacall(QMetaObject::InvokeMetaMethod, i, argv);
                return;
            }
        }
        // FAIL only leaves this helper; the calling test carries on, and its own expectations then
        // fail as well.
        FAIL() << "no invokable method " << name;
    }

    nkMySQL nk;
};

// ---------------------------------------------------------------- GetToken

struct TokenCase {
    const char* label;
    QString text;
    QString separator;
    // When false, each call shrinks runs of spaces before cutting; when true, the text is cut as
    // it stands.
    bool keepBlanks;
    // Each call's token and what it leaves in the text.
    QList<std::pair<QString, QString>> calls;
};

TEST_F(TextRoutines, GetTokenCutsTheTextAtEachSeparator)
{
    // Each entry lists successive calls on one text, so later calls see what earlier ones left.
    // With five spaces the run becomes ceil(5/2) = 3: "a     b;" yields "a   b" and leaves
    // nothing. "x  y" cut at " " first collapses to "x y", giving x and y. With blanks kept it
    // cuts at the first space and leaves " y".
    const QList<TokenCase> cases = {
        {"three tokens", u"a;b;c"_qs, u";"_qs, false, {{u"a"_qs, u"b;c"_qs}, {u"b"_qs, u"c"_qs}, {u"c"_qs, u""_qs}}},
        {"empty token between separators", u"a;;b"_qs, u";"_qs, false,
         {{u"a"_qs, u";b"_qs}, {u""_qs, u"b"_qs}, {u"b"_qs, u""_qs}}},
        {"no separator", u"abc"_qs, u";"_qs, false, {{u"abc"_qs, u""_qs}}},
        {"empty text", u""_qs, u";"_qs, false, {{u""_qs, u""_qs}}},
        {"double space collapses first", u"x  y"_qs, u" "_qs, false, {{u"x"_qs, u"y"_qs}}},
        {"blanks kept", u"x  y"_qs, u" "_qs, true, {{u"x"_qs, u" y"_qs}}},
        // A run of n spaces becomes ceil(n/2) on each call, so the next call
        // halves again what the first left.
        {"runs halve on every call", u"a;b    c"_qs, u";"_qs, false, {{u"a"_qs, u"b  c"_qs}, {u"b c"_qs, u""_qs}}},
        {"odd run", u"a   b"_qs, u";"_qs, false, {{u"a  b"_qs, u""_qs}}},
        {"run of five", u"a     b;"_qs, u";"_qs, false, {{u"a   b"_qs, u""_qs}}},
        {"two-character separator", u"A;\r\nB"_qs, u";\r\n"_qs, false, {{u"A"_qs, u"B"_qs}}},
        {"separator at the end", u"A;\r\n"_qs, u";\r\n"_qs, false, {{u"A"_qs, u""_qs}}},
    };
    for (const TokenCase& c : cases) {
        SCOPED_TRACE(c.label);
        QString text = c.text;
        // Separator and keepBlanks are copied afresh for each call because they are passed by
        // reference; the last expectation checks the separator comes back unchanged.
        for (const auto& [token, rest] : c.calls) {
            QString separator = c.separator;
            bool keepBlanks = c.keepBlanks;
            EXPECT_EQ(nk.GetToken(text, separator, keepBlanks), token);
            EXPECT_EQ(text, rest);
            EXPECT_EQ(separator, c.separator);
        }
    }
    EXPECT_TRUE(presenter->reports.isEmpty());
}

TEST_F(TextRoutines, GetTokenFindsSeparatorsBeyondSixteenBitPositions)
{
    // The lengths sit on both sides of 32768 and 65536, the limits of 16-bit positions, and are
    // tried with one- and three-character separators.
    for (const int length : {32767, 32768, 65535, 65536, 70000}) {
        for (const QString& separator : {u";"_qs, u";\r\n"_qs}) {
            SCOPED_TRACE(length);
            const QString head(length, u'x');
            QString text = head + separator + u"resto"_qs;
            EXPECT_EQ(nk.GetToken(text, byRef(QString(separator)), byRef(true)), head);
            EXPECT_EQ(text, u"resto"_qs);
        }
    }
    EXPECT_TRUE(presenter->reports.isEmpty());
}

TEST_F(TextRoutines, GetTokenWithAnEmptySeparatorFailsThroughTheProtocolInsideItsCaller)
{
    // The single failure is answered Ignore, so execution resumes and GetToken still returns to
    // the caller.
    answer({Answer::Ignore});
    QString text = u"abc"_qs;
    QString token = u"not set"_qs;
    {
        Procedure outer(u"Prueba"_qs, u"Externo"_qs, {});
        // Running the call inside a Procedure step makes the report's trace show the caller's
        // frame above GetToken's.
        outer.run([&] { outer.step(10, [&] { token = nk.GetToken(text, byRef(QString()), byRef(false)); }); });
    }
    // After Ignore the token is empty, yet the text has still lost one character: "abc" became
    // "bc".
    EXPECT_EQ(token, QString());
    EXPECT_EQ(text, u"bc"_qs);
    ASSERT_EQ(presenter->reports.size(), 1);
    EXPECT_EQ(presenter->reports.at(0).number(), 5);
    EXPECT_EQ(presenter->reports.at(0).trace(),
              (QStringList{u"Prueba:Externo()"_qs, u"nkMySQL:GetToken(abc)"_qs}));
}

TEST_F(TextRoutines, GetTokenOfAnEmptyTextWithAnEmptySeparatorIsEmptyWithoutAFailure)
{
    // An empty text holds no separator at all, not even an empty one.
    QString text = u""_qs;
    EXPECT_EQ(nk.GetToken(text, byRef(QString()), byRef(false)), QString());
    EXPECT_EQ(text, QString());
    EXPECT_TRUE(presenter->reports.isEmpty());
}

TEST_F(TextRoutines, GetTokenAndTextoCanBeCalledByName)
{
    QString text = u"a;b"_qs;
    QString separator = u";"_qs;
    bool keepBlanks = false;
    QString token;
    // Slot 0 takes the return value; the rest follow GetToken's parameters: text, separator,
    // keepBlanks.
    void* tokenArgs[] = {&token, &text, &separator, &keepBlanks};
    invokeByName("GetToken", tokenArgs);
    EXPECT_EQ(token, u"a"_qs);
    EXPECT_EQ(text, u"b"_qs);

    // A nullptr variant gives the empty literal, and Texto rewrites the caller's variant, through
    // the pointer, to a text.
    QVariant value = QVariant::fromValue(nullptr);
    QString literal;
    void* textoArgs[] = {&literal, &value};
    invokeByName("Texto", textoArgs);
    EXPECT_EQ(literal, u"''"_qs);
    EXPECT_EQ(value.typeId(), QMetaType::QString);
}

// ------------------------------------------------------------- SinEspacios

TEST_F(TextRoutines, SinEspaciosRemovesSpacesOnly)
{
    QString text = u" a\tb  c\r\n "_qs;
    // Only the space character is removed; tabs and line breaks stay, and the argument itself is
    // not modified.
    EXPECT_EQ(nk.SinEspacios(text), u"a\tbc\r\n"_qs);
    EXPECT_EQ(text, u" a\tb  c\r\n "_qs);
}

// ------------------------------------------------------------------- Texto

TEST_F(TextRoutines, TextoWritesALiteralThatReadsBackAsTheText)
{
    // In every case here, the text goes in single quotes unless it holds a single quote and no
    // double one, in which case it goes in double quotes. With both kinds it stays in single
    // quotes and the single quotes are doubled. Backslashes are doubled throughout: "It's x\y"
    // becomes "It's x\\y".
    const QList<std::pair<QVariant, QString>> cases = {
        {u"abc"_qs, u"'abc'"_qs},
        {u""_qs, u"''"_qs},
        {QVariant(), u"''"_qs},
        {u"It's"_qs, u"\"It's\""_qs},
        {u"say \"hi\""_qs, u"'say \"hi\"'"_qs},
        {u"It's \"x\""_qs, u"'It''s \"x\"'"_qs},
        {u"x\\y"_qs, u"'x\\\\y'"_qs},
        {u"It's x\\y"_qs, u"\"It's x\\\\y\""_qs},
        {u"\\'\""_qs, u"'\\\\''\"'"_qs},
    };
    for (const auto& [value, literal] : cases) {
        SCOPED_TRACE(value.toString().toStdString());
        // Texto may rewrite its by-reference argument, so each case gets its own copy.
        QVariant argument = value;
        EXPECT_EQ(nk.Texto(argument), literal);
    }
    EXPECT_TRUE(presenter->reports.isEmpty());
}

TEST_F(TextRoutines, TextoOfANullGivesAnEmptyLiteralAndEmptiesTheCallersVariable)
{
    const QList<std::pair<const char*, QVariant>> nulls = {
        {"nullptr", QVariant::fromValue(nullptr)},
        {"typed null text", QVariant(QMetaType::fromType<QString>())},
        {"typed null number", QVariant(QMetaType::fromType<int>())},
    };
    for (const auto& [label, value] : nulls) {
        SCOPED_TRACE(label);
        QVariant argument = value;
        EXPECT_EQ(nk.Texto(argument), u"''"_qs);
        // A null, typed or untyped, is replaced in the caller's variant by an empty text.
        EXPECT_EQ(argument.typeId(), QMetaType::QString);
        EXPECT_EQ(argument.toString(), QString());
    }
}

TEST_F(TextRoutines, TextoLiteralsReadBackUnchangedFromTheServer)
{
    REQUIRE_TEST_SERVER();
    Connection cnn = TestServer::open();
    // These texts cover lone and trailing backslashes, both quote kinds, a backslash-n that must
    // not become a line break, LIKE wildcards, and non-ASCII text.
    const QStringList texts = {
        u"plain"_qs,        u"back\\slash"_qs,  u"It's \"both\""_qs, u"It's"_qs,       u"say \"hi\""_qs,
        u"\\'"_qs,          u"\\\""_qs,         u"trailing\\"_qs,    u"\\"_qs,         u"'"_qs,
        u"\""_qs,           u"''"_qs,           u"\\n is not a line break"_qs,     u"%_ like"_qs,
        u"Ñandú €1 — 日本"_qs,
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        QVariant argument = text;
        const QString literal = nk.Texto(argument);
        // The server parses each literal; reading back the input unchanged shows the escaping
        // matches the server's rules.
        Recordset rs = cnn.Execute(u"SELECT "_qs + literal + u" AS v"_qs);
        ASSERT_FALSE(rs.Eof());
        EXPECT_EQ(rs.Fields(0).Value().toString(), text) << literal.toStdString();
    }
    EXPECT_TRUE(presenter->reports.isEmpty());
}

TEST_F(TextRoutines, TextoOfAFieldWritesItsValue)
{
    REQUIRE_TEST_SERVER();
    Connection cnn = TestServer::open();
    Recordset rs = cnn.Execute(u"SELECT 'O''Brien' AS nombre, 42 AS numero"_qs);
    // A Field in a variant is written by its value, and the quote rules then apply as to text:
    // O'Brien gets double quotes, and 42 is quoted like any text.
    QVariant name = QVariant::fromValue(rs.Fields(u"nombre"_qs));
    EXPECT_EQ(nk.Texto(name), u"\"O'Brien\""_qs);
    QVariant number = QVariant::fromValue(rs.Fields(u"numero"_qs));
    EXPECT_EQ(nk.Texto(number), u"'42'"_qs);
}

TEST_F(TextRoutines, TextoOfANullFieldEmptiesTheCallersVariable)
{
    REQUIRE_TEST_SERVER();
    Connection cnn = TestServer::open();
    // The casts give a null field of text type and one of number type.
    Recordset rs = cnn.Execute(u"SELECT CAST(NULL AS CHAR(10)) AS texto, CAST(NULL AS SIGNED) AS numero"_qs);
    for (const QString& column : {u"texto"_qs, u"numero"_qs}) {
        SCOPED_TRACE(column.toStdString());
        QVariant value = QVariant::fromValue(rs.Fields(column));
        EXPECT_EQ(nk.Texto(value), u"''"_qs);
        EXPECT_EQ(value.typeId(), QMetaType::QString);
        EXPECT_EQ(value.toString(), QString());
    }
}

// ----------------------------------------------------------------- GetODBC

TEST_F(TextRoutines, GetODBCReadsAValueOfTheConnectionString)
{
    const QString odbc = u"DRIVER={MySQL};SERVER=h;DATABASE=ventas;UID=u;PWD=secreto;"_qs;
    struct Case {
        const char* label;
        QString key;
        QString connection;
        QString expected;
    };
    // The key matches case-insensitively, but only as a whole key starting a pair, never as the
    // tail of a longer key or inside a value. The value runs to the next semicolon or to the end.
    // Braces are stripped only when the key is asked for as DRIVER in capitals.
    const QList<Case> cases = {
        {"key in capitals", u"DATABASE"_qs, odbc, u"ventas"_qs},
        {"last pair without separator", u"DATABASE"_qs, u"DRIVER={MySQL};SERVER=h;DATABASE=ventas"_qs, u"ventas"_qs},
        {"key in lower case", u"database"_qs, odbc, u"ventas"_qs},
        {"connection string in mixed case", u"DATABASE"_qs, u"Driver={MySQL};Database=ventas;"_qs, u"ventas"_qs},
        {"longer key ending in the name", u"DATABASE"_qs, u"XDATABASE=a;DATABASE=b"_qs, u"b"_qs},
        {"name inside a value", u"DATABASE"_qs, u"DESCRIPTION=DATABASE=a;DATABASE=b"_qs, u"b"_qs},
        {"DRIVER loses its braces", u"DRIVER"_qs, odbc, u"MySQL"_qs},
        {"other spellings keep them", u"Driver"_qs, odbc, u"{MySQL}"_qs},
        {"empty value", u"UID"_qs, u"UID=;DATABASE=v"_qs, u""_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QString key = c.key;
        QString connection = c.connection;
        EXPECT_EQ(nk.GetODBC(key, connection), c.expected);
        // The connection string passed by reference comes back unchanged, and no message is shown
        // when the key is found.
        EXPECT_EQ(connection, c.connection);
    }
    EXPECT_TRUE(box->shown.isEmpty());
    EXPECT_TRUE(presenter->reports.isEmpty());
}

TEST_F(TextRoutines, GetODBCTellsTheUserWhenTheKeyIsMissing)
{
    const QList<std::pair<const char*, QString>> cases = {
        {"absent", u"DRIVER={MySQL};SERVER=h;UID=u;PWD=secreto;"_qs},
        {"only inside a value", u"DRIVER={MySQL};DESCRIPTION=DATABASE=x;PWD=secreto"_qs},
        {"space before the equals sign", u"DRIVER={MySQL};DATABASE =ventas;PWD=secreto"_qs},
    };
    for (const auto& [label, connection] : cases) {
        SCOPED_TRACE(label);
        box->shown.clear();
        QString argument = connection;
        // A missing key gives an empty result and one message naming the key and the connection
        // string, with the PWD value replaced by asterisks. A space before the equals sign counts
        // as missing.
        EXPECT_EQ(nk.GetODBC(byRef(u"DATABASE"_qs), argument), QString());
        ASSERT_EQ(box->shown.size(), 1);
        QString masked = connection;
        masked.replace(u"secreto"_qs, u"******"_qs);
        EXPECT_EQ(box->shown.at(0).text, u"DATABASE, no se encontro en "_qs + masked);
        EXPECT_EQ(box->shown.at(0).style, 0);
        EXPECT_EQ(box->shown.at(0).caption, QString());
    }
    EXPECT_TRUE(presenter->reports.isEmpty());
}

} // namespace

} // namespace Tasquel
