#pragma once

#include <QString>

namespace Tasquel {

// The text to give Qt's ODBC driver so that the driver manager receives the
// caller's connection string. Qt's driver rewrites what it is given: it puts
// "FILEDSN=" in front of a text that holds ".dsn" anywhere, leaves a text
// with "DRIVER=" or "SERVER=" as it is, puts "DSN=" in front of any other,
// and fails on a final ";". The driver manager's wide-character entry, which
// Qt uses, also ignores FILEDSN; its keys are read from the file here.
class QtDriverString {
public:
    // `text` with the user and password, where given, added as UID and PWD.
    static QString forConnection(const QString& text, const QString& userId = {}, const QString& password = {});

    // `text` with the keys of the file data source it names (FILEDSN) that
    // it does not set itself; unchanged without FILEDSN or when the file
    // cannot be read (the driver manager then says what is wrong).
    static QString withFileDataSource(const QString& text);

    // What Qt's driver makes of `text` before the driver manager sees it.
    static QString asRewrittenByQt(const QString& text);
};

} // namespace Tasquel
