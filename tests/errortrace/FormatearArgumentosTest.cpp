/*
 * Checks ModError::FormatearArgumentos, which writes a list of values as their text forms, joined
 * by commas inside parentheses. The table covers empty texts, values with no text form, flags and
 * numbers. The second test needs the test server. It checks that an open connection is written as
 * its connection string with the password masked.
 */
#include "errortrace/ModError.h"
#include "tasquel/Connection.h"
#include "tasquel/Recordset.h"
#include "tasquel/ConnectionString.h"

#include "tests/fixtures/TestServer.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace Tasquel {

namespace {

struct ArgumentCase {
    const char* label;
    QVariantList values;
    QString expected;
};

TEST(FormatearArgumentos, JoinsTheTextFormsOfTheValues)
{
    const QVariant recordset = QVariant::fromValue(Recordset::create());
    const QVariant nothing = QVariant::fromValue(Connection());
    // A recordset or a default Connection adds neither text nor comma. An empty text adds a comma
    // only after an earlier value, so (a, empty) gives (a,) but (empty, x) gives (x).
    const QList<ArgumentCase> cases = {
        {"no values", {}, u"()"_qs},
        {"texts", {u"a"_qs, u"b c"_qs}, u"(a,b c)"_qs},
        {"empty text first", {QString(), u"x"_qs}, u"(x)"_qs},
        {"empty text last", {u"a"_qs, QString()}, u"(a,)"_qs},
        {"two empty texts", {QString(), QString()}, u"()"_qs},
        {"recordset between texts", {u"a"_qs, recordset, u"b"_qs}, u"(a,b)"_qs},
        {"only a recordset", {recordset}, u"()"_qs},
        {"nothing connection after a text", {u"a"_qs, nothing}, u"(a)"_qs},
        {"nothing connection first", {nothing, u"a"_qs}, u"(a)"_qs},
        {"flags", {true, false}, u"(True,False)"_qs},
        {"integers", {-42, qlonglong(7), 0u}, u"(-42,7,0)"_qs},
        {"decimals", {-2.5, 0.1}, u"(-2.5,0.1)"_qs},
    };
    for (const ArgumentCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(ModError::FormatearArgumentos(c.values), c.expected);
    }
}

TEST(FormatearArgumentos, WritesAConnectionAsItsConnectionStringWithSecretsMasked)
{
    REQUIRE_TEST_SERVER();
    const QString withPwd = TestServer::connectionString();
    QString withPassword = withPwd;
    // The same string with PWD= spelled PASSWORD=; the ASSERT_NE checks that the key was there to
    // rename.
    withPassword.replace(QRegularExpression(QStringLiteral("\\bPWD="), QRegularExpression::CaseInsensitiveOption),
                         QStringLiteral("PASSWORD="));
    ASSERT_NE(withPassword, withPwd);
    const QString secret = ConnectionString::value(withPwd, u"PWD"_qs).value_or(QString());
    // An empty secret would make the contains check and the replace below prove nothing.
    ASSERT_FALSE(secret.isEmpty());
    for (const QString& text : {withPwd, withPassword}) {
        SCOPED_TRACE(text.toStdString());
        Connection cnn = Connection::create();
        cnn.Open(text);
        const QString formatted = ModError::FormatearArgumentos({QVariant::fromValue(cnn), u"SELECT 1"_qs});
        EXPECT_FALSE(formatted.contains(secret)) << formatted.toStdString();
        QString expected = text;
        expected.replace(secret, QStringLiteral("******"));
        // The expected form is the opened string with the secret replaced by six asterisks,
        // followed by the SQL text.
        EXPECT_EQ(formatted, u'(' + expected + u",SELECT 1)"_qs);
    }
}

} // namespace

} // namespace Tasquel
