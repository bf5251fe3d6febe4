#pragma once

#include "automation/AutomationClientExport.h"
#include "automation/StatusCodes.h"

#include <QByteArray>
#include <QString>
#include <exception>

namespace Automation {

struct ExceptionInfo;

// A failure to create an object by name or to call one of its members: the
// error number and description a caller by name sees, the status code
// behind it, and what raised it.
class AUTOMATION_CLIENT_EXPORT CallError : public std::exception {
public:
    // An error of the client layer itself or of creating an object.
    CallError(int number, QString description, HRESULT status, QString source = {});

    // An object of class `className` cannot be created, for the reason
    // given (429).
    static CallError cannotCreate(const QString& className, const QString& why, HRESULT status);
    // No member of that name (438).
    static CallError memberNotFound(const QString& member, const QString& source);
    // An argument that does not convert to its parameter's type (13).
    static CallError typeMismatch(const QString& member, const QString& source);
    // No way of calling the member with that many arguments (13).
    static CallError wrongArgumentCount(const QString& member, const QString& source);
    // A call on an object that was destroyed (91).
    static CallError objectGone(const QString& member, const QString& source);
    // What a library answered for a meta-call that failed: the member's own
    // number and description for DISP_E_EXCEPTION, else the error the
    // status code stands for.
    static CallError fromCall(HRESULT status, const ExceptionInfo& info, const QString& member,
                              const QString& source);

    // A status code as it is usually written: "0x80040154".
    static QString statusText(HRESULT status);

    // The error number: 429, 438, 13, or the member's own.
    int number() const { return number_; }
    // The text for the user.
    QString description() const { return description_; }
    // The status code: REGDB_E_CLASSNOTREG, DISP_E_EXCEPTION, ...
    HRESULT status() const { return status_; }
    // The class (programmatic name) or library the error came from.
    QString source() const { return source_; }

    // The description, in UTF-8.
    const char* what() const noexcept override { return what_.constData(); }

private:
    int number_;
    QString description_;
    HRESULT status_;
    QString source_;
    QByteArray what_;
};

} // namespace Automation
