#pragma once

#include "tasquel/TasquelExport.h"

#include <QByteArray>
#include <QString>
#include <exception>

namespace Tasquel {

// A run-time failure as callers see it: a number and a description. The
// database layer puts the server's native error code here where there is one,
// the driver's text in the description, and the ODBC SQLSTATE beside them.
class TASQUEL_EXPORT Failure : public std::exception {
public:
    // The numbers of the library's own failures.
    enum Number {
        InvalidArgument = 5,
        Overflow = 6,
        OutOfMemory = 7,
        InternalError = 51,
        FileNotFound = 53,
        FileAccessError = 75,
        ObjectNotSet = 91,
    };

    // A failure with a number, a description and, from a driver, its SQLSTATE.
    Failure(int number, QString description, QString sqlState = {});

    // The server's native error code, or one of Number.
    int number() const noexcept { return number_; }
    // The driver's text, or the library's.
    const QString& description() const noexcept { return description_; }
    // The five characters of the ODBC SQLSTATE; empty for failures that do
    // not come from a driver.
    const QString& sqlState() const noexcept { return sqlState_; }
    // The description in UTF-8.
    const char* what() const noexcept override { return what_.constData(); }

    // The connection to the server is gone or the server did not answer in
    // time: nothing more can be done on that connection.
    bool connectionLost() const;

    // The library's failures with their usual descriptions.
    //@{
    static Failure invalidArgument();
    static Failure overflow();
    static Failure objectNotSet();
    //@}

private:
    int number_;
    QString description_;
    QString sqlState_;
    QByteArray what_;
};

} // namespace Tasquel
