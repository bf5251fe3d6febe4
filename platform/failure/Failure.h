#pragma once

#include "platform/export/TasquelExport.h"

#include <QByteArray>
#include <QString>
#include <exception>

// A run-time failure as callers see it: a number and a description. The
// database layer puts the server's native error code here where there is one.
class TASQUEL_EXPORT Failure : public std::exception {
public:
    enum Number {
        InvalidArgument = 5,
        Overflow = 6,
        OutOfMemory = 7,
        InternalError = 51,
        FileNotFound = 53,
        FileAccessError = 75,
        ObjectNotSet = 91,
    };

    Failure(int number, QString description);

    int number() const noexcept { return number_; }
    const QString& description() const noexcept { return description_; }
    const char* what() const noexcept override { return what_.constData(); }

    static Failure invalidArgument();
    static Failure overflow();
    static Failure objectNotSet();

private:
    int number_;
    QString description_;
    QByteArray what_;
};
