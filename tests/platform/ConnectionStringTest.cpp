#include "platform/odbc/ConnectionString.h"

#include <gtest/gtest.h>

TEST(ConnectionString, FindsWholeKeysWithoutRegardToCase)
{
    const QString text = QStringLiteral("DRIVER={My;SQL};XDATABASE=no;Database=ventas; UID=app;PWD=s");
    EXPECT_EQ(ConnectionString::value(text, QStringLiteral("DATABASE")), QStringLiteral("ventas"));
    EXPECT_EQ(ConnectionString::value(text, QStringLiteral("driver")), QStringLiteral("{My;SQL}"));
    EXPECT_EQ(ConnectionString::value(text, QStringLiteral("uid")), QStringLiteral("app"));
    EXPECT_EQ(ConnectionString::value(text, QStringLiteral("PWD")), QStringLiteral("s"));
    EXPECT_FALSE(ConnectionString::value(text, QStringLiteral("SERVER")).has_value());
}

TEST(ConnectionString, MasksSecrets)
{
    EXPECT_EQ(ConnectionString::masked(QStringLiteral("DSN=x;PWD=secret;UID=u;password={a;b}")),
              QStringLiteral("DSN=x;PWD=******;UID=u;password=******"));
    EXPECT_EQ(ConnectionString::masked(QStringLiteral("DSN=x;PWD=")), QStringLiteral("DSN=x;PWD="));
}
