/*
 * Tests the text rules for ODBC-style connection strings. ConnectionString::value looks up a whole
 * key in any case and returns an optional. ConnectionString::masked replaces the value of each
 * password key with six asterisks, even in text with unpaired surrogates.
 * DriverConnectString::forConnection builds the string handed to the driver manager: it keeps the
 * caller's pairs as written and appends a UTF-8 character set.
 */
#include "tasquel/ConnectionString.h"
#include "platform/tasquel/odbc/DriverConnectString.h"

#include <gtest/gtest.h>

namespace Tasquel {

TEST(ConnectionString, FindsWholeKeysWithoutRegardToCase)
{
    // XDATABASE must not match DATABASE, the braces keep the ';' inside the driver name, and the
    // space before UID is skipped.
    const QString text = QStringLiteral("DRIVER={My;SQL};XDATABASE=no;Database=ventas; UID=app;PWD=s");
    EXPECT_EQ(ConnectionString::value(text, QStringLiteral("DATABASE")), QStringLiteral("ventas"));
    EXPECT_EQ(ConnectionString::value(text, QStringLiteral("driver")), QStringLiteral("{My;SQL}"));
    EXPECT_EQ(ConnectionString::value(text, QStringLiteral("uid")), QStringLiteral("app"));
    EXPECT_EQ(ConnectionString::value(text, QStringLiteral("PWD")), QStringLiteral("s"));
    EXPECT_FALSE(ConnectionString::value(text, QStringLiteral("SERVER")).has_value());
}

TEST(ConnectionString, MasksSecrets)
{
    // PWD and password are both secret keys. A braced value is replaced whole, braces included,
    // while an empty value stays empty.
    EXPECT_EQ(ConnectionString::masked(QStringLiteral("DSN=x;PWD=secret;UID=u;password={a;b}")),
              QStringLiteral("DSN=x;PWD=******;UID=u;password=******"));
    EXPECT_EQ(ConnectionString::masked(QStringLiteral("DSN=x;PWD=")), QStringLiteral("DSN=x;PWD="));
}

TEST(ConnectionString, MasksSecretsInTextThatIsNotValidUtf16)
{
    // These lone surrogates make the strings invalid UTF-16. Masking must keep them where they are
    // and still find the keys around them.
    const QChar lone(char16_t(0xD800));
    const QChar trailing(char16_t(0xDC00));
    const struct {
        QString text;
        QString masked;
    } cases[] = {
        {u"PWD="_qs + lone + u"secret;UID=u"_qs, u"PWD=******;UID=u"_qs},
        {lone + u"DSN=x;PWD=secret"_qs + trailing, lone + u"DSN=x;PWD=******"_qs},
        {u"error in "_qs + trailing + u" PASSWORD = {a;"_qs + lone + u"}}b}; UID=u"_qs,
         u"error in "_qs + trailing + u" PASSWORD = ******; UID=u"_qs},
        {u"XPWD=seen;pwd=hidden"_qs + lone, u"XPWD=seen;pwd=******"_qs},
    };
    // The third case has spaces around '=' and a braced value whose "}}" is an escaped brace, so
    // the value ends only at the single '}'. The fourth case shows that XPWD is not a secret key.
    for (const auto& c : cases)
        EXPECT_EQ(ConnectionString::masked(c.text), c.masked) << c.text.toStdString();
}

TEST(DriverConnectString, ReachesTheDriverManagerAsWrittenWithUtf8Fixed)
{
    const struct {
        const char* given;
        const char* reachingTheDriverManager;
    } cases[] = {
        {"DSN=ventas;DATABASE=otra", "DSN=ventas;DATABASE=otra;CHARSET=utf8mb4"},
        {"DATABASE=otra;UID=u;dsn=ventas;", "DATABASE=otra;UID=u;dsn=ventas;CHARSET=utf8mb4"},
        {"DRIVER={MySQL};SERVER=127.0.0.1;DATABASE=x; ;", "DRIVER={MySQL};SERVER=127.0.0.1;DATABASE=x;CHARSET=utf8mb4"},
        {"DRIVER={MySQL};SERVER=db.dsn.example;PWD=a", "DRIVER={MySQL};SERVER=db.dsn.example;PWD=a;CHARSET=utf8mb4"},
        // A character set of the caller's own comes first; the driver takes the last.
        {"DSN=ventas;CHARSET=latin1", "DSN=ventas;CHARSET=latin1;CHARSET=utf8mb4"},
    };
    for (const auto& c : cases) {
        // Empty trailing segments such as " ;" are dropped, and a ".dsn" inside a server name is
        // just text.
        EXPECT_EQ(DriverConnectString::forConnection(QString::fromUtf8(c.given)),
                  QString::fromUtf8(c.reachingTheDriverManager))
            << c.given;
    }
    // A user and password given apart are appended as UID and PWD. The password holds ';' and '}',
    // so it is braced and its '}' is doubled.
    EXPECT_EQ(DriverConnectString::forConnection(u"DSN=v;"_qs, u"u"_qs, u"p;}"_qs),
              u"DSN=v;UID=u;PWD={p;}}};CHARSET=utf8mb4"_qs);
}

} // namespace Tasquel
